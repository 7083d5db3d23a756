#include "platform/AlbumLock.h"

#include <windows.h>

// A named mutex of the session: it goes when the last handle to it closes, which Windows does for
// a process that ends.
struct AlbumLock::Held {
    HANDLE mutex;
    ~Held() { CloseHandle(mutex); }
};

AlbumLock::AlbumLock(std::unique_ptr<Held> adopted) : held(std::move(adopted)) {}
AlbumLock::~AlbumLock() = default;

std::unique_ptr<AlbumLock> AlbumLock::acquire(const std::string& albumPath, const std::string& fileHeader) {
    std::string name = "Local\\" + albumLockName(albumPath, fileHeader);
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
    if (!mutex)
        return nullptr;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return nullptr;
    }
    return std::unique_ptr<AlbumLock>(new AlbumLock(std::unique_ptr<Held>(new Held{mutex})));
}
