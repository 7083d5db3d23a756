#include "web/BrowserSession_win.h"

#include <shellapi.h>

#include "web/BrowserAutomation_win.h"

namespace {
constexpr UINT_PTR BrowserWatchTimer = 0x5657;
// Twice a second.
constexpr UINT BrowserWatchInterval = 500;
}  // namespace

void BrowserSession::start() {
    eventSink = ComPtr<CEventSink>(CEventSink::create([this] { release(); }));
    apartment.emplace(systemComApartmentCalls());
}

// The sink is told first, so that a late event from the browser finds nobody to call.
void BrowserSession::shutdown() {
    close();
    if (eventSink) {
        eventSink->detach();
        eventSink.reset();
    }
    apartment.reset();
}

bool BrowserSession::open(const std::string& url, HWND timerWindow) {
    // Without our own single-threaded apartment the browser's events would come on other threads.
    if (apartment && apartment->entered())
        browser = createBrowser();
    if (!browser)
        return false;
    eventCookie = eventSink ? connectEventSink(*browser, *eventSink) : 0;
    browserWindow = browserFrameWindow(*browser);
    placeOnWorkArea(*browser, browserWindow);
    navigateTo(*browser, url);
    watcher = timerWindow;
    SetTimer(watcher, BrowserWatchTimer, BrowserWatchInterval, nullptr);
    return true;
}

// The sink is disconnected first, so that the window's own "OnQuit" does not come back into this.
void BrowserSession::close() {
    disconnectEvents();
    if (browser)
        quitBrowser(*browser, browserWindow);
    release();
}

bool BrowserSession::onTimer(UINT_PTR timer) {
    if (timer != BrowserWatchTimer)
        return false;
    if (browser && !browserWindowShowing(browserWindow))
        release();
    return true;
}

void BrowserSession::disconnectEvents() {
    if (eventCookie != 0 && browser) {
        disconnectEventSink(*browser, eventCookie);
        eventCookie = 0;
    }
}

void BrowserSession::release() {
    disconnectEvents();
    browser.reset();
    browserWindow = nullptr;
    if (watcher) {
        KillTimer(watcher, BrowserWatchTimer);
        watcher = nullptr;
    }
}

bool openInDefaultBrowser(const std::string& page, HWND owner, int& shellResult) {
    SHELLEXECUTEINFOA request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_FLAG_NO_UI;
    request.hwnd = owner;
    request.lpVerb = "open";
    request.lpFile = page.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExA(&request))
        return true;
    shellResult = int(reinterpret_cast<INT_PTR>(request.hInstApp));
    return false;
}
