#pragma once
#include <memory>
#include <string>

// Keeps one family's album to this copy of the program while it is open here: a second copy that
// asks for the same album is refused. The lock belongs to the process, so it ends with it, however
// the process ends: a crash never leaves an album locked.
class AlbumLock {
public:
    // Locks the album of this family header in this album folder (letters in either case alike);
    // nothing when another process holds it.
    static std::unique_ptr<AlbumLock> acquire(const std::string& albumPath, const std::string& fileHeader);
    AlbumLock(const AlbumLock&) = delete;
    AlbumLock& operator=(const AlbumLock&) = delete;
    ~AlbumLock();

    struct Held;

private:
    explicit AlbumLock(std::unique_ptr<Held> adopted);
    std::unique_ptr<Held> held;
};

// The name both copies agree on for the album: a hash of its folded folder and header, in hex.
std::string albumLockName(const std::string& albumPath, const std::string& fileHeader);
