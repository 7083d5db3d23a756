/*
 * The name is derived from the folder and header joined by a backslash, with ASCII capitals
 * lowered and forward slashes made backslashes, so that spellings Windows treats as one path give
 * one name.
 */
#include "platform/AlbumLock.h"

#include <cstdint>
#include <cstdio>

std::string albumLockName(const std::string& albumPath, const std::string& fileHeader) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : albumPath + "\\" + fileHeader) {
        char folded = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : (c == '/' ? '\\' : c);
        hash = (hash ^ static_cast<unsigned char>(folded)) * 1099511628211ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, "Velmora.Album.%016llx", static_cast<unsigned long long>(hash));
    return text;
}
