#include "ui/OpenAlbumDlg_win.h"

#include <commctrl.h>

#include <optional>
#include <utility>

#include "album/FamilyRows.h"
#include "album/GameLocations.h"
#include "album/NeighborhoodFile.h"
#include "framework/WaitCursor.h"
#include "res/resource.h"
#include "ui/NeighborhoodBox_win.h"

namespace {

void insertColumn(HWND list, int index, const char* heading, int format, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<char*>(heading);
    column.iSubItem = index;
    SendMessageA(list, LVM_INSERTCOLUMNA, WPARAM(index), reinterpret_cast<LPARAM>(&column));
}

void setCellText(HWND list, int row, int column, const std::string& text) {
    LVITEMA cell{};
    cell.iSubItem = column;
    cell.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, WPARAM(row), reinterpret_cast<LPARAM>(&cell));
}

void appendRow(HWND list, const FamilyRow& family) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<char*>(family.name.c_str());
    int row = int(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0)
        return;
    setCellText(list, row, 1, family.lot);
    setCellText(list, row, 2, family.id);
}
}  // namespace

COpenAlbumDlg::COpenAlbumDlg() : fw::CDialog(IDD_OPEN_ALBUM) {}

bool COpenAlbumDlg::onInitDialog() {
    fw::CDialog::onInitDialog();
    neighborhoodBox = item(IDC_OPEN_NEIGHBORHOOD);
    familyList.attach(hwnd, IDC_OPEN_FAMILIES);
    setUpFamilyList();
    SetDlgItemTextA(hwnd, IDC_OPEN_GAME_FOLDER, ("Game folder: " + gamePath).c_str());
    fillNeighborhoodBox(neighborhoodBox, gamePath, neighborhoodNumber);
    refreshFamilyRows();
    return true;
}

// Name, lot and ID share the list's width six to two to two; the ID takes what division leaves.
void COpenAlbumDlg::setUpFamilyList() {
    HWND list = familyList.handle();
    RECT client{};
    GetClientRect(list, &client);
    int width = client.right;
    int tenth = width / 10;
    insertColumn(list, 0, "Family Name", LVCFMT_LEFT, 6 * tenth);
    insertColumn(list, 1, "Lot", LVCFMT_CENTER, 2 * tenth);
    insertColumn(list, 2, "ID", LVCFMT_CENTER, width - 8 * tenth);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
}

// The families with photos in the neighborhood's album folder, completed from its neighborhood
// file and sorted; when that file can't be read, their lot and ID show "?" and the user is told.
void COpenAlbumDlg::refreshFamilyRows() {
    HWND list = familyList.handle();
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    NeighborhoodFamilies found = familyRowsOfNeighborhood(gamePath, neighborhoodNumber);
    families = std::move(found.rows);
    if (found.dataReadingError)
        MessageBoxA(hwnd, DataReadingErrorText, DataReadingErrorTitle, MB_OK | MB_ICONERROR);
    for (const FamilyRow& family : families)
        appendRow(list, family);
    // The empty-list text and the rows may overlap: the whole list is painted afresh.
    InvalidateRect(list, nullptr, TRUE);
}

void COpenAlbumDlg::OnNeighborhoodChanged() {
    std::optional<int> chosen = chosenNeighborhood(neighborhoodBox);
    if (!chosen)
        return;
    neighborhoodNumber = *chosen;
    fw::CWaitCursor wait;
    refreshFamilyRows();
}

const FamilyRow* COpenAlbumDlg::selectedFamily() const {
    int row = int(SendMessageA(familyList.handle(), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    if (row < 0 || row >= int(families.size()))
        return nullptr;
    return &families[std::size_t(row)];
}

bool COpenAlbumDlg::canOpenSelection() const {
    const FamilyRow* family = selectedFamily();
    return family && canOpenFamilyRow(*family);
}

void COpenAlbumDlg::onIdleUpdate() {
    HWND openButton = item(IDOK);
    bool enable = canOpenSelection();
    if ((IsWindowEnabled(openButton) != FALSE) != enable)
        EnableWindow(openButton, enable);
}

// Only a family whose lot and ID were read can be opened; Enter or a stray OK on any other row
// leaves the dialog open, as the disabled Open button does.
void COpenAlbumDlg::onOk() {
    if (!canOpenSelection())
        return;
    const FamilyRow& family = *selectedFamily();
    familyName = family.name;
    familyLot = family.lot;
    familyId = family.id;
    fw::CDialog::onOk();
}

bool COpenAlbumDlg::onControlCommand(int id, int code, HWND) {
    if (id == IDC_OPEN_NEIGHBORHOOD && code == CBN_SELCHANGE) {
        OnNeighborhoodChanged();
        return true;
    }
    return false;
}

bool COpenAlbumDlg::onNotify(NMHDR& header, LRESULT& result) {
    if (header.idFrom == IDC_OPEN_FAMILIES && header.code == NM_DBLCLK) {
        if (canOpenSelection())
            onOk();
        result = 0;
        return true;
    }
    return false;
}
