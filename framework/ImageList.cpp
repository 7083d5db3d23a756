/*
 * Wraps a common-controls image list: create fixes the image size, then bitmap strips and icons
 * are added at that size, a bitmap of another height being first stretched into a
 * screen-compatible copy. Both create and attach destroy any list held before, and the destructor
 * destroys the last one.
 */
#include "framework/ImageList.h"

#include "framework/Gdi.h"

namespace fw {

namespace {

// A copy of a strip of square images with each image stretched to size by size.
HBITMAP stretchedStrip(HBITMAP strip, int size) {
    BITMAP description{};
    if (!GetObjectA(strip, sizeof description, &description) || description.bmHeight <= 0)
        return nullptr;
    // Image count of a strip of squares: a 96 by 16 bitmap holds 6.
    int images = description.bmWidth / description.bmHeight;
    WindowDC screen(nullptr);
    HDC from = CreateCompatibleDC(screen.get());
    HDC to = CreateCompatibleDC(screen.get());
    HBITMAP stretched = CreateCompatibleBitmap(screen.get(), images * size, size);
    if (from && to && stretched) {
        // Both selections end with this block, before the contexts are deleted.
        ScopedSelect source(from, strip);
        ScopedSelect target(to, stretched);
        // COLORONCOLOR drops pixels rather than blending them, so the mask colour stays exact.
        SetStretchBltMode(to, COLORONCOLOR);
        StretchBlt(to, 0, 0, images * size, size, from, 0, 0, images * description.bmHeight, description.bmHeight,
                   SRCCOPY);
    }
    if (from)
        DeleteDC(from);
    if (to)
        DeleteDC(to);
    return stretched;
}

}  // namespace

bool ImageList::create(int width, int height, UINT flags, int initial, int grow) {
    reset();
    list = ImageList_Create(width, height, flags, initial, grow);
    imageWidth = width;
    imageHeight = height;
    return list != nullptr;
}

bool ImageList::addMaskedBitmap(int bitmapId, COLORREF mask) {
    ScopedBitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap.get())
        return false;
    BITMAP description{};
    GetObjectA(bitmap.get(), sizeof description, &description);
    if (description.bmHeight == imageHeight)
        return ImageList_AddMasked(list, bitmap.get(), mask) >= 0;
    // Stretched to the list's height; both bitmaps are deleted on return.
    ScopedBitmap scaled(stretchedStrip(bitmap.get(), imageHeight));
    return scaled.get() && ImageList_AddMasked(list, scaled.get(), mask) >= 0;
}

bool ImageList::addIcon(int iconId) {
    HICON icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId), IMAGE_ICON, imageWidth, imageHeight, 0));
    if (!icon)
        return false;
    bool added = ImageList_AddIcon(list, icon) >= 0;
    // The list keeps its own copy, so the loaded icon is destroyed whether or not it was added.
    DestroyIcon(icon);
    return added;
}

void ImageList::attach(HIMAGELIST made) {
    reset();
    list = made;
}

void ImageList::reset() {
    if (list)
        ImageList_Destroy(list);
    list = nullptr;
}

}  // namespace fw
