#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// The family's photo files (images, captions, thumbnails) in the album folder and in its work
// folder, each with its size, last-write time and read-only attribute, as the program last saw or
// left them. The game, another program or a second copy of Velmora may change the folder while the
// album is open here: a fresh look compared with this one tells which photos they changed.
struct FamilyFiles {
    // "Smith_2_0003.jpg", "VLM_TEMP\Smith_2_0003.txt" -> stamp
    std::map<std::string, FileStamp> files;
    bool operator==(const FamilyFiles&) const = default;
};

FamilyFiles familyFilesOf(const std::string& albumPath, const std::string& fileHeader);

// The photos (base names, "Smith_2_0003") one of whose files was added, removed or changed between
// the two looks, in name order.
std::vector<std::string> changedPhotos(const FamilyFiles& before, const FamilyFiles& now);
