#include "ui/ImportPhotosDialog_win.h"

#include <commctrl.h>
#include <htmlhelp.h>

#include "album/AvailablePhotos.h"
#include "framework/Gdi.h"
#include "framework/WaitCursor.h"
#include "res/resource.h"
#include "ui/HelpViewer_win.h"
#include "ui/ListView_win.h"
#include "ui/NeighborhoodBox_win.h"
#include "ui/PreviewPainter_win.h"

namespace {
const char HowToImportTopic[] = "::/Published/B_03_howto_import.html";
}  // namespace

CImportPhotosDialog::CImportPhotosDialog() : fw::CDialog(IDD_IMPORT_PHOTOS) {}

bool CImportPhotosDialog::onInitDialog() {
    fw::CDialog::onInitDialog();
    neighborhoodBox = item(IDC_IMPORT_NEIGHBORHOOD);
    availablePhotoList.attach(hwnd, IDC_IMPORT_AVAILABLE);
    availableList = availablePhotoList.handle();
    selectedList = item(IDC_IMPORT_SELECTED);
    previewFrame = item(IDC_IMPORT_PREVIEW_FRAME);
    setUpSingleColumnList(availableList, "Available Photos");
    setUpSingleColumnList(selectedList, "Selected Photos");
    if (showThumbnails)
        SendMessageA(availableList, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(thumbnails.get()));
    fillNeighborhoodBox(neighborhoodBox, gamePath, shownNeighborhood);
    fillAvailablePhotos();
    selectFirstAvailablePhoto();
    // With no photo to pick here, the next thing to do is to choose another neighborhood.
    if (listItemCount(availableList) == 0)
        SetFocus(neighborhoodBox);
    // Import starts disabled, not only from the first idle moment on.
    onIdleUpdate();
    // The focus has been given to the first photo, or to the neighborhood box.
    return false;
}

// The open family's own photos are left out in its own neighborhood; the list sorts the rest.
void CImportPhotosDialog::fillAvailablePhotos() {
    SendMessageA(availableList, LVM_DELETEALLITEMS, 0, 0);
    thumbnails.clear();
    OpenFamily openFamily{familyName, familyId, albumNeighborhood};
    for (const std::string& baseName : availablePhotos(gamePath, shownNeighborhood, openFamily))
        insertListItem(availableList, baseName, showThumbnails ? std::optional<LPARAM>(nextPhotoKey++) : std::nullopt);
    // An empty list paints its notice over the whole control.
    InvalidateRect(availableList, nullptr, TRUE);
}

void CImportPhotosDialog::selectFirstAvailablePhoto() {
    if (listItemCount(availableList) == 0)
        return;
    selectListItem(availableList, 0);
    SetFocus(availableList);
}

void CImportPhotosDialog::OnNeighborhoodChanged() {
    std::optional<int> chosen = chosenNeighborhood(neighborhoodBox);
    if (!chosen)
        return;
    shownNeighborhood = *chosen;
    fw::CWaitCursor wait;
    fillAvailablePhotos();
    selectFirstAvailablePhoto();
}

// A photo that has become selected is shown; a failed load shows an empty preview. Losing the
// selection keeps what the preview shows.
void CImportPhotosDialog::OnAvailablePhotoChanged(const NMLISTVIEW& change) {
    bool becameSelected = (change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED) &&
                          !(change.uOldState & LVIS_SELECTED);
    if (!becameSelected || change.iItem < 0)
        return;
    {
        fw::CWaitCursor wait;
        std::string baseName = listItemText(availableList, change.iItem);
        previewImage.load(availablePhotoFile(gamePath, shownNeighborhood, baseName));
    }
    invalidatePreviewFrame(previewFrame);
    UpdateWindow(hwnd);
}

// A photo is collected once: a second time only selects it again in Selected Photos.
void CImportPhotosDialog::collectAvailablePhoto(int item) {
    if (item < 0)
        return;
    std::string path = relativePhotoPath(shownNeighborhood, listItemText(availableList, item));
    int collected = findListItem(selectedList, path);
    if (collected < 0)
        collected = insertListItem(selectedList, path);
    if (collected >= 0)
        selectListItem(selectedList, collected);
}

// The next photo of the list takes the selection, so that Delete can go on removing.
void CImportPhotosDialog::dropSelectedPhoto(int item) {
    if (item < 0)
        return;
    SendMessageA(selectedList, LVM_DELETEITEM, WPARAM(item), 0);
    int left = listItemCount(selectedList);
    if (left > 0)
        selectListItem(selectedList, item < left ? item : left - 1);
}

void CImportPhotosDialog::supplyThumbnail(LVITEMA& item) {
    if (!(item.mask & LVIF_IMAGE) || !showThumbnails || item.iItem < 0)
        return;
    std::string photo = availablePhotoFile(gamePath, shownNeighborhood, listItemText(availableList, item.iItem));
    item.iImage = thumbnails.imageOf(std::uint64_t(item.lParam), [&] {
        return thumbnailOfPhoto(photo, thumbnails.boxWidth(), thumbnails.boxHeight());
    });
}

void CImportPhotosDialog::OnHowDoIImport() {
    std::string helpPath = helpFilePath() + HowToImportTopic;
    if (showHelp(helpPath, HH_DISPLAY_TOPIC))
        return;
    std::string text = "The program help file was either not found, or cannot be opened.\nThe expected path to this "
                       "file is:\n\n" +
                       helpPath;
    MessageBoxA(hwnd, text.c_str(), "Error Opening Help File", MB_OK | MB_ICONERROR);
}

void CImportPhotosDialog::onIdleUpdate() {
    HWND importButton = item(IDOK);
    BOOL anySelected = listItemCount(selectedList) > 0;
    if (IsWindowEnabled(importButton) != anySelected)
        EnableWindow(importButton, anySelected);
}

// Return in Available Photos collects the selected photo, as a double click does: the player is
// choosing photos there, not importing yet. Elsewhere it presses Import.
bool CImportPhotosDialog::preTranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN || message.hwnd != availableList)
        return false;
    collectAvailablePhoto(selectedListItem(availableList));
    return true;
}

// With nothing collected there is nothing to import, and the dialog stays open.
void CImportPhotosDialog::onOk() {
    int count = listItemCount(selectedList);
    if (count == 0)
        return;
    for (int index = 0; index < count; ++index)
        selectedPhotos.push_back(listItemText(selectedList, index));
    endDialog(IDOK);
}

bool CImportPhotosDialog::onControlCommand(int id, int code, HWND) {
    if (id == IDC_IMPORT_NEIGHBORHOOD && code == CBN_SELCHANGE) {
        OnNeighborhoodChanged();
        return true;
    }
    if (id == IDC_IMPORT_HOW_TO && code == BN_CLICKED) {
        OnHowDoIImport();
        return true;
    }
    return false;
}

bool CImportPhotosDialog::onNotify(NMHDR& header, LRESULT& result) {
    result = 0;
    switch (header.code) {
    case LVN_ITEMCHANGED:
        if (header.idFrom != IDC_IMPORT_AVAILABLE)
            return false;
        OnAvailablePhotoChanged(reinterpret_cast<const NMLISTVIEW&>(header));
        return true;
    case NM_DBLCLK:
        if (header.idFrom == IDC_IMPORT_AVAILABLE)
            collectAvailablePhoto(listItemAtMessagePos(availableList));
        else if (header.idFrom == IDC_IMPORT_SELECTED)
            dropSelectedPhoto(listItemAtMessagePos(selectedList));
        else
            return false;
        return true;
    // The image is at the same place in both forms of the notification.
    case LVN_GETDISPINFOA:
    case LVN_GETDISPINFOW:
        if (header.idFrom != IDC_IMPORT_AVAILABLE)
            return false;
        supplyThumbnail(reinterpret_cast<NMLVDISPINFOA&>(header).item);
        return true;
    case LVN_KEYDOWN:
        if (header.idFrom != IDC_IMPORT_SELECTED)
            return false;
        if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_DELETE)
            dropSelectedPhoto(selectedListItem(selectedList));
        return true;
    default:
        return false;
    }
}

INT_PTR CImportPhotosDialog::handleMessage(UINT message, WPARAM, LPARAM) {
    if (message != WM_PAINT)
        return FALSE;
    paintPreview();
    return TRUE;
}

void CImportPhotosDialog::paintPreview() {
    fw::PaintDC dc(hwnd);
    paintPreviewInFrame(dc.get(), previewFrame, previewImage);
}
