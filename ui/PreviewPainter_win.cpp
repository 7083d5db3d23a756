/*
 * Draws a decoded image with StretchDIBits at the size layoutPreview gives and fills what the
 * picture leaves of the box in the button-face colour. isPaintablePreview decides whether pixels
 * are drawn at all; the frame helpers turn a hidden frame's screen rectangle into its parent's
 * client coordinates, so painting and invalidating both happen on the parent.
 */
#include "ui/PreviewPainter_win.h"

#include "ui/PreviewFit.h"
#include "ui/PreviewImage.h"

namespace {

int bitsPerPixel(const PreviewImage& image) { return image.channels() * 8; }

// The row size the graphics system reads for a bitmap of this width and depth.
size_t dibRowBytes(int width, int bits) { return (size_t(width) * bits + 31) / 32 * 4; }

void fillBackground(HDC dc, const PreviewRect& strip) {
    if (strip.isEmpty())
        return;
    RECT area{strip.left, strip.top, strip.left + strip.width, strip.top + strip.height};
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace

bool isPaintablePreview(const PreviewImage& image) {
    if (image.isEmpty() || image.width() <= 0 || image.height() <= 0)
        return false;
    // Example: a 5-pixel row at 3 bytes is 15 bytes, while dibRowBytes rounds 5 × 24 bits up to
    // whole 32-bit units, giving 16; an image whose rows are 15 bytes apart is refused.
    int channels = image.channels();
    if (channels != 3 && channels != 4)
        return false;
    // StretchDIBits reads height rows of this size; the buffer holds exactly height rows of
    // rowBytes, so the two must agree or the graphics system would read past the buffer.
    return image.rowBytes() == dibRowBytes(image.width(), bitsPerPixel(image));
}

void paintPreview(HDC dc, const RECT& box, const PreviewImage& image) {
    PreviewRect area{box.left, box.top, box.right - box.left, box.bottom - box.top};
    bool paintable = isPaintablePreview(image);
    // An image that can't be painted is laid out as zero by zero; its pixels are then not drawn
    // and only the strips are filled.
    PreviewLayout layout =
        paintable ? layoutPreview(image.width(), image.height(), area) : layoutPreview(0, 0, area);

    if (paintable && !layout.picture.isEmpty()) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = image.width();
        info.bmiHeader.biHeight = -image.height();  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = WORD(bitsPerPixel(image));
        info.bmiHeader.biCompression = BI_RGB;
        // COLORONCOLOR drops rows and columns when shrinking instead of blending them; the old
        // mode is put back so the caller's DC is left as it was.
        int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, layout.picture.left, layout.picture.top, layout.picture.width, layout.picture.height, 0,
                      0, image.width(), image.height(), image.pixelData(), &info, DIB_RGB_COLORS, SRCCOPY);
        SetStretchBltMode(dc, previousMode);
    }
    fillBackground(dc, layout.rightStrip);
    fillBackground(dc, layout.bottomStrip);
}

void paintPreviewInFrame(HDC parentDc, HWND previewFrame, const PreviewImage& image) {
    RECT box{};
    GetWindowRect(previewFrame, &box);
    // The two points are the rectangle's corners, moved from screen to parent client coordinates.
    MapWindowPoints(nullptr, GetParent(previewFrame), reinterpret_cast<POINT*>(&box), 2);
    paintPreview(parentDc, box, image);
}

void invalidatePreviewFrame(HWND previewFrame) {
    HWND parent = GetParent(previewFrame);
    RECT frame{};
    GetWindowRect(previewFrame, &frame);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&frame), 2);
    InvalidateRect(parent, &frame, FALSE);
}
