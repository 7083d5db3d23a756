#pragma once
#include <windows.h>
#include <exdisp.h>

#include <optional>
#include <string>

#include "web/BrowserEventSink_win.h"
#include "web/ComApartment.h"
#include "web/ComPtr_win.h"

// The browser window that View HTML Pages opens and keeps hold of until the player closes it,
// with what it takes: the thread's COM apartment, the event sink that hears the browser's "OnQuit",
// and a timer on the main form that looks whether the window is still there (Wine's browser only
// hides its window when the player closes it, and sends no "OnQuit").
class BrowserSession {
public:
    BrowserSession() = default;
    BrowserSession(const BrowserSession&) = delete;
    BrowserSession& operator=(const BrowserSession&) = delete;
    ~BrowserSession() { shutdown(); }

    // Enters the thread's single-threaded apartment, so that the browser's events come on this
    // thread, and makes the sink.
    void start();
    // Leaves the apartment, after closing the browser window still held.
    void shutdown();

    // Opens the page in a new browser window that fills the work area; timerWindow gets the
    // watching timer's WM_TIMER, which it hands to onTimer. False when the platform has no
    // browser object (the caller falls back to the shell).
    bool open(const std::string& url, HWND timerWindow);
    // Whether a browser window opened here is still held.
    bool attached() const { return bool(browser); }
    // Asks the browser window to close and lets go of it (another album is opened, the program ends).
    void close();
    // The watching timer; true when the message was this session's.
    bool onTimer(UINT_PTR timer);

private:
    void disconnectEvents();
    // The player closed the window: the program lets go of it.
    void release();

    std::optional<ComApartment> apartment;
    ComPtr<CEventSink> eventSink;
    ComPtr<IWebBrowser2> browser;
    HWND browserWindow = nullptr;
    DWORD eventCookie = 0;
    HWND watcher = nullptr;
};

// Opens a page by its path with the shell, in whatever program the system opens web pages with.
// False when the shell could not, with its result in shellResult.
bool openInDefaultBrowser(const std::string& page, HWND owner, int& shellResult);
