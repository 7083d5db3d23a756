#pragma once
#include <functional>
#include <string>
#include <vector>

#include "album/AlbumInfo.h"
#include "album/AlbumRows.h"
#include "album/Settings.h"
#include "platform/ShellFileOps.h"
#include "platform/UserFeedback.h"

// What an import works on: the open album (its lastPhotoNumber is rewritten), its rows, the
// settings, the view as feedback, a ShellFileOps made for this one run and the frame's
// unapplied-changes flag.
struct ImportContext {
    AlbumRows& rows;
    AlbumInfo& album;
    const Settings& settings;
    UserFeedback& feedback;
    FileOperations& ops;
    std::function<void(bool)> setAlbumChanged;
    // Set when the album had changed on disk and the player chose to open it again.
    bool reopenAlbum = false;
};

// Copies the photos the Import Photos dialog selected into the album under the numbers after
// lastPhotoNumber and appends a row for each. A number that a file of the family (or a draft of
// one) or a row of the album already uses is passed over, so that a new photo never meets an old
// one. Each file is copied whole or not at all (copyWholeFile). Each selected text is a path
// relative to the game's data folder without extension, e.g. "UserData2\PhotoAlbum\Zarez_17_0004".
// Returns false when the user stopped the run at a failed photo, or when the album had changed on
// disk since it was loaded (then nothing is copied).
bool importPhotos(ImportContext& context, const std::vector<std::string>& selection);

// Opening an album removes the drafts of image and thumbnail copies that an import cut short left
// in the album folder (a copy lands under its photo name only once whole, see copyWholeFile): those
// copies never became photos of the album.
struct RecoveryContext;
void removeImportDrafts(RecoveryContext& context);
