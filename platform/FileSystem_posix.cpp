/*
 * Implements the file operations over POSIX calls: each Windows-style path passes through
 * nativePath first, and errno values are turned into the Win32 codes callers expect. The owner's
 * write bit stands for the read-only attribute, an exclusive flock stands for sole writing, and
 * stamps come from stat's size, nanosecond modification time and that bit. Listings split the
 * pattern at its last backslash and filter names with wildcardMatch.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/FileCalls_posix.h"
#include "platform/NativePath.h"


namespace {
// ENOENT gives 3, path not found, which suits mkdir or rmdir under a missing parent. Functions
// that report a missing file check ENOENT themselves and return 2. Any unmapped errno gives 31.
std::uint32_t win32Code(int error) {
    switch (error) {
    case ENOENT: return 3;
    case EACCES:
    case EPERM:
    case EROFS: return 5;
    case EEXIST: return 183;
    case ENOTEMPTY: return 145;
    case ENAMETOOLONG: return 206;
    case ENOSPC: return 112;
    default: return 31;  // a device attached to the system is not functioning
    }
}
}  // namespace

// readdir straight away: an album folder of thousands of photos is listed at every update and
// recovery, and std::filesystem builds a path object per entry.
std::vector<FolderEntry> findEntries(const std::string& pattern) {
    std::vector<FolderEntry> entries;
    auto slash = pattern.find_last_of('\\');
    // A pattern without a backslash lists the current folder. An empty folder part, as in
    // "\*.jpg", means the root.
    std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash);
    std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    std::string native = nativePath(folder.empty() ? "\\" : folder);
    // closedir runs on every return once the folder is open.
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(native.c_str()), ::closedir);
    if (!listing)
        return entries;
    while (const dirent* entry = ::readdir(listing.get())) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // "*.*" matches every name on Windows, also one without a dot.
        if (namePattern != "*.*" && !wildcardMatch(namePattern, name))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        // Some file systems report DT_UNKNOWN, and a link may point to a folder. stat follows
        // links, so these entries are counted as folders only when their target is one. A failed
        // stat, as for a dangling link, counts as a file.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info;
            isFolder = ::stat((native + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        entries.push_back({std::move(name), isFolder});
    }
    return entries;
}

bool folderExists(const std::string& path) {
    struct stat info;
    return ::stat(nativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::uint32_t createFolder(const std::string& path) {
    return ::mkdir(nativePath(path).c_str(), 0777) == 0 ? 0 : win32Code(errno);
}

std::uint32_t removeFolder(const std::string& path) {
    return ::rmdir(nativePath(path).c_str()) == 0 ? 0 : win32Code(errno);
}

// The owner's write permission stands for the read-only attribute.
std::uint32_t clearReadOnly(const std::string& path) {
    struct stat info;
    std::string native = nativePath(path);
    if (::stat(native.c_str(), &info) != 0)
        return errno == ENOENT ? 2 : win32Code(errno);
    // Only the owner's write bit is added back. Group and other write bits that setReadOnly
    // removed stay off.
    return ::chmod(native.c_str(), info.st_mode | S_IWUSR) == 0 ? 0 : win32Code(errno);
}

std::uint32_t setReadOnly(const std::string& path) {
    struct stat info;
    std::string native = nativePath(path);
    if (::stat(native.c_str(), &info) != 0)
        return errno == ENOENT ? 2 : win32Code(errno);
    return ::chmod(native.c_str(), info.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? 0 : win32Code(errno);
}

bool isReadOnly(const std::string& path) {
    struct stat info;
    // A path that cannot be stat'ed counts as not read-only.
    return ::stat(nativePath(path).c_str(), &info) == 0 && !(info.st_mode & S_IWUSR);
}

FileComparison compareFileWith(const std::string& path, const std::string& bytes) {
    FileComparison comparison;
    ScopedDescriptor opened(::open(nativePath(path).c_str(), O_RDONLY | O_CLOEXEC));
    int descriptor = opened.get();
    // A file that cannot be opened reports neither read-only nor holding the bytes.
    if (descriptor < 0)
        return comparison;
    struct stat info;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        comparison.readOnly = !(info.st_mode & S_IWUSR);
        // A size mismatch settles holds as false without reading anything.
        if (std::size_t(info.st_size) == bytes.size()) {
            std::string content(bytes.size(), '\0');
            std::size_t got = 0;
            // read may return short counts, so it is repeated until the buffer is full, end of
            // file is reached or an error occurs. A file that shrank meanwhile ends with got short
            // and does not hold the bytes.
            for (ssize_t n; got < content.size() && (n = ::read(descriptor, content.data() + got, content.size() - got)) > 0;)
                got += std::size_t(n);
            comparison.holds = got == bytes.size() && content == bytes;
        }
    }
    return comparison;
}

// POSIX has no sharing modes: an exclusive lock on the file stands for them, taken before the file
// is truncated, so a second writer finds it locked and leaves the file as it is.
std::FILE* createFileAsSoleWriter(const std::string& path) {
    // O_TRUNC is left out, so a writer that fails to take the lock leaves the content intact.
    // LOCK_NB makes a held lock fail at once instead of waiting.
    ScopedDescriptor opened(::open(nativePath(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (opened.get() < 0 || ::flock(opened.get(), LOCK_EX | LOCK_NB) != 0 || ::ftruncate(opened.get(), 0) != 0)
        return nullptr;
    std::FILE* file = ::fdopen(opened.get(), "wb");
    // The descriptor is released only when fdopen succeeds; from then on fclose closes it, and
    // that close drops the lock. On failure ScopedDescriptor closes it.
    if (file)
        opened.release();
    return file;
}

namespace {
FileStamp stampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.size = std::uint64_t(info.st_size);
    // Nanoseconds since the epoch, for example 2 s and 5 ns give 2000000005.
    stamp.lastWrite = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.readOnly = !(info.st_mode & S_IWUSR);
    return stamp;
}
}  // namespace

// One pass over the directory, each file looked at relative to it: an album of thousands of photos
// is looked at before and after every update.
std::vector<StampedFile> findStampedFiles(const std::string& pattern) {
    std::vector<StampedFile> files;
    auto slash = pattern.find_last_of('\\');
    std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash);
    std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(nativePath(folder.empty() ? "\\" : folder).c_str()),
                                                ::closedir);
    if (!listing)
        return files;
    // fstatat resolves each name relative to the open folder, without building a path per entry.
    int folderDescriptor = ::dirfd(listing.get());
    while (const dirent* entry = ::readdir(listing.get())) {
        std::string name = entry->d_name;
        // Entries reported as folders are skipped before any stat. fstatat with flag 0 follows
        // links, so a link to a regular file is listed with its target's stamp. Anything else, "."
        // and ".." included, fails the S_ISREG test.
        if (entry->d_type == DT_DIR || (namePattern != "*.*" && !wildcardMatch(namePattern, name)))
            continue;
        struct stat info;
        if (::fstatat(folderDescriptor, name.c_str(), &info, 0) == 0 && S_ISREG(info.st_mode))
            files.push_back({std::move(name), stampOf(info)});
    }
    return files;
}

std::optional<FileStamp> fileStampOf(const std::string& path) {
    struct stat info;
    // Folders and paths that cannot be stat'ed give nothing.
    if (::stat(nativePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return stampOf(info);
}

std::optional<std::string> readFileBytes(const std::string& path, FileStamp* stamp) {
    ScopedDescriptor opened(::open(nativePath(path).c_str(), O_RDONLY | O_CLOEXEC));
    int descriptor = opened.get();
    if (descriptor < 0)
        return std::nullopt;
    struct stat info;
    std::optional<std::string> bytes;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace();
        // The size is only a hint. Reading goes on to end of file, so a file that grows meanwhile
        // is read whole.
        bytes->reserve(std::size_t(info.st_size));
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
            bytes->append(buffer, std::size_t(got));
        // A read error discards everything read so far. The stamp given back is the one fstat took
        // before reading, and it is written only on success.
        if (got < 0)
            bytes.reset();
        else if (stamp)
            *stamp = stampOf(info);
    }
    return bytes;
}
