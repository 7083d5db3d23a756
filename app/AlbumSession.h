#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "album/AlbumInfo.h"
#include "album/AlbumRows.h"
#include "album/Settings.h"
#include "platform/AlbumLock.h"
#include "platform/System.h"
#include "platform/UserFeedback.h"
#include "update/UpdateAlbum.h"

class Registry;

// The family the player picked in the Open Photo Album dialog.
struct AlbumChoice {
    int neighborhoodNumber = 1;
    std::string familyName;
    std::string familyId;
    std::string familyLot;
};

// What an import did.
struct ImportResult {
    int firstNewRow = -1;  // the row of the first photo copied in, -1 when none was
    bool reopened = false;   // the album had changed on disk and was read again instead
};

// The open album and what the program keeps about it while it runs, without any window: the
// settings, the game's folder, the album's identity and rows, the flag of changes not yet applied,
// and the lock that keeps the album to this copy of the program. Opening, reading again, closing,
// importing and updating an album happen here; the main window shows the rows and asks the player
// (through the feedback) where these operations need an answer.
class AlbumSession {
public:
    explicit AlbumSession(UserFeedback& userFeedback) : feedback(userFeedback) {}
    AlbumSession(const AlbumSession&) = delete;
    AlbumSession& operator=(const AlbumSession&) = delete;

    Settings& settings() { return currentSettings; }
    const Settings& settings() const { return currentSettings; }
    bool logging() const { return currentSettings.enableLogging != 0; }
    const AlbumInfo& album() const { return info; }
    AlbumRows& rows() { return albumRows; }
    const AlbumRows& rows() const { return albumRows; }
    bool isChanged() const { return changed; }
    void setChanged(bool flag) { changed = flag; }

    // Runs whenever the open album is about to go (another is opened, it is read again or closed),
    // before its rows are deleted: the main window closes what it shows of it elsewhere.
    void setAlbumClosingHook(std::function<void()> hook) { albumClosing = std::move(hook); }

    // Finds the game at start-up: the folder the player chose, the game's registry key, the usual
    // install folders.
    void findGame(const Registry& registry, const ProgramFilesFolders& programFiles);
    bool hasGame() const { return !info.gamePath.empty(); }
    // Works in this game folder from now on, and at the next starts. Another folder than the one in
    // use closes the open album, whose folders belong to the other installation; true then.
    bool useGameFolder(const std::string& folder);

    // Opens the chosen family's album: photos a stopped or cut-short update left in the work folder
    // are brought back first, then the album is read into the rows. False when another copy of the
    // program holds the album (the player has been told, and the open album stays as it was).
    bool open(const AlbumChoice& choice);
    // Reads the open album again from disk, giving up the changes made here (the player agreed).
    void reopen();
    // No album is open any more: no rows, no family.
    void close();
    // The player let the changes go without applying them.
    void noteDiscardedChanges();

    // Update Album. commitCaptionEdit stores a caption still being typed; it runs once the player
    // has confirmed. An album that changed on disk and that the player chose to read again is read
    // again here.
    UpdateOutcome update(const std::function<void()>& commitCaptionEdit);
    // Copies the photos chosen in Import Photos (paths relative to the game folder) into the album.
    ImportResult importPhotos(const std::vector<std::string>& selection);

private:
    void forgetAlbum();
    void loadAlbumContents();

    UserFeedback& feedback;
    Settings currentSettings;
    AlbumInfo info;
    AlbumRows albumRows;
    bool changed = false;
    std::unique_ptr<AlbumLock> albumLock;
    std::function<void()> albumClosing;
};
