/*
 * Sends the menu commands to their handlers and opens albums. openAlbum runs in a fixed order:
 * make sure a game folder is known, ask about unapplied changes, show the Open Photo Album dialog,
 * take the album's lock, and only then reset the view and load the chosen family's files.
 * reopenAlbum reloads the album already open, keeping its identity and its lock. commandContext
 * gives the enable rules the row count, the selection and whether a browser is held.
 */
#include "app/VelmoraView.h"

#include <htmlhelp.h>

#include "album/GameLocations.h"
#include "app/MainFrame.h"
#include "app/MainWindowTexts.h"
#include "diag/EventLog.h"
#include "framework/Text.h"
#include "platform/System.h"
#include "res/resource.h"

// True means the id was handled here; false leaves it to whatever else routes commands.
bool CVelmoraView::onCommand(int id) {
    switch (id) {
    case ID_FILE_OPEN_ALBUM: openAlbum(); return true;
    case ID_FILE_UPDATE_ALBUM: OnUpdateAlbum(); return true;
    case ID_FILE_VIEW_HTML: OnViewHtmlPages(); return true;
    case ID_FILE_CHOOSE_GAME_FOLDER: OnChooseGameFolder(); return true;
    case ID_TOOLS_IMPORT_PHOTOS: OnImportPhotos(); return true;
    case ID_MOVE_TOP: OnMoveTop(); return true;
    case ID_MOVE_UP: OnMoveUp(); return true;
    case ID_MOVE_DOWN: OnMoveDown(); return true;
    case ID_MOVE_BOTTOM: OnMoveBottom(); return true;
    case ID_TOOLS_TOGGLE_DELETE: OnToggleDeleteFlag(); return true;
    case ID_TOOLS_OPEN_FOLDER: OnOpenNeighborhoodFolder(); return true;
    case ID_TOOLS_OPTIONS: OnOptions(); return true;
    // F1 is bound to the help index; it opens the contents, as the Help menu shows beside it.
    case ID_HELP_CONTENTS:
    case ID_HELP_INDEX: OnHelpContents(); return true;
    default: return false;
    }
}

CommandContext CVelmoraView::commandContext() const {
    return CommandContext{rows.count(), selectedRow(), browserAttached()};
}

// Asks only when the album has changed. Declining returns false, so callers stop before touching
// anything; a Yes is logged as a warning when logging is on.
bool CVelmoraView::mayDiscardChanges() {
    if (!isAlbumChanged())
        return true;
    if (!mainFrame().discardChangesConfirmed())
        return false;
    if (settings.enableLogging)
        eventLog.writeLabeled("WARNING:", "Changes were made without applying them.");
    return true;
}

// Without the game's folder there are no albums to list: the player is offered to choose it first.
void CVelmoraView::openAlbum() {
    // An empty gamePath is how the view knows no game was found; a refused or cancelled folder
    // choice ends Open Album here.
    if (album.gamePath.empty() && !offerGameFolderChoice())
        return;
    if (!mayDiscardChanges())
        return;
    // The dialog starts at the open album's neighborhood; the family fields are filled only on OK.
    int neighborhood = album.neighborhoodNumber;
    std::string familyName;
    std::string familyId;
    std::string familyLot;
    if (!chooseAlbum(neighborhood, familyName, familyId, familyLot))
        return;
    std::string albumPath = albumPathOf(album.gamePath, neighborhood);
    std::string fileHeader = fileHeaderOf(familyName, familyId);
    // Choosing the album this copy already holds reuses its lock instead of acquiring it again;
    // both sides are compared by albumLockName of path and file header.
    bool sameAlbum = albumLock && albumLockName(albumPath, fileHeader) == albumLockName(album.albumPath, album.fileHeader);
    std::unique_ptr<AlbumLock> lock = sameAlbum ? std::move(albumLock) : AlbumLock::acquire(albumPath, fileHeader);
    // On failure nothing has changed yet: the previous album, its rows and its lock stay as they
    // were.
    if (!lock) {
        if (settings.enableLogging)
            eventLog.writeLabeled("WARNING:", "The album of " + fileHeader + " is open in another copy of Velmora.");
        messageBox("Album Already Open",
                   "The " + familyName + " family's photo album is already open in another copy of Velmora.\n\n"
                   "Two copies working on one album would each change the other's photos: go on working on it in "
                   "that copy, or close it there and open it here.",
                   msgbox::Ok | msgbox::IconInformation);
        return;
    }
    albumLock = std::move(lock);

    // The view is reset only once the lock is held. Clearing the rows before the identity fields
    // change means loadAlbumContents fills an empty list for the new family.
    setAlbumChanged(0);
    closeBrowser();
    clearAlbumRows();

    album.neighborhoodNumber = neighborhood;
    album.familyId = familyId;
    album.familyLot = familyLot;
    album.familyName = familyName;
    album.albumPath = albumPathOf(album.gamePath, album.neighborhoodNumber);
    album.fileHeader = fileHeaderOf(album.familyName, album.familyId);
    if (settings.enableLogging) {
        eventLog.writeMessage("========== OPENING PHOTO ALBUM ==========");
        eventLog.writeLabeled("OPEN:", "Family Name = " + album.familyName);
        eventLog.writeLabeled("OPEN:", "Family Lot = " + album.familyLot);
        eventLog.writeLabeled("OPEN:", "Family ID = " + album.familyId);
        eventLog.writeLabeled("OPEN:", "Expected File Header = \"" + album.fileHeader + "\"");
    }
    // After loading, the title shows the new family name and the preview follows the selection.
    loadAlbumContents();
    SetWindowTextA(mainFrame().handle(), mainWindowTitle(fw::loadString(IDR_MAINFRAME), album.familyName).c_str());
    refreshPreviewAndCaption();
}

// Same reset as openAlbum, but the identity fields and lock are kept, so the same album is read
// again from disk.
void CVelmoraView::reopenAlbum() {
    setAlbumChanged(0);
    closeBrowser();
    clearAlbumRows();
    if (settings.enableLogging)
        eventLog.writeMessage("========== OPENING PHOTO ALBUM AGAIN ==========");
    loadAlbumContents();
    refreshPreviewAndCaption();
}

void CVelmoraView::OnHelpContents() {
    std::string helpPath = programFolder() + "\\velmora.chm";
    // HtmlHelpA returns the viewer's window, or null when the file could not be shown.
    HWND helpWindow = HtmlHelpA(nullptr, helpPath.c_str(), HH_DISPLAY_TOC, 0);
    if (helpWindow) {
        // The viewer's own system-menu item 0xEFFF is not offered from this program.
        DeleteMenu(GetSystemMenu(helpWindow, FALSE), 0xEFFF, MF_BYCOMMAND);
        return;
    }
    // Failure is logged when logging is on and reported with the full expected path.
    if (settings.enableLogging)
        eventLog.writeLabeled("ERROR:", "Cannot open help file: " + helpPath);
    messageBox("Error Opening Help File",
               "The program help file was either not found, or\ncannot be opened. The expected file path is:\n\n" +
                   helpPath,
               MB_ICONERROR);
}
