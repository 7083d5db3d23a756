#pragma once
#include <windows.h>

#include <optional>
#include <string>

// The system's folder browser (SHBrowseForFolder), modal over owner, opened on startFolder when
// that is a folder. The chosen folder's path, or nothing when the player cancels or picks
// something that is no folder of the file system.
std::optional<std::string> browseForFolder(HWND owner, const std::string& prompt, const std::string& startFolder);
