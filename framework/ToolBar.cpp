/*
 * Builds a flat, top-docked toolbar control from a toolbar resource whose words list command
 * identifiers, with zero marking a separator. create() must come first: it makes the control
 * window, turns each nonzero command into a button with the next image index, and records those
 * commands. setImages() later attaches normal and hot image lists sized for the display scaling.
 * enableButton() and height() then work on the created window.
 */
#include "framework/ToolBar.h"

#include "framework/Dpi.h"
#include "framework/FrameworkIds.h"

namespace fw {

namespace {

// The images of the bitmaps, square, at 100 % display scaling; larger scalings stretch them.
constexpr int ImageSize = 16;

// The layout of a toolbar resource: version, button size, and the commands, 0 for a separator.
bool loadLayout(int resourceId, std::vector<int>& items) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(ToolBarResourceType));
    if (!found)
        return false;
    HGLOBAL loaded = LoadResource(module, found);
    const auto* words = static_cast<const WORD*>(LockResource(loaded));
    DWORD size = SizeofResource(module, found);
    // The header is four words: the first must be 1 and the fourth gives the item count, so a
    // resource shorter than the header is refused before it is read.
    if (!words || size < 4 * sizeof(WORD) || words[0] != 1)
        return false;
    WORD count = words[3];
    // Checks that all count items fit after the header; for example, a count of 5 needs at least
    // (4 + 5) * 2 = 18 bytes.
    if (size < (4u + count) * sizeof(WORD))
        return false;
    items.assign(words + 4, words + 4 + count);
    return true;
}

}  // namespace

bool CToolBar::create(HWND parent, int resourceId) {
    std::vector<int> items;
    if (!loadLayout(resourceId, items))
        return false;
    hwnd = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr,
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP |
                               CCS_NODIVIDER,
                           0, 0, 0, 0, parent, reinterpret_cast<HMENU>(INT_PTR(ToolBarId)),
                           GetModuleHandleA(nullptr), nullptr);
    if (!hwnd)
        return false;
    // The control needs the TBBUTTON size before any buttons are added.
    SendMessageA(hwnd, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (int command : items) {
        TBBUTTON button{};
        if (command == 0) {
            button.fsStyle = BTNS_SEP;
        } else {
            // Images are numbered only across real buttons, so separators take no strip position:
            // items 10, 0, 11 give images 0 and 1.
            button.iBitmap = image++;
            button.idCommand = command;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = BTNS_BUTTON;
            buttonCommands.push_back(command);
        }
        buttons.push_back(button);
    }
    // Sets the unscaled size here; setImages() replaces it with the scaled one.
    SendMessageA(hwnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(ImageSize, ImageSize));
    SendMessageA(hwnd, TB_ADDBUTTONSA, WPARAM(buttons.size()), reinterpret_cast<LPARAM>(buttons.data()));
    SendMessageA(hwnd, TB_AUTOSIZE, 0, 0);
    return true;
}

bool CToolBar::setImages(int normalBitmapId, int hotBitmapId, COLORREF mask) {
    const UINT flags = ILC_COLOR16 | ILC_MASK;
    const int size = scaledToScreen(ImageSize);
    if (!normalImages.create(size, size, flags, 8, 4) || !normalImages.addMaskedBitmap(normalBitmapId, mask) ||
        !hotImages.create(size, size, flags, 8, 4) || !hotImages.addMaskedBitmap(hotBitmapId, mask))
        return false;
    SendMessageA(hwnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(size, size));
    SendMessageA(hwnd, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(normalImages.get()));
    SendMessageA(hwnd, TB_SETHOTIMAGELIST, 0, reinterpret_cast<LPARAM>(hotImages.get()));
    SendMessageA(hwnd, TB_AUTOSIZE, 0, 0);
    return true;
}

void CToolBar::enableButton(int command, bool enabled) {
    // The state is queried first so that TB_ENABLEBUTTON is sent only when the state changes.
    bool isEnabled = SendMessageA(hwnd, TB_ISBUTTONENABLED, WPARAM(command), 0) != 0;
    if (isEnabled != enabled)
        SendMessageA(hwnd, TB_ENABLEBUTTON, WPARAM(command), MAKELPARAM(enabled ? TRUE : FALSE, 0));
}

int CToolBar::height() const {
    RECT bounds{};
    GetWindowRect(hwnd, &bounds);
    return bounds.bottom - bounds.top;
}

}  // namespace fw
