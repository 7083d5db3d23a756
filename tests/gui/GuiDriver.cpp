/*
 * Drives a running program's windows from another process so tests can act as a player would. It
 * starts and stops the process, finds its visible top-level windows by title or class, and sends
 * real keyboard and mouse input through SendInput after bringing the target to the front. It also
 * reads list views, combo boxes, status bars and toolbars. For control messages that carry a
 * pointer, RemoteBuffer allocates memory inside the program, the request is written there, the
 * remote address is passed as the lParam, and the answer is read back. The program reacts
 * asynchronously, so most lookups poll through waitFor until a deadline.
 */
#include "GuiDriver.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace gui {

// The condition is checked before the deadline, so a zero timeout still checks once. A deadline
// that passes during the 20 ms sleep still gets one last check before false is returned.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

std::string windowText(HWND window) {
    char buffer[1024] = {};
    // WM_GETTEXT is copied across processes by the system, unlike most control messages.
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                        2000, nullptr);
    // The buffer starts zeroed, so a failed or timed-out call (hung window, 2000 ms) gives an
    // empty string. Text longer than the buffer comes back cut short.
    return buffer;
}

std::string className(HWND window) {
    char buffer[256] = {};
    GetClassNameA(window, buffer, sizeof buffer);
    return buffer;
}

RunningProgram::~RunningProgram() { stop(); }

// A process still alive is killed with exit code 99 and waited on for up to 5 s. Zeroing info
// afterwards turns a second stop, or the destructor after stop, into a no-op.
void RunningProgram::stop() {
    if (!info.hProcess)
        return;
    if (running()) {
        TerminateProcess(info.hProcess, 99);
        WaitForSingleObject(info.hProcess, 5000);
    }
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    info = PROCESS_INFORMATION{};
}

bool RunningProgram::start(const std::string& exePath) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // The quotes keep a path with spaces as one argument. CreateProcessA takes a writable command
    // line, hence the std::string's data rather than a literal.
    std::string commandLine = "\"" + exePath + "\"";
    return CreateProcessA(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &info) != FALSE;
}

bool RunningProgram::running() const {
    // A zero-length wait that times out means the process handle is not yet signalled, so the
    // process is still running.
    return info.hProcess && WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT;
}

// Returns -1 when the process has not exited within the timeout or the wait fails. A process ended
// by stop reports 99.
int RunningProgram::waitForExit(std::chrono::milliseconds timeout) {
    if (WaitForSingleObject(info.hProcess, DWORD(timeout.count())) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return int(code);
}

bool RunningProgram::inMenu() const {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    // info.dwThreadId is the process's first thread. GUI_INMENUMODE is set while that thread is
    // tracking a menu.
    return GetGUIThreadInfo(info.dwThreadId, &thread) && (thread.flags & GUI_INMENUMODE);
}

std::vector<HWND> RunningProgram::topLevelWindows() const {
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{info.dwProcessId, {}};
    // The lambda captures nothing, so it converts to the callback pointer EnumWindows needs. Its
    // state travels through the LPARAM as a pointer to the Search on this stack frame. Hidden
    // windows are skipped, and returning TRUE keeps the enumeration going.
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == wanted->processId && IsWindowVisible(window))
                wanted->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND RunningProgram::windowTitled(const std::string& title) const {
    // The first match in enumeration order wins when two windows share a title.
    for (HWND window : topLevelWindows())
        if (windowText(window) == title)
            return window;
    return nullptr;
}

HWND RunningProgram::waitForWindow(const std::string& title, std::chrono::milliseconds timeout) const {
    HWND found = nullptr;
    // The assignment inside the condition keeps the last lookup, so a timeout returns null.
    waitFor([&] { return (found = windowTitled(title)) != nullptr; }, timeout);
    return found;
}

HWND RunningProgram::mainWindow() const {
    // The frame is found by window class, so its title does not matter.
    for (HWND window : topLevelWindows())
        if (className(window) == "VelmoraFrame")
            return window;
    return nullptr;
}

HWND focusedWindow(DWORD threadId) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    // Null when the thread has no focused window or the query fails.
    return GetGUIThreadInfo(threadId, &thread) ? thread.hwndFocus : nullptr;
}

// SendInput goes to whichever window is in the foreground, so the target is raised first. The wait
// is capped at 1 s and does not report a failure.
void bringToFront(HWND window) {
    if (GetForegroundWindow() != window) {
        SetForegroundWindow(window);
        waitFor([&] { return GetForegroundWindow() == window; }, std::chrono::milliseconds(1000));
    }
}

namespace {

INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    // Both the virtual key and its scan code are filled in. The arrows and Delete are flagged
    // extended so they are not read as numeric keypad keys.
    input.ki.wScan = WORD(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_DELETE)
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    return input;
}

void send(std::vector<INPUT> inputs) {
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    // Give the program time to take the input from its queue.
    pause(std::chrono::milliseconds(150));
}

}  // namespace

// Everything goes in one SendInput so no other input can interleave. For Alt+F4 the order is Alt
// down, F4 down, F4 up, Alt up, with modifiers released in reverse order.
void pressKey(HWND window, WORD key, std::initializer_list<WORD> modifiers) {
    bringToFront(window);
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(keyInput(modifier, false));
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        inputs.push_back(keyInput(*it, true));
    send(inputs);
}

// The high byte of VkKeyScan's answer tells the shift keys the character needs (bit 0: Shift).
void typeText(HWND window, const std::string& letters) {
    for (char letter : letters) {
        SHORT scan = VkKeyScanA(letter);
        WORD key = WORD(scan & 0xFF);
        // Only the Shift bit is looked at. For example 'A' scans with high byte 1, so it is sent
        // as Shift+A, while 'a' is sent as the bare key.
        if (scan & 0x100)
            pressKey(window, key, {VK_SHIFT});
        else
            pressKey(window, key);
    }
}

namespace {
// A mouse event at an absolute screen position, which the button events carry as well: a button
// event without one lands wherever the pointer is when the event is taken, which under load can
// still be the place of the last click.
// The system turns a normalised coordinate n back into the pixel n * extent / 65536, rounded down,
// so the smallest n that maps onto the pixel is the one that lands exactly on it.
LONG normalised(LONG pixel, int extent) { return LONG((pixel * 65536LL + extent - 1) / extent); }

INPUT mouseInput(POINT screen, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Worked example on a 1280-pixel-wide screen: pixel 640 gives (640 * 65536 + 1279) / 1280 =
    // 32768, and 32768 * 1280 / 65536 maps back to exactly 640.
    input.mi.dx = normalised(screen.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = normalised(screen.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    return input;
}
}  // namespace

// The cursor is placed directly, then an absolute move is also sent so the program receives a
// mouse move. The function then waits up to 1 s for the cursor to report the point.
void moveMouseTo(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    send({mouseInput(screen, 0)});
    waitFor(
        [&] {
            POINT now{};
            GetCursorPos(&now);
            return now.x == screen.x && now.y == screen.y;
        },
        std::chrono::milliseconds(1000));
}

void clickAt(POINT screen) {
    moveMouseTo(screen);
    // Down and up go in one call, each carrying the position, right after the move.
    send({mouseInput(screen, MOUSEEVENTF_LEFTDOWN), mouseInput(screen, MOUSEEVENTF_LEFTUP)});
}

POINT centreOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    // Screen coordinates of the whole window rectangle, non-client area included.
    return POINT{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

void click(HWND window) {
    // A child control cannot be the foreground window, so its top-level ancestor is raised
    // instead.
    bringToFront(GetAncestor(window, GA_ROOT));
    clickAt(centreOf(window));
}

RemoteBuffer::RemoteBuffer(HANDLE owner, std::size_t size) : process(owner) {
    // The memory lives in the owner's address space, committed read/write. It stays null when
    // allocation fails.
    memory = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
    if (memory)
        VirtualFreeEx(process, memory, 0, MEM_RELEASE);
}

std::string RemoteBuffer::read(std::size_t size) const {
    std::string data(size, '\0');
    SIZE_T copied = 0;
    ReadProcessMemory(process, memory, data.data(), size, &copied);
    // Only the bytes actually copied are kept, so a failed read gives a shorter or empty string.
    // Callers check its size.
    data.resize(copied);
    return data;
}

bool RemoteBuffer::write(const void* data, std::size_t size) {
    SIZE_T copied = 0;
    // True only when the whole block was copied.
    return WriteProcessMemory(process, memory, data, size, &copied) && copied == size;
}

int listItemCount(HWND list) { return int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

std::string listItemText(HANDLE process, HWND list, int item, int column) {
    constexpr std::size_t TextSize = 512;
    RemoteBuffer buffer(process, sizeof(LVITEMA) + TextSize);
    LVITEMA request{};
    request.iSubItem = column;
    request.cchTextMax = int(TextSize);
    // The buffer holds the LVITEMA at its start and the text area right after it. pszText points
    // at the remote text area so the control writes the text there.
    request.pszText = reinterpret_cast<char*>(buffer.address() + LPARAM(sizeof(LVITEMA)));
    buffer.write(&request, sizeof request);
    LRESULT length = SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(item), buffer.address());
    std::string data = buffer.read(sizeof(LVITEMA) + TextSize);
    // The length counts characters without the terminator; length 5 yields the 5 bytes following
    // the LVITEMA. Zero, a negative length or a short read give an empty string.
    if (length <= 0 || data.size() < sizeof(LVITEMA) + std::size_t(length))
        return {};
    return data.substr(sizeof(LVITEMA), std::size_t(length));
}

std::vector<std::string> listRows(HANDLE process, HWND list, int columns) {
    std::vector<std::string> rows;
    for (int item = 0; item < listItemCount(list); ++item) {
        std::string row;
        for (int column = 0; column < columns; ++column)
            row += (column ? "|" : "") + listItemText(process, list, item, column);
        rows.push_back(row);
    }
    return rows;
}

// Starting from -1 searches from the first item; the result is -1 when nothing is selected.
int selectedListItem(HWND list) { return int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); }

POINT listItemCentre(HANDLE process, HWND list, int item) {
    RemoteBuffer buffer(process, sizeof(RECT));
    RECT bounds{};
    // LVM_GETITEMRECT reads left as which part to measure, here the label.
    bounds.left = LVIR_LABEL;
    buffer.write(&bounds, sizeof bounds);
    SendMessageA(list, LVM_GETITEMRECT, WPARAM(item), buffer.address());
    std::string data = buffer.read(sizeof bounds);
    if (data.size() == sizeof bounds)
        memcpy(&bounds, data.data(), sizeof bounds);
    POINT centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    ClientToScreen(list, &centre);
    return centre;
}

std::string listColumnHeading(HANDLE process, HWND list, int column) {
    constexpr std::size_t TextSize = 256;
    RemoteBuffer buffer(process, sizeof(LVCOLUMNA) + TextSize);
    LVCOLUMNA request{};
    request.mask = LVCF_TEXT;
    request.cchTextMax = int(TextSize);
    request.pszText = reinterpret_cast<char*>(buffer.address() + LPARAM(sizeof(LVCOLUMNA)));
    buffer.write(&request, sizeof request);
    if (!SendMessageA(list, LVM_GETCOLUMNA, WPARAM(column), buffer.address()))
        return {};
    std::string data = buffer.read(sizeof(LVCOLUMNA) + TextSize);
    // Building from c_str stops at the terminator, so only the heading text is returned.
    return data.size() > sizeof(LVCOLUMNA) ? std::string(data.c_str() + sizeof(LVCOLUMNA)) : std::string();
}

int listColumnWidth(HWND list, int column) { return int(SendMessageA(list, LVM_GETCOLUMNWIDTH, WPARAM(column), 0)); }

int listItemImage(HANDLE process, HWND list, int item) {
    RemoteBuffer buffer(process, sizeof(LVITEMA));
    LVITEMA request{};
    request.mask = LVIF_IMAGE;
    request.iItem = item;
    buffer.write(&request, sizeof request);
    // Returns -1 when the message fails or the struct cannot be read back.
    if (!SendMessageA(list, LVM_GETITEMA, 0, buffer.address()))
        return -1;
    std::string data = buffer.read(sizeof request);
    if (data.size() != sizeof request)
        return -1;
    memcpy(&request, data.data(), sizeof request);
    return request.iImage;
}

namespace {
// The system copies CB_GETLBTEXT's text across processes, as it does WM_GETTEXT's; Wine copies it
// as UTF-16 whichever form was asked for, so the wide form is asked for.
std::string comboItemText(HWND combo, int index) {
    // This also covers CB_GETCURSEL's CB_ERR (-1) when nothing is selected.
    if (index < 0)
        return {};
    wchar_t text[256] = {};
    if (SendMessageW(combo, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text)) == CB_ERR)
        return {};
    char narrow[512] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}
}  // namespace

std::vector<std::string> comboItems(HWND combo) {
    std::vector<std::string> items;
    int count = int(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
        items.push_back(comboItemText(combo, index));
    return items;
}

std::string comboSelectedText(HWND combo) { return comboItemText(combo, int(SendMessageA(combo, CB_GETCURSEL, 0, 0))); }

// Fails at once when no item has the text. Otherwise it opens the drop-down by clicking, finds the
// visible ComboLBox window of the combo's process, and clicks the item's row inside it.
bool chooseComboItem(HWND combo, const std::string& text) {
    std::vector<std::string> items = comboItems(combo);
    auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end())
        return false;
    int index = int(found - items.begin());
    HWND dropDown = nullptr;
    DWORD processId = 0;
    GetWindowThreadProcessId(combo, &processId);
    auto findDropDown = [&] {
        dropDown = nullptr;
        for (HWND window = FindWindowExA(nullptr, nullptr, "ComboLBox", nullptr); window;
             window = FindWindowExA(nullptr, window, "ComboLBox", nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == processId && IsWindowVisible(window))
                dropDown = window;
        }
        return dropDown != nullptr;
    };
    // A click right after other clicks is now and then taken for part of them: click again.
    for (int attempt = 0; attempt < 3 && !dropDown; ++attempt) {
        click(combo);
        waitFor(findDropDown, std::chrono::milliseconds(1000));
    }
    if (!dropDown)
        return false;
    int height = int(SendMessageA(dropDown, LB_GETITEMHEIGHT, 0, 0));
    int top = int(SendMessageA(dropDown, LB_GETTOPINDEX, 0, 0));
    // The row is found from the top visible index. For example, item height 16, top index 0 and
    // index 2 give the point (8, 40) in the list's client area.
    POINT point{8, (index - top) * height + height / 2};
    ClientToScreen(dropDown, &point);
    clickAt(point);
    // Success needs the drop-down closed and the combo showing the chosen text within 3 s.
    return waitFor([&] { return !IsWindowVisible(dropDown) && comboSelectedText(combo) == text; },
                   std::chrono::milliseconds(3000));
}

std::string statusPaneText(HANDLE process, HWND statusBar, int pane) {
    RemoteBuffer buffer(process, 1024);
    LRESULT length = SendMessageA(statusBar, SB_GETTEXTLENGTHA, WPARAM(pane), 0);
    SendMessageA(statusBar, SB_GETTEXTA, WPARAM(pane), buffer.address());
    // The low word of SB_GETTEXTLENGTH's answer is the text length; the high word holds drawing
    // flags. The read stops before the terminator.
    return buffer.read(std::size_t(LOWORD(length)));
}

bool toolbarButtonEnabled(HWND toolBar, int command) {
    return (SendMessageA(toolBar, TB_GETSTATE, WPARAM(command), 0) & TBSTATE_ENABLED) != 0;
}

POINT toolbarButtonCentre(HANDLE process, HWND toolBar, int command) {
    RemoteBuffer buffer(process, sizeof(RECT));
    // TB_GETRECT writes the button's client rectangle into the remote buffer. Bounds stay zero if
    // it cannot be read back.
    SendMessageA(toolBar, TB_GETRECT, WPARAM(command), buffer.address());
    RECT bounds{};
    std::string data = buffer.read(sizeof bounds);
    if (data.size() == sizeof bounds)
        memcpy(&bounds, data.data(), sizeof bounds);
    POINT centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    ClientToScreen(toolBar, &centre);
    return centre;
}

}  // namespace gui
