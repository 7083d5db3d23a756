#include "app/VelmoraView_win.h"

#include <htmlhelp.h>
#include <shellapi.h>

#include "album/PhotoOrdering.h"
#include "app/MainFrame_win.h"
#include "app/MainWindowTexts.h"
#include "diag/EventLog.h"
#include "diag/OpenEventLog.h"
#include "framework/Gdi.h"
#include "framework/Text.h"
#include "framework/WaitCursor.h"
#include "platform/Registry.h"
#include "platform/ShellFileOps.h"
#include "platform/System.h"
#include "res/resource.h"
#include "ui/GameFolderDlg_win.h"
#include "ui/HelpViewer_win.h"
#include "ui/ImportPhotosDialog_win.h"
#include "ui/OpenAlbumDlg_win.h"
#include "ui/OptionsDlg_win.h"
#include "web/FileUrl.h"
#include "web/ScrapbookPaths.h"

namespace {
const char PageNotFoundTitle[] = "File Not Found";
const char PageNotFoundText[] =
    "The main photo album web page (scrapbook1.html)\nwas not found for this family. As a result, no\n"
    "HTML files can be opened.";
const char PageNotOpenedTitle[] = "Cannot Open Web Page";
const char PageNotOpenedText[] =
    "The main photo album web page (scrapbook1.html)\ncould not be opened in a web browser. The page is:\n\n";
const char GameNotFoundTitle[] = "Game Folder Not Found";
const char GameNotFoundText[] =
    "The folder of The Sims was not found on this computer.\n\n"
    "Would you like to choose it now? It is the folder that\nholds the game's UserData folder.";
const char HelpNotOpenedTitle[] = "Error Opening Help File";
const char HelpNotOpenedText[] =
    "The program help file was either not found, or\ncannot be opened. The expected file path is:\n\n";
}  // namespace

CVelmoraView::CVelmoraView() : fw::CFormView(IDD_VELMORA_FORM) {}

// Before the view's window exists: the settings, the log and COM, in that order.
void CVelmoraView::onPreCreate() {
    session.settings() = loadSettings(systemRegistry());
    if (session.settings().enableLogging == 1)
        openEventLog(session.settings().enableLogging, feedback);
    browser.start();
    // Whatever album goes, its scrapbook's browser window and its photos' thumbnails go with it.
    session.setAlbumClosingHook([this] {
        browser.close();
        logThumbnailsMade();
    });
}

// When the view is first shown: the window fits the form, the album list is set up and the game
// is found. No album is loaded yet.
void CVelmoraView::onInitialUpdate() {
    feedback.attach(item(IDC_PROGRESS));
    albumList.attach(hwnd, IDC_ALBUM_LIST);
    preview.attach(hwnd, IDC_PREVIEW_FRAME, IDC_PREVIEW_LABEL);
    captionBox.attach(hwnd, IDC_CAPTION);
    applyThumbnailSetting();
    mainFrame().recalcLayout();
    mainFrame().resizeToFitView();
    captionBox.enable(false);
    session.findGame(systemRegistry(), programFilesFolders());
}

void CVelmoraView::onDestroy() {
    session.rows().clear();
    saveSettings(systemRegistry(), session.settings());
    logThumbnailsMade();
    if (session.logging())
        eventLog.writeMessage("Log file closed at " + formatTimeStamp(localTimeNow()));
    browser.shutdown();
}

bool CVelmoraView::onCommand(int id) {
    switch (id) {
    case ID_FILE_OPEN_ALBUM: openAlbum(); return true;
    case ID_FILE_UPDATE_ALBUM: OnUpdateAlbum(); return true;
    case ID_FILE_VIEW_HTML: OnViewHtmlPages(); return true;
    case ID_FILE_CHOOSE_GAME_FOLDER: OnChooseGameFolder(); return true;
    case ID_TOOLS_IMPORT_PHOTOS: OnImportPhotos(); return true;
    case ID_MOVE_TOP: setAlbumChanged(1); albumList.moveSelectedRow(moveToTop); return true;
    case ID_MOVE_UP: setAlbumChanged(1); albumList.moveSelectedRow(moveUpOne); return true;
    case ID_MOVE_DOWN: setAlbumChanged(1); albumList.moveSelectedRow(moveDownOne); return true;
    case ID_MOVE_BOTTOM: setAlbumChanged(1); albumList.moveSelectedRow(moveToBottom); return true;
    case ID_TOOLS_TOGGLE_DELETE: OnToggleDeleteFlag(); return true;
    case ID_TOOLS_OPEN_FOLDER: OnOpenNeighborhoodFolder(); return true;
    case ID_TOOLS_OPTIONS: OnOptions(); return true;
    case ID_TOOLS_SHOW_THUMBNAILS: OnShowThumbnails(); return true;
    // F1 is bound to the help index; it opens the contents, as the Help menu shows beside it.
    case ID_HELP_CONTENTS:
    case ID_HELP_INDEX: OnHelpContents(); return true;
    default: return false;
    }
}

CommandContext CVelmoraView::commandContext() const {
    return CommandContext{session.rows().count(), albumList.selectedRow(), browser.attached(),
                          albumList.thumbnailsShown()};
}

// While a row is dragged the keyboard does nothing but Esc, which ends the drag where it began.
bool CVelmoraView::preTranslateKey(const MSG& message) {
    if (!albumList.isDragging())
        return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE)
        albumList.cancelDrag();
    return true;
}

// Typing in the caption box changes the album; the program's own SetWindowText on a multi-line
// edit box sends no change notification, so only the player's typing lands here.
bool CVelmoraView::onControlCommand(int id, int code, HWND) {
    if (id == IDC_CAPTION && code == EN_CHANGE) {
        setAlbumChanged(1);
        return true;
    }
    return false;
}

bool CVelmoraView::onNotify(NMHDR& header, LRESULT& result) { return albumList.onNotify(header, result); }

INT_PTR CVelmoraView::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        fw::PaintDC dc(hwnd);
        preview.paint(dc.get());
        return TRUE;
    }
    case WM_TIMER:
        if (browser.onTimer(UINT_PTR(wParam)))
            return TRUE;
        break;
    }
    albumList.handleMessage(message, wParam, lParam);
    return fw::CFormView::handleMessage(message, wParam, lParam);
}

// ---- Opening and closing albums

bool CVelmoraView::mayDiscardChanges() {
    if (!isAlbumChanged())
        return true;
    if (!mainFrame().discardChangesConfirmed())
        return false;
    session.noteDiscardedChanges();
    return true;
}

// Without the game's folder there are no albums to list: the player is offered to choose it first.
void CVelmoraView::openAlbum() {
    if (!session.hasGame() && !offerGameFolderChoice())
        return;
    if (!mayDiscardChanges())
        return;
    std::optional<AlbumChoice> choice = chooseAlbum();
    if (!choice || !session.open(*choice))
        return;
    showTitle();
    // Selecting the first photo shows it; an empty album leaves nothing to show.
    selectAfterRowsChanged(0);
    if (albumList.selectedRow() < 0)
        refreshPreviewAndCaption();
}

std::optional<AlbumChoice> CVelmoraView::chooseAlbum() {
    COpenAlbumDlg dialog;
    dialog.gamePath = session.album().gamePath;
    dialog.neighborhoodNumber = session.album().neighborhoodNumber;
    if (dialog.runModal() != IDOK)
        return std::nullopt;
    return AlbumChoice{dialog.neighborhoodNumber, dialog.familyName, dialog.familyId, dialog.familyLot};
}

void CVelmoraView::showTitle() {
    SetWindowTextA(mainFrame().handle(),
                   mainWindowTitle(fw::loadString(IDR_MAINFRAME), session.album().familyName).c_str());
}

// ---- The game's folder

void CVelmoraView::offerAlbumAtStart() {
    if (!session.hasGame() && !offerGameFolderChoice())
        return;
    if (session.settings().showOpen)
        openAlbum();
}

bool CVelmoraView::offerGameFolderChoice() {
    if (feedback.messageBox(GameNotFoundTitle, GameNotFoundText, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    std::optional<std::string> folder = pickGameFolder();
    if (!folder)
        return false;
    useGameFolder(*folder);
    return true;
}

std::optional<std::string> CVelmoraView::pickGameFolder() {
    CGameFolderDlg dialog;
    dialog.folder = session.album().gamePath;
    dialog.browseStart = programFilesFolders().x86;
    dialog.logging = session.logging();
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
    bool otherInstallation = *folder != session.album().gamePath;
    if (otherInstallation && !mayDiscardChanges())
        return;
    useGameFolder(*folder);
    if (otherInstallation)
        openAlbum();
}

void CVelmoraView::useGameFolder(const std::string& folder) {
    if (!session.useGameFolder(folder))
        return;
    showTitle();
    refreshPreviewAndCaption();
}

// ---- Applying the changes, importing photos

// The run removes and renumbers rows: the preview and the caption box are made to show the
// selected row's photo as it is now, so that a number that has passed to another photo does not
// keep showing, and taking captions for, the photo it named before.
void CVelmoraView::OnUpdateAlbum() {
    int selectedBefore = albumList.selectedRow();
    UpdateOutcome outcome = session.update([this] { commitPendingCaption(); });
    if (outcome == UpdateOutcome::Declined)
        return;
    selectAfterRowsChanged(outcome == UpdateOutcome::ReopenAfterOutsideChange ? 0 : selectedBefore);
    refreshPreviewAndCaption();
}

void CVelmoraView::OnImportPhotos() {
    CImportPhotosDialog dialog;
    dialog.familyId = session.album().familyId;
    dialog.familyName = session.album().familyName;
    dialog.gamePath = session.album().gamePath;
    dialog.shownNeighborhood = session.album().neighborhoodNumber;
    dialog.albumNeighborhood = session.album().neighborhoodNumber;
    dialog.showThumbnails = session.settings().showThumbnails != 0;
    if (dialog.runModal() != IDOK)
        return;
    ImportResult result = session.importPhotos(dialog.selectedPhotos);
    if (result.reopened) {
        selectAfterRowsChanged(0);
        refreshPreviewAndCaption();
    } else if (result.firstNewRow >= 0) {
        // The new photos come into view, as many as fit, with the first of them selected.
        SendMessageA(albumList.handle(), LVM_ENSUREVISIBLE, WPARAM(session.rows().count() - 1), FALSE);
        albumList.selectRow(result.firstNewRow);
        SetFocus(albumList.handle());
    }
}

// A row stays selected where there is one: the same place in the list, or the last row when the
// list got shorter (the selected photo was recycled). The keyboard goes on in the album list
// when the focus has nowhere to be.
void CVelmoraView::selectAfterRowsChanged(int preferredRow) {
    int count = session.rows().count();
    if (count > 0 && albumList.selectedRow() < 0 && preferredRow >= 0)
        albumList.selectRow(preferredRow < count ? preferredRow : count - 1);
    HWND focus = GetFocus();
    if (!focus || !IsChild(hwnd, focus) || !IsWindowEnabled(focus))
        SetFocus(albumList.handle());
}

// ---- The selected photo: preview, caption, flag

void CVelmoraView::commitPendingCaption() {
    std::optional<std::string> typed = captionBox.takeTypedText();
    int selected = albumList.selectedRow();
    if (typed && selected >= 0)
        session.rows().entry(selected)->setCaption(*typed);
}

void CVelmoraView::selectionChanged() {
    int selected = albumList.selectedRow();
    captionBox.enable(selected >= 0);
    if (selected < 0 || preview.shows(*session.rows().entry(selected)))
        return;
    refreshPreviewAndCaption();
}

// A photo that can't be decoded leaves the preview blank and can't be dragged, but its caption is
// still shown and edited in the caption box: an empty box would invite the player to type a new
// caption over the old one without knowing it.
void CVelmoraView::refreshPreviewAndCaption() {
    int selected = albumList.selectedRow();
    if (selected < 0) {
        captionBox.show("");
        preview.clear();
    } else {
        const PhotoEntry& photo = *session.rows().entry(selected);
        captionBox.show(photo.caption());
        preview.show(photo, photoPathOfRow(selected));
    }
    captionBox.enable(selected >= 0);
}

// The game's thumbnail stands beside the photo, wherever the photo stands now.
Thumbnail CVelmoraView::thumbnailOfRow(int row, int boxWidth, int boxHeight) {
    return thumbnailOfPhoto(photoPathOfRow(row), boxWidth, boxHeight);
}

std::string CVelmoraView::photoPathOfRow(int index) const {
    const AlbumRows& rows = session.rows();
    std::string folder = rows.row(index).inWorkFolder() ? workFolderOf(session.album()) : session.album().albumPath;
    return folder + "\\" + rows.entry(index)->baseName() + ".jpg";
}

void CVelmoraView::OnToggleDeleteFlag() {
    int selected = albumList.selectedRow();
    if (selected < 0)
        return;
    setAlbumChanged(1);
    toggleDeleteFlag(session.rows(), selected);
}

// ---- Web pages, folders, options, help

// The family's scrapbook index page in a browser window of the program's own, which it keeps hold
// of until the player closes it; while it is held the command is disabled. Without a browser
// object the player's default browser shows the page, in a window the program does not track, so
// the command stays available.
void CVelmoraView::OnViewHtmlPages() {
    const std::string page = scrapbookIndexPage(session.album());
    if (!ShellFileOps().exists(page)) {
        feedback.messageBox(PageNotFoundTitle, PageNotFoundText, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (browser.attached())
        return;
    fw::CWaitCursor wait;
    if (browser.open(fileUrlOf(page), hwnd))
        return;
    int result = 0;
    if (openInDefaultBrowser(page, mainFrame().handle(), result))
        return;
    if (session.logging())
        eventLog.writeLabeled("ERROR:",
                              "Cannot open web page: " + page + " --- Result (" + std::to_string(result) + ")");
    feedback.messageBox(PageNotOpenedTitle, PageNotOpenedText + page, MB_OK | MB_ICONERROR);
}

// The shell's file browser shows the folder; whether it could is not reported.
void CVelmoraView::OnOpenNeighborhoodFolder() {
    if (!session.hasGame() && !offerGameFolderChoice())
        return;
    ShellExecuteA(nullptr, "open", session.album().albumPath.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// The settings change for the rest of the run at once; they reach the registry at exit. Logging
// switched on starts the log now; switched off, the writers simply stop writing.
void CVelmoraView::OnOptions() {
    Settings& settings = session.settings();
    const int loggingBefore = settings.enableLogging;
    COptionsDlg dialog;
    dialog.deleteOnly = settings.deleteOnly;
    dialog.showOpen = settings.showOpen;
    dialog.enableHtml = settings.enableHtml;
    dialog.enableLogging = settings.enableLogging;
    dialog.showThumbnails = settings.showThumbnails;
    if (dialog.runModal() != IDOK)
        return;
    settings.deleteOnly = dialog.deleteOnly;
    settings.showOpen = dialog.showOpen;
    settings.enableHtml = dialog.enableHtml;
    settings.enableLogging = dialog.enableLogging;
    settings.showThumbnails = dialog.showThumbnails;
    if (loggingBefore == 0 && settings.enableLogging == 1)
        openEventLog(settings.enableLogging, feedback);
    applyThumbnailSetting();
}

// Tools, Show Thumbnails: the setting flips, for the rest of the run and, at exit, the next starts.
void CVelmoraView::OnShowThumbnails() {
    Settings& settings = session.settings();
    settings.showThumbnails = settings.showThumbnails ? 0 : 1;
    applyThumbnailSetting();
}

void CVelmoraView::applyThumbnailSetting() { albumList.showThumbnails(session.settings().showThumbnails != 0); }

void CVelmoraView::logThumbnailsMade() {
    ThumbnailCounts made = albumList.forgetThumbnails();
    if (made.made == 0 || !session.logging())
        return;
    eventLog.writeMessage("Thumbnails made for the album: " + std::to_string(made.made) + ", " +
                          std::to_string(made.fromPhoto) + " of them from the photo itself, " +
                          std::to_string(made.placeholders) + " placeholders");
}

void CVelmoraView::OnHelpContents() {
    std::string helpPath = helpFilePath();
    if (showHelp(helpPath, HH_DISPLAY_TOC))
        return;
    if (session.logging())
        eventLog.writeLabeled("ERROR:", "Cannot open help file: " + helpPath);
    feedback.messageBox(HelpNotOpenedTitle, HelpNotOpenedText + helpPath, MB_ICONERROR);
}
