#pragma once
#include <windows.h>
#include <commctrl.h>

namespace fw {

// Owns an image list unless a control has been given it for keeps.
class ImageList {
public:
    ImageList() = default;
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;
    ~ImageList() { reset(); }

    bool create(int width, int height, UINT flags, int initial, int grow);
    // Adds a bitmap resource of the program, a strip of square images as tall as the bitmap, with
    // the given colour as transparent. Images of another size than the list's are scaled to it
    // (nearest pixel, so that the transparent colour stays exact).
    bool addMaskedBitmap(int bitmapId, COLORREF mask);
    // Adds an icon resource of the program at the list's image size.
    bool addIcon(int iconId);
    HIMAGELIST get() const { return list; }
    // Takes over an image list made elsewhere (a list control's drag image).
    void attach(HIMAGELIST made);
    void reset();

private:
    HIMAGELIST list = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
};

}  // namespace fw
