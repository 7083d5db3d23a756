#include "platform/AlbumLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

// A lock on a file of the temporary folder: the system lets go of it when the process ends.
struct AlbumLock::Held {
    int descriptor;
    ~Held() { ::close(descriptor); }
};

AlbumLock::AlbumLock(std::unique_ptr<Held> adopted) : held(std::move(adopted)) {}
AlbumLock::~AlbumLock() = default;

std::unique_ptr<AlbumLock> AlbumLock::acquire(const std::string& albumPath, const std::string& fileHeader) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::temp_directory_path(error) / (albumLockName(albumPath, fileHeader) + ".lock");
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return nullptr;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<AlbumLock>(new AlbumLock(std::unique_ptr<Held>(new Held{descriptor})));
}
