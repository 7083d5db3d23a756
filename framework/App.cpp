/*
 * Keeps the one application object in a file-level pointer and runs the main message loop. While
 * the queue is empty it makes idle passes. Each message is first offered to the frame's
 * preTranslateMessage and then dispatched, and any message that counts as activity arms a fresh
 * run of idle passes.
 */
#include "framework/App.h"

#include "framework/FrameWnd.h"

namespace fw {

namespace {
CApp* theApp = nullptr;
// The system's caret-blink timer message.
constexpr UINT SystemTimer = 0x0118;
}  // namespace

bool isIdleMessage(const MSG& message) {
    switch (message.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
    case WM_PAINT:
    case SystemTimer:
        return false;
    default:
        return true;
    }
}

CApp::CApp() { theApp = this; }

CApp::~CApp() {
    // The pointer is cleared only when it still names this object, so a newer CApp's registration
    // survives.
    if (theApp == this)
        theApp = nullptr;
}

CApp* CApp::current() { return theApp; }

HWND CApp::mainWindow() const { return frame ? frame->handle() : nullptr; }

bool CApp::onIdle(int count) {
    // Only the first pass of an idle period updates the frame. Returning false stops further
    // passes until new activity arrives.
    if (count == 0 && frame)
        frame->onIdleUpdate();
    return false;
}

int CApp::run(HINSTANCE instance, int show) {
    moduleInstance = instance;
    initialShowCommand = show;
    if (!initInstance())
        return exitInstance(1);

    MSG message{};
    bool idle = true;
    int idleCount = 0;
    for (;;) {
        // PM_NOREMOVE only checks the queue. onIdle is called with counts 0, 1, 2 and so on until
        // it returns false.
        while (idle && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!onIdle(idleCount++))
                idle = false;
        }
        BOOL got = GetMessageA(&message, nullptr, 0, 0);
        // 0 means WM_QUIT and -1 means an error; either one ends the loop.
        if (got == 0 || got == -1)
            break;
        if (!frame || !frame->preTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (isIdleMessage(message)) {
            idle = true;
            idleCount = 0;
        }
    }
    return exitInstance(int(message.wParam));
}

}  // namespace fw
