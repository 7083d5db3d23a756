/*
 * Gives the Windows versions of the system queries declared in the header: the executable's path,
 * the Program Files folders, local time and system error texts, each through one Win32 or C
 * runtime call.
 */
#include "platform/System.h"

#include <windows.h>
#include <shlobj.h>

namespace {
// Asks the shell for a known folder's current path; any result but S_OK gives an empty string, the
// header's sign of a folder the system lacks.
std::string shellFolder(int folder) {
    char path[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return {};
    return path;
}
}  // namespace

std::string programFilePath() {
    char buffer[1024] = {};
    DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    return std::string(buffer, length);
}

ProgramFilesFolders programFilesFolders() {
    return {shellFolder(CSIDL_PROGRAM_FILESX86), shellFolder(CSIDL_PROGRAM_FILES)};
}

std::tm localTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    return local;
}

std::optional<std::string> systemMessageText(std::uint32_t code) {
    char* text = nullptr;
    // A text with inserts ("%1") is wanted as it stands: there is nothing to put in them.
    DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // through the pointer, hence the cast of &text; LocalFree releases it once it is copied.
    DWORD length = FormatMessageA(flags, nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    if (length == 0 || !text)
        return std::nullopt;
    std::string result(text, length);
    LocalFree(text);
    return result;
}
