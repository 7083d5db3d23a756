/*
 * Finds the game's folder at start-up and lets the player choose it when it is missing or wrong.
 * An empty album.gamePath means no game is known; openAlbum, offerAlbumAtStart and the folder
 * command all test it before going on. A chosen folder is always stored in settings.gameFolder, so
 * later starts look there; only a folder that differs from the current one closes the open album
 * and moves albumPath to the new installation.
 */
#include "app/VelmoraView.h"

#include "album/GameLocations.h"
#include "app/MainFrame.h"
#include "app/MainWindowTexts.h"
#include "diag/EventLog.h"
#include "framework/Text.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "res/resource.h"
#include "ui/GameFolderDlg.h"

// Finding the game's folder at start-up, and the player's own choice of it.

namespace {

const char GameNotFoundTitle[] = "Game Folder Not Found";
const char GameNotFoundText[] =
    "The folder of The Sims was not found on this computer.\n\n"
    "Would you like to choose it now? It is the folder that\nholds the game's UserData folder.";

}  // namespace

// Overwrites the neighborhood, game path, expansion flag and album path with whatever the lookup
// returns; a folder that is not found leaves gamePath empty.
void CVelmoraView::findGame() {
    GameLocations locations = readGameLocations(systemRegistry(), settings.gameFolder, programFilesFolders(),
                                                settings.enableLogging != 0);
    album.neighborhoodNumber = locations.neighborhoodNumber;
    album.gamePath = locations.gamePath;
    album.expansionInstalled = locations.expansionInstalled;
    album.albumPath = locations.albumPath;
}

void CVelmoraView::offerAlbumAtStart() {
    if (album.gamePath.empty() && !offerGameFolderChoice())
        return;
    if (settings.showOpen)
        openAlbum();
}

// False when the player answers No or cancels the dialog; true only after useGameFolder has run.
bool CVelmoraView::offerGameFolderChoice() {
    if (messageBox(GameNotFoundTitle, GameNotFoundText, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    std::optional<std::string> folder = pickGameFolder();
    if (!folder)
        return false;
    useGameFolder(*folder);
    return true;
}

std::optional<std::string> CVelmoraView::pickGameFolder() {
    CGameFolderDlg dialog;
    dialog.folder = album.gamePath;
    dialog.browseStart = programFilesFolders().x86;
    dialog.logging = settings.enableLogging != 0;
    if (dialog.runModal() != IDOK)
        return std::nullopt;
    return dialog.folder;
}

// A choice of another installation closes the open album, after asking about its changes, and
// goes on to Open Album in the chosen one.
void CVelmoraView::OnChooseGameFolder() {
    std::optional<std::string> folder = pickGameFolder();
    if (!folder)
        return;
    // Picking the folder already in use asks nothing and opens nothing; useGameFolder then only
    // records the setting.
    bool otherInstallation = *folder != album.gamePath;
    if (otherInstallation && !mayDiscardChanges())
        return;
    useGameFolder(*folder);
    if (otherInstallation)
        openAlbum();
}

// The setting is stored before the comparison, so even an unchanged folder is remembered.
void CVelmoraView::useGameFolder(const std::string& folder) {
    settings.gameFolder = folder;
    if (folder == album.gamePath)
        return;
    // The album is closed while gamePath still names the old installation; albumPath is then
    // rebuilt with the kept neighborhood number.
    closeAlbum();
    album.gamePath = folder;
    album.albumPath = albumPathOf(album.gamePath, album.neighborhoodNumber);
    if (settings.enableLogging) {
        eventLog.writeMessage("Game path = " + album.gamePath);
        eventLog.writeMessage("Album path = " + album.albumPath);
    }
}

// Clears the family identity and last photo number but keeps gamePath, albumPath and
// neighborhoodNumber, so Open Album can follow at once. The title is rebuilt with an empty family
// name.
void CVelmoraView::closeAlbum() {
    setAlbumChanged(0);
    closeBrowser();
    clearAlbumRows();
    album.familyName.clear();
    album.familyId.clear();
    album.familyLot.clear();
    album.fileHeader.clear();
    album.lastPhotoNumber.clear();
    SetWindowTextA(mainFrame().handle(), mainWindowTitle(fw::loadString(IDR_MAINFRAME), album.familyName).c_str());
    refreshPreviewAndCaption();
}
