#include "platform/AlbumLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/FileCalls_posix.h"

// A lock on a file of the temporary folder: the system lets go of it when the process ends.
struct AlbumLock::Held {
    ScopedDescriptor lockFile;
};

AlbumLock::AlbumLock(std::unique_ptr<Held> adopted) : held(std::move(adopted)) {}
AlbumLock::~AlbumLock() = default;

std::unique_ptr<AlbumLock> AlbumLock::acquire(const std::string& albumPath, const std::string& fileHeader) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::temp_directory_path(error) / (albumLockName(albumPath, fileHeader) + ".lock");
    auto held = std::unique_ptr<Held>(new Held{ScopedDescriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))});
    if (held->lockFile.get() < 0 || ::flock(held->lockFile.get(), LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    return std::unique_ptr<AlbumLock>(new AlbumLock(std::move(held)));
}
