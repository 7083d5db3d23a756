/*
 * Reads the screen's vertical dots per inch once, 96 when unavailable, and scales 96-dpi lengths
 * by it.
 */
#include "framework/Dpi.h"

#include <windows.h>

namespace fw {

int screenDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        int dotsPerInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen)
            ReleaseDC(nullptr, screen);
        return dotsPerInch > 0 ? dotsPerInch : 96;
    }();
    return dpi;
}

// MulDiv rounds: 24 at 144 gives 36.
int scaledToScreen(int pixelsAt96) { return MulDiv(pixelsAt96, screenDpi(), 96); }

}  // namespace fw
