/*
 * Synthesizes left-button mouse input with SendInput and reads back what a list view and the
 * screen show, for drag-and-drop tests. Every synthesized event goes through buttonAt, which puts
 * an absolute position on it, and through send, which pauses after each batch so the target
 * program can handle it before the next step. Drags are built from a press, several moves with the
 * button held, and a release. The list-view helpers query a control in the program's process, and
 * the pixel helpers copy from the screen device context.
 */
#include "MouseDragDriver.h"

#include <commctrl.h>

#include <chrono>
#include <cstring>

#include "GuiDriver.h"

namespace gui {

namespace {

// Converts screen pixels to the 0..65535 range that MOUSEEVENTF_ABSOLUTE expects: on a 1920-wide
// screen, x 959 gives 959*65535/1919 = 32750. A button of 0 makes a plain move.
INPUT buttonAt(POINT screen, DWORD button) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = button | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// The 150 ms pause after every batch gives the other process time to handle the input before the
// caller checks the result or sends more.
void send(INPUT* inputs, UINT count) {
    SendInput(count, inputs, sizeof(INPUT));
    pause(std::chrono::milliseconds(150));
}

}  // namespace

void mouseButtonDown(POINT screen) {
    INPUT input = buttonAt(screen, MOUSEEVENTF_LEFTDOWN);
    send(&input, 1);
}

void mouseButtonUp(POINT screen) {
    INPUT input = buttonAt(screen, MOUSEEVENTF_LEFTUP);
    send(&input, 1);
}

void clickExactly(POINT screen) {
    moveMouseTo(screen);
    // The press and the release go in one batch, both at the same position.
    INPUT inputs[2] = {buttonAt(screen, MOUSEEVENTF_LEFTDOWN), buttonAt(screen, MOUSEEVENTF_LEFTUP)};
    send(inputs, 2);
}

void moveHeldMouseTo(POINT screen) {
    INPUT input = buttonAt(screen, 0);
    send(&input, 1);
}

void beginMouseDrag(POINT from, POINT to) {
    moveMouseTo(from);
    mouseButtonDown(from);
    // Four intermediate moves: from (100,100) to (140,60) the held pointer passes (110,90),
    // (120,80) and (130,70) and ends on (140,60), without releasing the button.
    const int steps = 4;
    for (int step = 1; step <= steps; ++step)
        moveHeldMouseTo(POINT{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
}

void dragMouse(POINT from, POINT to) {
    beginMouseDrag(from, to);
    mouseButtonUp(to);
}

UINT listItemState(HWND list, int item, UINT mask) {
    // The state comes back in the result, so no buffer in the other process is needed.
    return UINT(SendMessageA(list, LVM_GETITEMSTATE, WPARAM(item), LPARAM(mask)));
}

RECT listItemBounds(HANDLE process, HWND list, int item, int part) {
    // LVM_GETITEMRECT writes to a RECT inside the list's process, so the rect is placed in a
    // buffer there. On input, its left member carries the part (LVIR_BOUNDS, LVIR_ICON, ...).
    RemoteBuffer buffer(process, sizeof(RECT));
    RECT bounds{};
    bounds.left = part;
    buffer.write(&bounds, sizeof bounds);
    SendMessageA(list, LVM_GETITEMRECT, WPARAM(item), buffer.address());
    std::string data = buffer.read(sizeof bounds);
    // Only a read of the full size replaces the local rect.
    if (data.size() == sizeof bounds)
        std::memcpy(&bounds, data.data(), sizeof bounds);
    // Two points, top-left and bottom-right, turn the list's client coordinates into screen
    // coordinates.
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

COLORREF screenPixel(POINT screen) {
    HDC dc = GetDC(nullptr);
    COLORREF colour = GetPixel(dc, screen.x, screen.y);
    ReleaseDC(nullptr, dc);
    return colour;
}

std::vector<COLORREF> screenPixels(const RECT& area) {
    int width = area.right - area.left;
    int height = area.bottom - area.top;
    std::vector<COLORREF> pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    // The bitmap is selected out again before GetDIBits, which needs it not to be selected into a
    // device context.
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFO description{};
    description.bmiHeader.biSize = sizeof description.bmiHeader;
    description.bmiHeader.biWidth = width;
    // A negative height asks for top-down rows, so the result runs row by row from the top of the
    // area.
    description.bmiHeader.biHeight = -height;
    description.bmiHeader.biPlanes = 1;
    description.bmiHeader.biBitCount = 32;
    description.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(std::size_t(width) * std::size_t(height));
    // A 32-bit BI_RGB pixel holds blue in its low byte and red in bits 16 to 23, while COLORREF
    // wants red lowest, so the channels are swapped. If fewer rows than height come back, the
    // result stays empty.
    if (GetDIBits(memory, bitmap, 0, UINT(height), bits.data(), &description, DIB_RGB_COLORS) == height)
        for (DWORD bgr : bits)
            pixels.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

}  // namespace gui
