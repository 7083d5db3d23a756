#include "framework/FormView.h"

#include <algorithm>

#include "framework/Dpi.h"

namespace fw {

namespace {
// One step of the scroll bar's arrows and of the mouse wheel's notch, at 100 % display scaling.
constexpr int ScrollLine = 24;
}  // namespace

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

INT_PTR CFormView::handleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_SIZE:
        updateScrollBars();
        return FALSE;
    case WM_VSCROLL:
        scrollBy(SB_VERT, LOWORD(wParam), 0);
        return TRUE;
    case WM_HSCROLL:
        scrollBy(SB_HORZ, LOWORD(wParam), 0);
        return TRUE;
    case WM_MOUSEWHEEL:
        scrollBy(SB_VERT, -1, GET_WHEEL_DELTA_WPARAM(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

// A bar shows only where the form is larger than the view; one bar takes room the other may then
// need.
void CFormView::updateScrollBars() {
    if (!hwnd || templateSize.cx == 0)
        return;
    RECT bounds{};
    GetWindowRect(hwnd, &bounds);
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    bool vertical = templateSize.cy > height;
    bool horizontal = templateSize.cx > width - (vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    if (horizontal && !vertical)
        vertical = templateSize.cy > height - GetSystemMetrics(SM_CYHSCROLL);
    int shownWidth = width - (vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int shownHeight = height - (horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    const struct {
        int bar;
        bool needed;
        int content;
        int shown;
    } bars[] = {{SB_VERT, vertical, templateSize.cy, shownHeight}, {SB_HORZ, horizontal, templateSize.cx, shownWidth}};
    for (const auto& bar : bars) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = bar.needed ? bar.content - 1 : 0;
        info.nPage = bar.needed ? UINT(bar.shown) : 0;
        info.nPos = int(bar.bar == SB_VERT ? scrolled.y : scrolled.x);
        ShowScrollBar(hwnd, bar.bar, bar.needed);
        if (bar.needed)
            SetScrollInfo(hwnd, bar.bar, &info, TRUE);
    }
    // A view grown larger shows less of the form's end: the form comes back as far as it can.
    POINT limit{std::max(0, horizontal ? int(templateSize.cx - shownWidth) : 0),
                std::max(0, vertical ? int(templateSize.cy - shownHeight) : 0)};
    scrollTo({std::min(scrolled.x, limit.x), std::min(scrolled.y, limit.y)});
}

// code is the scroll bar's request (SB_LINEDOWN, SB_THUMBTRACK, ...), or -1 for a turn of the wheel.
void CFormView::scrollBy(int bar, int code, int wheelDelta) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(hwnd, bar, &info) || info.nPage == 0)
        return;
    int line = scaledToScreen(ScrollLine);
    int position = info.nPos;
    switch (code) {
    case -1: position -= wheelDelta * line / WHEEL_DELTA; break;
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= int(info.nPage); break;
    case SB_PAGEDOWN: position += int(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    position = std::clamp(position, 0, std::max(0, info.nMax - int(info.nPage) + 1));
    SetScrollPos(hwnd, bar, position, TRUE);
    scrollTo(bar == SB_VERT ? POINT{scrolled.x, position} : POINT{position, scrolled.y});
}

// Every control moves with the form, the ones out of sight too.
void CFormView::scrollTo(POINT position) {
    int dx = scrolled.x - position.x;
    int dy = scrolled.y - position.y;
    if (dx == 0 && dy == 0)
        return;
    scrolled = position;
    ScrollWindow(hwnd, dx, dy, nullptr, nullptr);
    UpdateWindow(hwnd);
}

}  // namespace fw
