#include "framework/FormView.h"

namespace fw {

bool CFormView::create(HWND parent, int id) {
    onPreCreate();
    if (!createFromTemplate(parent))
        return false;
    SetWindowLongPtrA(hwnd, GWLP_ID, id);
    ShowWindow(hwnd, SW_SHOWNA);
    RECT bounds{};
    GetWindowRect(hwnd, &bounds);
    templateSize = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    return true;
}

bool CFormView::preTranslateMessage(MSG& message) {
    if (!hwnd || (message.hwnd != hwnd && !IsChild(hwnd, message.hwnd)))
        return false;
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && preTranslateKey(message))
        return true;
    return IsDialogMessageA(hwnd, &message) != FALSE;
}

void CFormView::saveFocus() {
    HWND focus = GetFocus();
    if (focus && IsChild(hwnd, focus))
        focusedControl = focus;
}

// A control that has been disabled meanwhile (the caption box without a selected photo) can't
// take the focus: the first control that can does.
void CFormView::restoreFocus() {
    if (focusedControl && IsWindow(focusedControl) && IsChild(hwnd, focusedControl) &&
        IsWindowEnabled(focusedControl) && IsWindowVisible(focusedControl))
        SetFocus(focusedControl);
    else if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE))
        SetFocus(first);
}

}  // namespace fw
