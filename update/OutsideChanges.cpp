/*
 * Compares the family's files on disk with the list the rows kept when the album was loaded, or
 * after the program's own last changes, and when they differ, logs it and asks the player whether
 * to open the album again. checkAlbumOnDisk builds its message with albumChangedText.
 * noteOwnChanges refreshes the kept list after the program writes files, so the next check does
 * not take its own changes for outside ones. Both do nothing when the rows keep no list.
 */
#include "update/OutsideChanges.h"

#include "album/AlbumInfo.h"
#include "album/AlbumRows.h"
#include "album/FamilyFiles.h"
#include "diag/EventLog.h"
#include "platform/UserFeedback.h"

namespace {
// A long list of changed photos is cut: the player needs to know which ones, not read all of them.
constexpr std::size_t ListedPhotos = 12;
}  // namespace

std::string albumChangedText(const std::string& fileHeader, const std::vector<std::string>& photos) {
    std::string list;
    // With 15 changed photos, 12 names are listed, followed by "and 3 more".
    for (std::size_t i = 0; i < photos.size() && i < ListedPhotos; ++i) {
        const std::string& photo = photos[i];
        // A name counts as numbered only when it is longer than the header and starts with it;
        // other names are listed whole.
        bool numbered = photo.size() > fileHeader.size() && photo.compare(0, fileHeader.size(), fileHeader) == 0;
        list += (numbered ? photoNumberOf(photo) : photo) + "\r\n";
    }
    if (photos.size() > ListedPhotos)
        list += "and " + std::to_string(photos.size() - ListedPhotos) + " more\r\n";
    return "These photos of this album were changed, added or removed on disk since the album was opened "
           "here:\r\n\r\n" +
           list +
           "\r\nAnother program, such as The Sims or a second copy of Velmora, may be using this album. "
           "Nothing has been changed.\r\n\r\nDo you want to open the album again now? The changes you made to "
           "it here since it was opened (order, captions, photos flagged or imported) will be lost.";
}

DiskCheck checkAlbumOnDisk(const AlbumRows& rows, const AlbumInfo& album, UserFeedback& feedback, bool logging) {
    if (!rows.filesAsLoaded())
        return DiskCheck::Unchanged;
    std::vector<std::string> photos = changedPhotos(*rows.filesAsLoaded(), familyFilesOf(album.albumPath, album.fileHeader));
    if (photos.empty())
        return DiskCheck::Unchanged;
    if (logging)
        eventLog.writeLabeled("ERROR:", std::to_string(photos.size()) +
                                            " photos of this album changed on disk since it was opened: nothing "
                                            "was changed");
    int answer = feedback.messageBox(AlbumChangedTitle, albumChangedText(album.fileHeader, photos),
                                     msgbox::YesNo | msgbox::IconWarning);
    // Any answer but Yes gives Changed, so the album is not reopened.
    return answer == msgbox::IdYes ? DiskCheck::ChangedReopen : DiskCheck::Changed;
}

void noteOwnChanges(AlbumRows& rows, const AlbumInfo& album) {
    if (rows.filesAsLoaded())
        rows.setFilesAsLoaded(familyFilesOf(album.albumPath, album.fileHeader));
}
