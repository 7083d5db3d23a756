#include "ui/CaptionBox_win.h"

#include "framework/Text.h"

void CCaptionBox::attach(HWND form, int id) { box = GetDlgItem(form, id); }

// Setting a multi-line edit box's text sends no change notification: only the player's typing
// marks the album changed.
void CCaptionBox::show(const std::string& caption) {
    if (!box)
        return;
    SetWindowTextA(box, caption.c_str());
    SendMessageA(box, EM_SETMODIFY, FALSE, 0);
}

std::optional<std::string> CCaptionBox::takeTypedText() {
    if (!box || !SendMessageA(box, EM_GETMODIFY, 0, 0))
        return std::nullopt;
    SendMessageA(box, EM_SETMODIFY, FALSE, 0);
    return fw::windowText(box);
}

void CCaptionBox::enable(bool enabled) {
    if (box && (IsWindowEnabled(box) != FALSE) != enabled)
        EnableWindow(box, enabled);
}
