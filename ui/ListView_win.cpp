/*
 * Wraps list-view messages, sent with the ANSI calls, in helpers that work on item indices and
 * keep no state of their own. Lookup by text and selection build on listItemText and
 * selectListItem, so callers never fill an LVITEM themselves.
 */
#include "ui/ListView_win.h"

#include <commctrl.h>

#include <vector>

void setUpSingleColumnList(HWND list, const char* heading) {
    RECT client{};
    GetClientRect(list, &client);
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_CENTER;
    // Leaves room for a vertical scroll bar: a 200-pixel client with a 17-pixel scroll bar gives a
    // 183-pixel column.
    column.cx = client.right - GetSystemMetrics(SM_CXVSCROLL);
    column.pszText = const_cast<char*>(heading);
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

int listItemCount(HWND list) { return int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

int insertListItem(HWND list, const std::string& text, std::optional<LPARAM> imageKey) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    // Asking for the position after the last item appends the item.
    item.iItem = listItemCount(list);
    item.pszText = const_cast<char*>(text.c_str());
    if (imageKey) {
        item.mask |= LVIF_IMAGE | LVIF_PARAM;
        item.iImage = I_IMAGECALLBACK;
        item.lParam = *imageKey;
    }
    return int(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

std::string listItemText(HWND list, int index) {
    // LVM_GETITEMTEXT gives back the number of characters it copied; a full buffer may have cut
    // the text, so it is asked again with a larger one.
    std::vector<char> buffer(256);
    for (;;) {
        LVITEMA item{};
        item.iSubItem = 0;
        item.pszText = buffer.data();
        item.cchTextMax = int(buffer.size());
        auto copied = std::size_t(SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(index), reinterpret_cast<LPARAM>(&item)));
        // A copy that leaves at least one spare character is whole: with 256 characters, 254
        // copied is returned, while 255 may be cut, so the buffer doubles to 512 and the text is
        // asked again.
        if (copied + 1 < buffer.size())
            return std::string(buffer.data(), copied);
        buffer.resize(buffer.size() * 2);
    }
}

int findListItem(HWND list, const std::string& text) {
    int count = listItemCount(list);
    for (int index = 0; index < count; ++index)
        if (listItemText(list, index) == text)
            return index;
    return -1;
}

void selectListItem(HWND list, int index) {
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    // Setting the focus state as well lets arrow keys go on from this item.
    SendMessageA(list, LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(&state));
    SendMessageA(list, LVM_ENSUREVISIBLE, WPARAM(index), FALSE);
}

// Starting from -1 searches from the first item, giving the lowest selected index.
int selectedListItem(HWND list) { return int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); }

int listItemAtMessagePos(HWND list) {
    DWORD position = GetMessagePos();
    LVHITTESTINFO hit{};
    // The coordinates are signed: on a monitor left of or above the primary one they are negative.
    hit.pt = {short(LOWORD(position)), short(HIWORD(position))};
    ScreenToClient(list, &hit.pt);
    int index = int(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // The flag test turns a hit beside an item's icon or label into -1.
    return index >= 0 && (hit.flags & LVHT_ONITEM) ? index : -1;
}
