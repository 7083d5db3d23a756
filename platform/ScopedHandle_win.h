#pragma once
#include <windows.h>

// An open file handle, closed when the object goes away.
class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE adopted) : handle(adopted) {}
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    ~ScopedHandle() { close(); }
    HANDLE get() const { return handle; }
    bool valid() const { return handle != INVALID_HANDLE_VALUE; }
    // Closes now and tells whether the close succeeded.
    bool close() {
        HANDLE h = handle;
        handle = INVALID_HANDLE_VALUE;
        return h == INVALID_HANDLE_VALUE || CloseHandle(h);
    }

private:
    HANDLE handle;
};
