#pragma once
#include <windows.h>

namespace fw {

// Owns a GDI object (bitmap, font, brush) and deletes it.
template <typename Handle>
class ScopedGdiObject {
public:
    explicit ScopedGdiObject(Handle owned = nullptr) : handle(owned) {}
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;
    ~ScopedGdiObject() {
        if (handle)
            DeleteObject(handle);
    }
    Handle get() const { return handle; }

private:
    Handle handle;
};

using ScopedBitmap = ScopedGdiObject<HBITMAP>;

// A window's device context for drawing or measuring, released at the end of the scope.
class WindowDC {
public:
    explicit WindowDC(HWND drawnOn) : window(drawnOn), dc(GetDC(drawnOn)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() { ReleaseDC(window, dc); }
    HDC get() const { return dc; }

private:
    HWND window;
    HDC dc;
};

// The device context of a WM_PAINT, ended at the end of the scope.
class PaintDC {
public:
    explicit PaintDC(HWND painted) : window(painted), dc(BeginPaint(painted, &paint)) {}
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    ~PaintDC() { EndPaint(window, &paint); }
    HDC get() const { return dc; }

private:
    HWND window;
    PAINTSTRUCT paint{};
    HDC dc;
};

// Selects an object into a device context and puts the previous one back at the end of the scope.
class ScopedSelect {
public:
    ScopedSelect(HDC target, HGDIOBJ object) : dc(target), previous(object ? SelectObject(target, object) : nullptr) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() {
        if (previous)
            SelectObject(dc, previous);
    }

private:
    HDC dc;
    HGDIOBJ previous;
};

// Restores a device context to the state it had when the object was made.
class SavedDcState {
public:
    explicit SavedDcState(HDC target) : dc(target), saved(SaveDC(target)) {}
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;
    ~SavedDcState() { RestoreDC(dc, saved); }

private:
    HDC dc;
    int saved;
};

}  // namespace fw
