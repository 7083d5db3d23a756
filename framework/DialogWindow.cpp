/*
 * Creates template windows with the object as the creation parameter and stores that pointer in
 * DWLP_USER at WM_INITDIALOG. Every later message then goes to dispatch, which calls the virtual
 * handlers and passes the rest to handleMessage. Results of handled notifications and cursor
 * messages travel through DWLP_MSGRESULT, because a dialog procedure's return value only says
 * whether it handled the message.
 */
#include "framework/DialogWindow.h"

#include "framework/DataExchange.h"
#include "framework/MessageGuard.h"
#include "framework/WaitCursor.h"

namespace fw {

bool CDialogWindow::createFromTemplate(HWND parent) {
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(dialogTemplate), parent, dialogProc,
                              reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialogWindow::updateData(bool saving) {
    DataExchange exchange(hwnd, saving);
    exchangeData(exchange);
}

INT_PTR CDialogWindow::handleMessage(UINT, WPARAM, LPARAM) { return FALSE; }

INT_PTR CDialogWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // The wait depth is recorded at opening so that the cursor handling can tell waits begun
        // after the dialog opened from those already running.
        waitsBeforeOpening = waitDepth();
        return onInitDialog() ? TRUE : FALSE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (onControlCommand(id, HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return TRUE;
        // A control handler that returns true keeps IDOK and IDCANCEL away from onOk and onCancel.
        if (id == IDOK) {
            onOk();
            return TRUE;
        }
        if (id == IDCANCEL) {
            onCancel();
            return TRUE;
        }
        break;
    }
    case WM_NOTIFY: {
        LRESULT notifyResult = 0;
        if (onNotify(*reinterpret_cast<NMHDR*>(lParam), notifyResult)) {
            SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, notifyResult);
            return TRUE;
        }
        break;
    }
    case WM_SETCURSOR:
        if (restoreWaitCursor(waitsBeforeOpening)) {
            SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        onDestroy();
        break;
    case WM_NCDESTROY:
        // From here on the object's handle is null, whoever destroyed the window.
        hwnd = nullptr;
        return FALSE;
    }
    return handleMessage(message, wParam, lParam);
}

INT_PTR CALLBACK CDialogWindow::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        reinterpret_cast<CDialogWindow*>(lParam)->hwnd = window;
    }
    // Messages that arrive before WM_INITDIALOG find no pointer yet and return FALSE, leaving them
    // to the default dialog handling.
    auto* owner = reinterpret_cast<CDialogWindow*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!owner)
        return FALSE;
    return guardMessage([&] { return owner->dispatch(message, wParam, lParam); }, INT_PTR(FALSE));
}

}  // namespace fw
