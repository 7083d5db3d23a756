/*
 * Wraps Win32 file calls for the rest of the program: listing a folder by a wildcard pattern,
 * testing and changing the read-only attribute, creating and removing folders, and comparing or
 * reading a file's bytes. It also takes a file's size, last-write time and read-only flag as a
 * FileStamp. Find and file handles are held by scoped owners, so each early return releases them.
 * Calls that change something return 0 or the Win32 error from GetLastError; queries give false,
 * empty or nothing for a path they cannot read.
 */
#include "platform/FileSystem.h"

#include <windows.h>
#include <share.h>

#include "platform/ScopedHandle_win.h"

namespace {
// Owns a handle from FindFirstFileA and closes it with FindClose, skipping the invalid handle a
// failed search gives; copying is disabled so the handle is closed once.
class ScopedFind {
public:
    explicit ScopedFind(HANDLE adopted) : handle(adopted) {}
    ScopedFind(const ScopedFind&) = delete;
    ScopedFind& operator=(const ScopedFind&) = delete;
    ~ScopedFind() {
        if (handle != INVALID_HANDLE_VALUE)
            FindClose(handle);
    }
    HANDLE get() const { return handle; }

private:
    HANDLE handle;
};

DWORD attributesOf(const std::string& path) { return GetFileAttributesA(path.c_str()); }
}  // namespace

// Lists the names matching a FindFirstFileA pattern, each flagged as folder or not. No match or an
// unreadable folder gives an empty list.
std::vector<FolderEntry> findEntries(const std::string& pattern) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA data;
    ScopedFind find(FindFirstFileA(pattern.c_str(), &data));
    if (find.get() == INVALID_HANDLE_VALUE)
        return entries;
    do {
        std::string name = data.cFileName;
        if (name == "." || name == "..")
            continue;
        entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(find.get(), &data));
    return entries;
}

bool folderExists(const std::string& path) {
    DWORD attributes = attributesOf(path);
    // A missing path gives INVALID_FILE_ATTRIBUTES, which has every bit set, so it must be tested
    // first or it would read as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::uint32_t createFolder(const std::string& path) {
    return CreateDirectoryA(path.c_str(), nullptr) ? 0 : GetLastError();
}

std::uint32_t removeFolder(const std::string& path) {
    return RemoveDirectoryA(path.c_str()) ? 0 : GetLastError();
}

std::uint32_t clearReadOnly(const std::string& path) {
    // The current attributes are read first so that only the read-only bit changes and the others
    // are written back as they were.
    DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError();
    return SetFileAttributesA(path.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)) ? 0 : GetLastError();
}

std::uint32_t setReadOnly(const std::string& path) {
    DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError();
    return SetFileAttributesA(path.c_str(), attributes | FILE_ATTRIBUTE_READONLY) ? 0 : GetLastError();
}

bool isReadOnly(const std::string& path) {
    DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Tells whether the file holds exactly bytes, and whether it is read-only. A missing file or a
// folder leaves the comparison as constructed; the content is read only when the size matches, so
// a file of another length is never read.
FileComparison compareFileWith(const std::string& path, const std::string& bytes) {
    FileComparison comparison;
    ScopedHandle opened(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!opened.valid())
        return comparison;
    HANDLE file = opened.get();
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(file, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        comparison.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
        if (info.nFileSizeHigh == 0 && info.nFileSizeLow == bytes.size()) {
            std::string content(bytes.size(), '\0');
            DWORD got = 0;
            // An empty file needs no read: got stays 0 and equals the empty size.
            comparison.holds = (bytes.empty() || ReadFile(file, content.data(), DWORD(content.size()), &got, nullptr)) &&
                               got == content.size() && content == bytes;
        }
    }
    return comparison;
}

// Sharing is refused to writers only, so the file can be looked at while it is being written.
std::FILE* createFileAsSoleWriter(const std::string& path) { return _fsopen(path.c_str(), "wb", _SH_DENYWR); }

namespace {
// Joins the 32-bit halves: sizeHigh 1 and sizeLow 5 give 4294967301. The last-write time is the
// FILETIME count of 100-nanosecond intervals, taken as one signed number.
FileStamp stampOf(DWORD attributes, DWORD sizeHigh, DWORD sizeLow, FILETIME lastWrite) {
    FileStamp stamp;
    stamp.size = (std::uint64_t(sizeHigh) << 32) | sizeLow;
    stamp.lastWrite = std::int64_t((std::uint64_t(lastWrite.dwHighDateTime) << 32) | lastWrite.dwLowDateTime);
    stamp.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    return stamp;
}
}  // namespace

// Like findEntries, but keeps only files, each stamped from the search data without opening it.
std::vector<StampedFile> findStampedFiles(const std::string& pattern) {
    std::vector<StampedFile> files;
    WIN32_FIND_DATAA data;
    ScopedFind find(FindFirstFileA(pattern.c_str(), &data));
    if (find.get() == INVALID_HANDLE_VALUE)
        return files;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back({data.cFileName, stampOf(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow,
                                                     data.ftLastWriteTime)});
    } while (FindNextFileA(find.get(), &data));
    return files;
}

std::optional<FileStamp> fileStampOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return stampOf(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime);
}

// Reads the whole file in 4096-byte chunks until ReadFile reports 0 bytes at the end. A missing
// file or a folder gives nothing, and so does a failed read, which discards what was read. The
// stamp is written only on success and comes from the information taken when the file was opened,
// before reading.
std::optional<std::string> readFileBytes(const std::string& path, FileStamp* stamp) {
    ScopedHandle opened(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!opened.valid())
        return std::nullopt;
    HANDLE file = opened.get();
    std::optional<std::string> bytes;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(file, &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        bytes.emplace();
        char buffer[4096];
        DWORD got = 0;
        bool ok;
        while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr)) && got > 0)
            bytes->append(buffer, got);
        if (!ok)
            bytes.reset();
        else if (stamp)
            *stamp = stampOf(info.dwFileAttributes, info.nFileSizeHigh, info.nFileSizeLow, info.ftLastWriteTime);
    }
    return bytes;
}
