#include "app/VelmoraApp_win.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "app/VelmoraView_win.h"
#include "diag/EventLog.h"
#include "framework/MessageGuard.h"
#include "res/resource.h"
#include "ui/AboutDialog_win.h"

namespace {

const char ProgramStoppedTitle[] = "Velmora Must Close";
const CVelmoraView* runningView = nullptr;

// An exception that reached a window procedure: a fault of the program. It says what happened and
// ends at once, as a power cut would end it: an update under way is in its journal, which opening
// the album again follows, and nothing half-done is written after the fault.
void endAfterProgramFault(const char* what) {
    std::string reason = what ? what : "";
    if (runningView && runningView->logging())
        eventLog.writeLabeled("ERROR:", "Velmora stopped after an unexpected program error: " + reason);
    std::string text = "Velmora met an unexpected error and must close:\n\n" + reason +
                       "\n\nNo photo is lost: an update that was under way is finished or put\n"
                       "back the next time the album is opened.";
    MessageBoxA(nullptr, text.c_str(), ProgramStoppedTitle, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(3);
}

}  // namespace

bool CVelmoraApp::initInstance() {
    fw::setFatalErrorHandler(endAfterProgramFault);
    // The common controls: toolbar, status bar, list view, progress bar, in the current look.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS |
                                                         ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    auto newView = std::make_unique<CVelmoraView>();
    view = newView.get();
    runningView = view;
    // The frame is the main window already while it is created: the view may have to show a
    // message (the log can't be created) before creation ends.
    setMainFrame(&frame);
    if (!frame.create(IDR_MAINFRAME, std::move(newView))) {
        setMainFrame(nullptr);
        return false;
    }
    frame.initialUpdate();
    // The toolbar and the photo count show their state from the first paint on.
    frame.onIdleUpdate();
    ShowWindow(frame.handle(), SW_SHOW);
    UpdateWindow(frame.handle());
    firstIdle = true;
    return true;
}

bool CVelmoraApp::onIdle(int count) {
    if (firstIdle) {
        firstIdle = false;
        if (view)
            view->offerAlbumAtStart();
    }
    return CApp::onIdle(count);
}

bool CVelmoraApp::onCommand(int id) {
    if (id == ID_APP_ABOUT) {
        OnAppAbout();
        return true;
    }
    return false;
}

void CVelmoraApp::OnAppAbout() {
    CAboutDialog about;
    about.runModal();
}
