/*
 * Keeps a list control's image list of box-sized, masked thumbnails plus the flag mark, registered
 * as an overlay. A row asks imageOf; on a miss the cache makes the Thumbnail and calls store,
 * which draws it centred into a MaskedPicture and adds it to the list, and the cache keeps the
 * returned index. The mark is added whenever the list is created or emptied, before any thumbnail.
 */
#include "ui/ThumbnailImages_win.h"

#include <algorithm>
#include <cstring>

#include "framework/Dpi.h"
#include "framework/Gdi.h"

namespace {

// A box-sized colour bitmap and its mask (1: transparent), drawn on through two memory DCs.
class MaskedPicture {
public:
    MaskedPicture(int width, int height) : screen(nullptr) {
        colourDc = CreateCompatibleDC(screen.get());
        maskDc = CreateCompatibleDC(screen.get());
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        colour = CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        mask = CreateBitmap(width, height, 1, 1, nullptr);
        // DIB rows are padded to four bytes: a 65-pixel row of 195 bytes takes 196.
        rowBytes = (std::size_t(width) * 3 + 3) / 4 * 4;
        previousColour = SelectObject(colourDc, colour);
        previousMask = SelectObject(maskDc, mask);
        // The colour starts black and the mask all white, so whatever is not drawn later stays
        // transparent.
        PatBlt(colourDc, 0, 0, width, height, BLACKNESS);
        PatBlt(maskDc, 0, 0, width, height, WHITENESS);
    }
    MaskedPicture(const MaskedPicture&) = delete;
    MaskedPicture& operator=(const MaskedPicture&) = delete;
    // The original bitmaps go back into the DCs first, as a bitmap still selected into a DC can't
    // be deleted.
    ~MaskedPicture() {
        SelectObject(colourDc, previousColour);
        SelectObject(maskDc, previousMask);
        DeleteDC(colourDc);
        DeleteDC(maskDc);
        if (colour)
            DeleteObject(colour);
        if (mask)
            DeleteObject(mask);
    }
    bool valid() const { return colourDc && maskDc && colour && mask && bits; }
    HDC colourDc = nullptr;
    HDC maskDc = nullptr;
    std::uint8_t* bits = nullptr;
    std::size_t rowBytes = 0;

    // Adds the picture to the list: the list copies both bitmaps. Its index, or -1.
    int addTo(HIMAGELIST list) {
        // GdiFlush finishes pending drawing before the bitmaps are read; ImageList_Add needs
        // bitmaps not selected into any DC, so both are taken out and then put back for the
        // destructor.
        GdiFlush();
        SelectObject(colourDc, previousColour);
        SelectObject(maskDc, previousMask);
        int index = ImageList_Add(list, colour, mask);
        SelectObject(colourDc, colour);
        SelectObject(maskDc, mask);
        return index;
    }

private:
    fw::WindowDC screen;
    HBITMAP colour = nullptr;
    HBITMAP mask = nullptr;
    HGDIOBJ previousColour = nullptr;
    HGDIOBJ previousMask = nullptr;
};

}  // namespace

// The box is scaled to the display once here; the cache's store calls back into this object.
CThumbnailImages::CThumbnailImages()
    : width(fw::scaledToScreen(BoxWidth)),
      height(fw::scaledToScreen(BoxHeight)),
      cache([this](const Thumbnail& thumbnail) { return store(thumbnail); }) {}

HIMAGELIST CThumbnailImages::get() {
    if (!images.get())
        create();
    return images.get();
}

bool CThumbnailImages::create() {
    if (!images.create(width, height, ILC_COLOR24 | ILC_MASK, 16, 64))
        return false;
    addFlagMark();
    return true;
}

void CThumbnailImages::clear() {
    // The cache's indices point into the image list, so both are emptied together; RemoveAll takes
    // the mark too, so it is added again. Nothing is created while the list doesn't exist.
    cache.clear();
    if (images.get()) {
        ImageList_RemoveAll(images.get());
        addFlagMark();
    }
}

// The picture sits in the middle of the box; what it leaves of the box is transparent.
int CThumbnailImages::store(const Thumbnail& thumbnail) {
    // get creates the list and its mark on first use; the result is -1 when the list or the
    // picture can't be made.
    HIMAGELIST list = get();
    MaskedPicture picture(width, height);
    if (!list || !picture.valid())
        return -1;
    // A thumbnail larger than the box is cut to it. Example: 64 × 32 in a 64 × 48 box sits at left
    // 0, top 8.
    int shownWidth = std::min(thumbnail.width, width);
    int shownHeight = std::min(thumbnail.height, height);
    int left = (width - shownWidth) / 2;
    int top = (height - shownHeight) / 2;
    for (int y = 0; y < shownHeight; ++y)
        std::memcpy(picture.bits + std::size_t(top + y) * picture.rowBytes + std::size_t(left) * 3,
                    thumbnail.pixels.data() + std::size_t(y) * std::size_t(thumbnail.width) * 3,
                    std::size_t(shownWidth) * 3);
    // Black in the mask makes the picture's own area opaque.
    PatBlt(picture.maskDc, left, top, shownWidth, shownHeight, BLACKNESS);
    return picture.addTo(list);
}

// The same cross as the flagged row's icon: two red strokes from corner to corner.
void CThumbnailImages::addFlagMark() {
    MaskedPicture mark(width, height);
    if (!mark.valid())
        return;
    // The stroke scales with the display but is never thinner than 3 pixels.
    int stroke = std::max(3, fw::scaledToScreen(4));
    fw::ScopedGdiObject<HPEN> red(CreatePen(PS_SOLID, stroke, RGB(255, 0, 0)));
    fw::ScopedGdiObject<HPEN> opaque(CreatePen(PS_SOLID, stroke, RGB(0, 0, 0)));
    // The same diagonals go red into the colour bitmap and black into the mask, so only the
    // strokes are opaque; with a 64 × 48 box and stroke 4 they run from (4, 4) to (60, 44) and
    // from (60, 4) to (4, 44).
    for (auto [dc, pen] : {std::pair{mark.colourDc, red.get()}, std::pair{mark.maskDc, opaque.get()}}) {
        fw::ScopedSelect selected(dc, pen);
        MoveToEx(dc, stroke, stroke, nullptr);
        LineTo(dc, width - stroke, height - stroke);
        MoveToEx(dc, width - stroke, stroke, nullptr);
        LineTo(dc, stroke, height - stroke);
    }
    int index = mark.addTo(images.get());
    if (index >= 0)
        ImageList_SetOverlayImage(images.get(), index, FlagOverlay);
}
