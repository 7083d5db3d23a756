#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

// The full path of the running program's executable, read into a buffer of 1024 bytes.
std::string programFilePath();

// The program's folder: the executable's path up to, not including, its last backslash.
std::string programFolder();

// The Program Files folders, without a trailing backslash: x86 where 32-bit programs are installed
// ("C:\Program Files (x86)" on 64-bit Windows), native where the system's own kind are ("C:\Program
// Files"); on 32-bit Windows both are the one Program Files folder. Empty where the system has none.
struct ProgramFilesFolders {
    std::string x86;
    std::string native;
};
ProgramFilesFolders programFilesFolders();

// The current local time.
std::tm localTimeNow();

// The system's message text for a Win32 error code, exactly as the system gives it (with the
// line break it ends in), or nothing when the system has no text for the code.
std::optional<std::string> systemMessageText(std::uint32_t code);
