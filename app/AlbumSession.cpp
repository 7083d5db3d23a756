/*
 * Carries out AlbumSession's operations on its settings, AlbumInfo, rows and lock. findGame fills
 * the game and album paths at start-up. open takes the album's lock before it touches any state,
 * then drops the old rows and reads the new album through loadAlbumContents, which first clears
 * drafts and brings back photos from an interrupted update. update and importPhotos each build a
 * context over the session's members, with a ShellFileOps and a callback that sets the changed
 * flag, and read the album again when the operation asks for it.
 */
#include "app/AlbumSession.h"

#include "album/AlbumLoader.h"
#include "album/GameLocations.h"
#include "diag/EventLog.h"
#include "platform/ShellFileOps.h"
#include "update/PhotoImport.h"
#include "update/WorkFolderRecovery.h"
#include "web/ScrapbookGenerator.h"

namespace {
const char AlbumHeldTitle[] = "Album Already Open";
}  // namespace

void AlbumSession::findGame(const Registry& registry, const ProgramFilesFolders& programFiles) {
    // Only the neighborhood, the game and album paths and the expansion flag come from the search;
    // the family stays unset until open.
    GameLocations locations = readGameLocations(registry, currentSettings.gameFolder, programFiles, logging());
    info.neighborhoodNumber = locations.neighborhoodNumber;
    info.gamePath = locations.gamePath;
    info.expansionInstalled = locations.expansionInstalled;
    info.albumPath = locations.albumPath;
}

bool AlbumSession::useGameFolder(const std::string& folder) {
    // The choice is stored even when it is the folder in use; only a different folder closes the
    // album.
    currentSettings.gameFolder = folder;
    if (folder == info.gamePath)
        return false;
    // The album is closed while info still names the old folders; the album path is then rebuilt
    // for the same neighborhood number under the new game folder.
    close();
    info.gamePath = folder;
    info.albumPath = albumPathOf(info.gamePath, info.neighborhoodNumber);
    if (logging()) {
        eventLog.writeMessage("Game path = " + info.gamePath);
        eventLog.writeMessage("Album path = " + info.albumPath);
    }
    return true;
}

bool AlbumSession::open(const AlbumChoice& choice) {
    std::string albumPath = albumPathOf(info.gamePath, choice.neighborhoodNumber);
    std::string fileHeader = fileHeaderOf(choice.familyName, choice.familyId);
    // When the choice names the album already held, its lock is moved over instead of being
    // acquired again.
    bool sameAlbum =
        albumLock && albumLockName(albumPath, fileHeader) == albumLockName(info.albumPath, info.fileHeader);
    std::unique_ptr<AlbumLock> lock = sameAlbum ? std::move(albumLock) : AlbumLock::acquire(albumPath, fileHeader);
    // A null lock returns before anything changes, so the open album, its lock and its rows stay
    // as they were.
    if (!lock) {
        if (logging())
            eventLog.writeLabeled("WARNING:", "The album of " + fileHeader + " is open in another copy of Velmora.");
        feedback.messageBox(AlbumHeldTitle,
                            "The " + choice.familyName +
                                " family's photo album is already open in another copy of Velmora.\n\n"
                                "Two copies working on one album would each change the other's photos: go on "
                                "working on it in that copy, or close it there and open it here.",
                            msgbox::Ok | msgbox::IconInformation);
        return false;
    }
    // The assignment destroys the lock of the previous album when it was a different one.
    albumLock = std::move(lock);

    // The old rows go, and the closing hook runs, while info still describes the previous album.
    forgetAlbum();
    info.neighborhoodNumber = choice.neighborhoodNumber;
    info.familyId = choice.familyId;
    info.familyLot = choice.familyLot;
    info.familyName = choice.familyName;
    info.albumPath = albumPath;
    info.fileHeader = fileHeader;
    if (logging()) {
        eventLog.writeMessage("========== OPENING PHOTO ALBUM ==========");
        eventLog.writeLabeled("OPEN:", "Family Name = " + info.familyName);
        eventLog.writeLabeled("OPEN:", "Family Lot = " + info.familyLot);
        eventLog.writeLabeled("OPEN:", "Family ID = " + info.familyId);
        eventLog.writeLabeled("OPEN:", "Expected File Header = \"" + info.fileHeader + "\"");
    }
    // The contents are read only once info holds the new album path and file header, which
    // loadAlbumContents uses.
    loadAlbumContents();
    return true;
}

void AlbumSession::reopen() {
    // The lock, family and paths stay: only the rows and the changed flag are dropped before the
    // album is read again.
    forgetAlbum();
    if (logging())
        eventLog.writeMessage("========== OPENING PHOTO ALBUM AGAIN ==========");
    loadAlbumContents();
}

void AlbumSession::close() {
    forgetAlbum();
    // The game and album paths and the neighborhood number stay, so a later open still knows the
    // game.
    albumLock.reset();
    info.familyName.clear();
    info.familyId.clear();
    info.familyLot.clear();
    info.fileHeader.clear();
    info.lastPhotoNumber.clear();
}

void AlbumSession::noteDiscardedChanges() {
    if (logging())
        eventLog.writeLabeled("WARNING:", "Changes were made without applying them.");
}

// The changes go with the rows; whatever showed the album elsewhere closes first.
void AlbumSession::forgetAlbum() {
    changed = false;
    if (albumClosing)
        albumClosing();
    albumRows.clear();
}

// Photos of the family that a stopped or cut-short update left in the work folder are brought back
// before the album is read, so that the rows show every photo where it now is. Drafts that a
// cut-short update or import left go first.
void AlbumSession::loadAlbumContents() {
    ShellFileOps ops;
    RecoveryContext recovery{info, ops, feedback, logging()};
    removeCaptionDrafts(recovery);
    removeImportDrafts(recovery);
    recoverInterruptedUpdate(recovery);
    // The rows are filled here, and the last photo number they hold is kept in info.
    info.lastPhotoNumber = loadAlbumRows(info.albumPath, info.fileHeader, logging(), albumRows, feedback);
}

// One ShellFileOps serves the whole run, the page generation included.
UpdateOutcome AlbumSession::update(const std::function<void()>& commitCaptionEdit) {
    ShellFileOps fileOps;
    UpdateContext context{albumRows,
                          info,
                          currentSettings,
                          feedback,
                          fileOps,
                          commitCaptionEdit,
                          [this](bool flag) { changed = flag; },
                          [this, &fileOps](const std::string& albumPrefix) {
                              // The page generator gets the same fileOps by reference, a local of
                              // update, so it can only be used while updateAlbum runs.
                              GenerateHTML(albumPrefix,
                                           ScrapbookContext{albumRows, info, currentSettings, feedback, fileOps});
                          }};
    UpdateOutcome outcome = updateAlbum(context);
    // Only this outcome reads the album again; every other outcome leaves the rows as updateAlbum
    // left them.
    if (outcome == UpdateOutcome::ReopenAfterOutsideChange)
        reopen();
    return outcome;
}

// The photos are copied into the album at once, under the numbers after the last photo, and get
// rows at the end of the list; the next update renumbers them with the rest.
ImportResult AlbumSession::importPhotos(const std::vector<std::string>& selection) {
    ImportResult result;
    // The count before the import marks where new rows begin, since they are added at the end.
    int rowsBefore = albumRows.count();
    ShellFileOps ops;
    ImportContext context{albumRows, info, currentSettings, feedback, ops, [this](bool flag) { changed = flag; }};
    ::importPhotos(context, selection);
    // Reading again replaces the rows, so firstNewRow stays -1 in this case.
    if (context.reopenAlbum) {
        reopen();
        result.reopened = true;
    } else if (albumRows.count() > rowsBefore) {
        // With 12 rows before and 3 photos added, the first new row is 12, the thirteenth.
        result.firstNewRow = rowsBefore;
    }
    return result;
}
