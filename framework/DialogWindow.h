#pragma once
#include <windows.h>

#include "framework/Wnd.h"

namespace fw {

class DataExchange;

// A window made from a dialog template of the program: the main form and the modal dialogs. It
// routes the template's messages to the handlers below, exchanges members with controls, and
// keeps the hourglass up only while a long operation runs that began after it opened: a dialog
// that asks the player something in the middle of an update is waiting for them, not busy.
class CDialogWindow : public CWnd {
public:
    explicit CDialogWindow(int templateId) : dialogTemplate(templateId) {}

    // Exchanges the members with the controls; saving copies the controls into the members.
    void updateData(bool saving);

protected:
    // Creates the window from the template inside or over parent; false when it can't.
    bool createFromTemplate(HWND parent);

    // WM_INITDIALOG. Returns true to let the system set the focus.
    virtual bool onInitDialog() { return true; }
    // Enter and Escape (or the buttons IDOK and IDCANCEL).
    virtual void onOk() {}
    virtual void onCancel() {}
    // Commands of the template's controls. True when handled.
    virtual bool onControlCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    // Notifications of common controls. True when handled, with the result to return.
    virtual bool onNotify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    // The table of member-control pairs.
    virtual void exchangeData(DataExchange& /*exchange*/) {}
    // The window is being destroyed.
    virtual void onDestroy() {}
    // All other messages; the default does nothing (returns FALSE).
    virtual INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    int dialogTemplate;
    // The waits that were under way when the window opened.
    int waitsBeforeOpening = 0;
};

}  // namespace fw
