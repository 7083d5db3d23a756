/*
 * Implements the main frame. It creates the toolbar and status bar, answers the framework's
 * questions about command state and the photo-count pane from the view's CommandContext, and
 * passes the changed flag through to the view. canClose asks the player only when changes are
 * pending.
 */
#include "app/MainFrame_win.h"

#include "app/CommandAvailability.h"
#include "app/MainWindowTexts.h"
#include "app/VelmoraView_win.h"
#include "framework/App.h"
#include "framework/Text.h"
#include "res/resource.h"

namespace {
const char DiscardChangesTitle[] = "Discard Changes?";
const char DiscardChangesText[] =
    "You have made changes to the current album,\nbut have not applied them. Are you sure you\n"
    "want to discard these changes?";
}  // namespace

// The cast is static, so the current application's main frame must be a CMainFrame.
CMainFrame& mainFrame() { return *static_cast<CMainFrame*>(fw::CApp::current()->mainFrame()); }

CVelmoraView* CMainFrame::velmoraView() const { return static_cast<CVelmoraView*>(view()); }

void CMainFrame::preCreateWindow(DWORD& style) {
    // The form has a fixed size, so the window can't be resized or maximized.
    style &= ~DWORD(WS_THICKFRAME | WS_MAXIMIZEBOX);
}

bool CMainFrame::onCreate() {
    // Creation fails when either the toolbar or the status bar can't be created.
    if (!toolBar().create(handle(), IDR_MAINFRAME) || !statusBar().create(handle(), {0, ID_INDICATOR_PHOTOS}))
        return false;
    toolBar().setImages(IDB_TOOLBAR, IDB_TOOLBAR_HOT, RGB(192, 192, 192));
    setMessageText(fw::loadString(IDS_IDLE_MESSAGE));
    return true;
}

void CMainFrame::setStatusText(const std::string& text) {
    // An empty text brings back the idle message instead of an empty pane.
    if (text.empty())
        postIdleMessage();
    else
        setMessageText(text);
}

bool CMainFrame::isCommandEnabled(int id) {
    CVelmoraView* form = velmoraView();
    // Without a view, every command is judged on an empty context, which still enables the
    // commands that are always available, such as Open Album.
    return commandEnabled(id, form ? form->commandContext() : CommandContext{});
}

bool CMainFrame::isCommandChecked(int id) {
    CVelmoraView* form = velmoraView();
    // Without a view, nothing is checked.
    return form && commandChecked(id, form->commandContext());
}

std::string CMainFrame::indicatorText(int indicator) {
    if (indicator == ID_INDICATOR_PHOTOS)
        return photoCountText(velmoraView() ? velmoraView()->commandContext().rowCount : 0);
    return {};
}

bool CMainFrame::discardChangesConfirmed() {
    return MessageBoxA(handle(), DiscardChangesText, DiscardChangesTitle,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

int CMainFrame::isAlbumChanged() const { return velmoraView() ? velmoraView()->isAlbumChanged() : 0; }

void CMainFrame::setAlbumChanged(int flag) {
    if (velmoraView())
        velmoraView()->setAlbumChanged(flag);
}

// When there are no pending changes, the window closes without asking.
bool CMainFrame::canClose() { return !isAlbumChanged() || discardChangesConfirmed(); }
