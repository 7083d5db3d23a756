#include "ui/AlbumList_win.h"

#include <windowsx.h>

#include "album/PhotoOrdering.h"
#include "framework/Dpi.h"
#include "res/resource.h"
#include "ui/ListView_win.h"

namespace {
// Where the pointer holds the drag image.
constexpr int HotSpot = 10;
}  // namespace

CAlbumList::CAlbumList(AlbumRows& albumRows, AlbumListEvents& listEvents) : rows(albumRows), events(listEvents) {
    rows.setObserver(this);
}

CAlbumList::~CAlbumList() { rows.setObserver(nullptr); }

// The list is created with LVS_SHAREIMAGELISTS: the flag images stay this object's.
void CAlbumList::attach(HWND parent, int id) {
    form = parent;
    list = GetDlgItem(parent, id);
    setUpSingleColumnList(list, "Photos");
    int iconSize = fw::scaledToScreen(16);
    if (rowImages.create(iconSize, iconSize, ILC_COLOR4 | ILC_MASK, 2, 2)) {
        rowImages.addIcon(IDI_ROW_FLAGGED);
        rowImages.addIcon(IDI_ROW_KEPT);
        SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rowImages.get()));
    }
}

int CAlbumList::selectedRow() const { return list ? selectedListItem(list) : -1; }

void CAlbumList::selectRow(int index) {
    int previous = selectedRow();
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    if (previous >= 0 && previous != index)
        SendMessageA(list, LVM_SETITEMSTATE, WPARAM(previous), reinterpret_cast<LPARAM>(&state));
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(&state));
    SendMessageA(list, LVM_ENSUREVISIBLE, WPARAM(index), FALSE);
}

// The caption typed for the selected photo is stored before anything moves: the moves exchange row
// contents before the selection follows the photo, and a commit in between would give the text to
// whichever photo passed through the selected row.
void CAlbumList::moveSelectedRow(int (*move)(AlbumRows& rows, int selected)) {
    events.selectionChanging();
    reordering = 1;
    int landed = move(rows, selectedRow());
    if (landed >= 0)
        selectRow(landed);
    reordering = 0;
}

// With thumbnails the list asks for a row's image when it shows the row (LVN_GETDISPINFO), and the
// flag is an overlay on it.
void CAlbumList::showRow(int index, bool inserting) {
    LVITEMA listItem{};
    listItem.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
    listItem.iItem = index;
    listItem.pszText = const_cast<char*>(rows.text(index).c_str());
    listItem.stateMask = LVIS_OVERLAYMASK;
    if (withThumbnails) {
        listItem.iImage = I_IMAGECALLBACK;
        listItem.state = rows.row(index).flagged() ? INDEXTOOVERLAYMASK(CThumbnailImages::FlagOverlay) : 0;
    } else {
        listItem.iImage = rows.image(index);
    }
    SendMessageA(list, inserting ? LVM_INSERTITEMA : LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&listItem));
}

void CAlbumList::showAllRows() {
    for (int index = 0; index < rows.count(); ++index)
        showRow(index, false);
}

// The rows grow to the thumbnails' height (or shrink back) with the image list they show.
void CAlbumList::showThumbnails(bool shown) {
    if (!list || shown == withThumbnails)
        return;
    HIMAGELIST images = shown ? thumbnails.get() : rowImages.get();
    if (shown && !images)
        return;
    withThumbnails = shown;
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    showAllRows();
    int selected = selectedRow();
    if (selected >= 0)
        SendMessageA(list, LVM_ENSUREVISIBLE, WPARAM(selected), FALSE);
    InvalidateRect(list, nullptr, TRUE);
}

ThumbnailCounts CAlbumList::forgetThumbnails() {
    ThumbnailCounts made = thumbnails.counts();
    thumbnails.clear();
    thumbnails.resetCounts();
    return made;
}

void CAlbumList::supplyImage(LVITEMA& item) {
    if (!(item.mask & LVIF_IMAGE) || !withThumbnails || item.iItem < 0 || item.iItem >= rows.count())
        return;
    const int row = item.iItem;
    item.iImage = thumbnails.imageOf(rows.entry(row)->id(), [&] {
        return events.thumbnailOfRow(row, thumbnails.boxWidth(), thumbnails.boxHeight());
    });
}

void CAlbumList::rowsReset() {
    if (!list)
        return;
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (int index = 0; index < rows.count(); ++index)
        showRow(index, true);
}

void CAlbumList::rowInserted(int index) {
    if (list)
        showRow(index, true);
}

void CAlbumList::rowRemoved(int index) {
    if (list)
        SendMessageA(list, LVM_DELETEITEM, WPARAM(index), 0);
}

void CAlbumList::rowChanged(int index) {
    if (list)
        showRow(index, false);
}

void CAlbumList::bulkChangeBegins() {
    if (bulkChanges++ == 0 && list)
        SendMessageA(list, WM_SETREDRAW, FALSE, 0);
}

void CAlbumList::bulkChangeEnds() {
    if (bulkChanges == 0 || --bulkChanges > 0 || !list)
        return;
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Index -1 sets or clears the drop highlight of every row.
void CAlbumList::setDropHighlight(int index, bool on) {
    if (!list || rows.empty())
        return;
    LVITEMA state{};
    state.stateMask = LVIS_DROPHILITED;
    state.state = on ? LVIS_DROPHILITED : 0;
    SendMessageA(list, LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(&state));
    if (index < 0)
        SendMessageA(list, LVM_REDRAWITEMS, 0, rows.count() - 1);
    else
        SendMessageA(list, LVM_REDRAWITEMS, WPARAM(index), index);
}

bool CAlbumList::onNotify(NMHDR& header, LRESULT& result) {
    if (!list || header.hwndFrom != list)
        return false;
    switch (header.code) {
    case LVN_ITEMCHANGING:
        // The row selected now is the photo the caption box shows; the change is always allowed.
        events.selectionChanging();
        result = FALSE;
        return true;
    case LVN_ITEMCHANGED:
        if (!dragging && !reordering)
            events.selectionChanged();
        return true;
    case LVN_KEYDOWN:
        if (reinterpret_cast<NMLVKEYDOWN&>(header).wVKey == VK_DELETE)
            events.deletePressed();
        result = 0;
        return true;
    case LVN_BEGINDRAG:
        beginRowDrag(reinterpret_cast<NMLISTVIEW&>(header));
        return true;
    // The image is at the same place in both forms of the notification.
    case LVN_GETDISPINFOA:
    case LVN_GETDISPINFOW:
        supplyImage(reinterpret_cast<NMLVDISPINFOA&>(header).item);
        return true;
    default:
        return false;
    }
}

bool CAlbumList::handleMessage(UINT message, WPARAM, LPARAM lParam) {
    if (!dragging)
        return false;
    POINT pointer{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_MOUSEMOVE:
        continueRowDrag(pointer);
        break;
    case WM_LBUTTONUP:
        dropDraggedRow(pointer);
        break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != form)
            endRowDrag();
        break;
    }
    // The form's own handling of these messages goes on as well.
    return false;
}

// The view holds the mouse capture from the list's begin-drag notification to the button release;
// the drag image follows the pointer over the whole screen.
void CAlbumList::beginRowDrag(const NMLISTVIEW& notification) {
    if (notification.iItem < 0 || notification.iItem >= rows.count() || !events.mayDragRows())
        return;
    // The typed caption belongs to the photo it was typed for, wherever that photo goes.
    events.selectionChanging();
    dragSourceIndex = notification.iItem;
    draggedPhoto = rows.entry(dragSourceIndex)->id();
    POINT origin{HotSpot, HotSpot};
    dragImage.attach(reinterpret_cast<HIMAGELIST>(
        SendMessageA(list, LVM_CREATEDRAGIMAGE, WPARAM(dragSourceIndex), reinterpret_cast<LPARAM>(&origin))));
    ImageList_BeginDrag(dragImage.get(), 0, HotSpot, HotSpot);
    // The notification's point is in the list's coordinates; the image is drawn on the desktop.
    POINT screen = notification.ptAction;
    ClientToScreen(list, &screen);
    ImageList_DragEnter(GetDesktopWindow(), screen.x, screen.y);

    dragging = 1;
    dropTargetIndex = -1;
    lastWindowUnderPointer = list;
    SetCapture(form);
}

void CAlbumList::continueRowDrag(POINT client) {
    POINT screen = client;
    ClientToScreen(form, &screen);
    ImageList_DragMove(screen.x, screen.y);
    ImageList_DragShowNolock(FALSE);

    HWND under = WindowFromPoint(screen);
    if (under != lastWindowUnderPointer && lastWindowUnderPointer == list) {
        clearDropHighlight();
        UpdateWindow(list);
    }
    lastWindowUnderPointer = under;

    if (under == list) {
        setDropHighlight(dropTargetIndex, false);
        LVHITTESTINFO hit{};
        hit.pt = screen;
        ScreenToClient(list, &hit.pt);
        dropTargetIndex = int(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));

        // Resting on the first or last visible row scrolls the list by one row.
        int top = int(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
        int last = top + int(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0)) - 1;
        if (dropTargetIndex == top && top != 0) {
            SendMessageA(list, LVM_ENSUREVISIBLE, WPARAM(top - 1), FALSE);
            UpdateWindow(list);
        } else if (dropTargetIndex == last && last != rows.count() - 1) {
            SendMessageA(list, LVM_ENSUREVISIBLE, WPARAM(last + 1), FALSE);
            UpdateWindow(list);
        }
        // Below the last row every row lights up: the photo would go to the end.
        setDropHighlight(dropTargetIndex, true);
        UpdateWindow(list);
    }
    ImageList_DragShowNolock(TRUE);
}

// The photo that moves is the one the drag began with, found by its id: its row may have changed
// since, and the row it had may hold another photo now.
void CAlbumList::dropDraggedRow(POINT client) {
    int target = dropTargetIndex;
    endRowDrag();
    POINT screen = client;
    ClientToScreen(form, &screen);
    if (WindowFromPoint(screen) != list)
        return;
    int source = rows.indexOf(draggedPhoto);
    if (source != dragSourceIndex || target >= rows.count())
        return;
    int landed = dropRow(rows, source, target);
    if (landed < 0)
        return;
    selectRow(landed);
    events.rowDropped(landed);
}

void CAlbumList::cancelDrag() {
    if (dragging)
        endRowDrag();
}

// Ends the drag without moving anything: the button came up, another window took the mouse, or
// the player pressed Esc. The highlight goes too, so that no row stays lit after the drag.
void CAlbumList::endRowDrag() {
    dragging = 0;
    // Releasing the capture reports the change back to the form; dragging is already 0 then.
    if (GetCapture() == form)
        ReleaseCapture();
    ImageList_DragLeave(GetDesktopWindow());
    ImageList_EndDrag();
    dragImage.reset();
    clearDropHighlight();
    UpdateWindow(list);
}

void CAlbumList::clearDropHighlight() {
    setDropHighlight(dropTargetIndex, false);
    dropTargetIndex = -1;
}
