#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/Dialog.h"
#include "ui/NoItemsListCtrl_win.h"
#include "ui/PreviewImage.h"
#include "ui/ThumbnailImages_win.h"

// Import Photos (dialog 135): the user collects photos of other families, from any neighborhood,
// in the Selected Photos list, with the mouse (double clicks) or the keyboard (Return adds the
// photo selected in Available Photos, Delete takes one out of Selected Photos). The caller sets the open album's family, the game folder and its
// neighborhood (shown first); on IDOK selectedPhotos holds one path per chosen photo, relative to
// the game folder and without extension, in the list's sorted order. The dialog copies nothing.
class CImportPhotosDialog : public fw::CDialog {
public:
    CImportPhotosDialog();

    std::string familyName;
    std::string familyId;
    std::string gamePath;
    std::vector<std::string> selectedPhotos;
    int shownNeighborhood = 1;
    int albumNeighborhood = 1;
    // Available Photos shows each photo's thumbnail beside its name, as the album list does.
    bool showThumbnails = false;

protected:
    bool onInitDialog() override;
    void onOk() override;
    bool onControlCommand(int id, int code, HWND control) override;
    bool onNotify(NMHDR& header, LRESULT& result) override;
    void onIdleUpdate() override;
    bool preTranslateMessage(const MSG& message) override;
    INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void fillAvailablePhotos();
    void selectFirstAvailablePhoto();
    void OnNeighborhoodChanged();
    void OnAvailablePhotoChanged(const NMLISTVIEW& change);
    // Adds an item of Available Photos to Selected Photos (double click, Return), and takes one
    // out of Selected Photos again (double click, Delete). Nothing for item -1.
    void collectAvailablePhoto(int item);
    void dropSelectedPhoto(int item);
    void OnHowDoIImport();
    // LVN_GETDISPINFO of Available Photos: the thumbnail of an item about to be shown.
    void supplyThumbnail(LVITEMA& item);
    void paintPreview();

    HWND neighborhoodBox = nullptr;  // 1000
    CNoItemsListCtrl availablePhotoList;  // 1002, says when it is empty
    HWND availableList = nullptr;
    HWND selectedList = nullptr;     // 1005
    HWND previewFrame = nullptr;     // 1003
    PreviewImage previewImage;
    CThumbnailImages thumbnails;
    // The key of the next photo listed: thumbnails are kept by it for as long as the list shows
    // the neighborhood.
    LPARAM nextPhotoKey = 1;
};
