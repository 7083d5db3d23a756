/*
 * Takes stamped snapshots of one family's photo files in the album folder and in its work folder,
 * keyed by name relative to the album folder. changedPhotos compares two snapshots and maps every
 * added, removed or restamped file back to the photo it belongs to.
 */
#include "album/FamilyFiles.h"

#include <set>

#include "album/PhotoPlace.h"

namespace {
// The photo a file name belongs to, "" for none: its base name without folder and file suffix.
std::string photoOfFile(const std::string& relativeName) {
    // With no backslash, find_last_of returns npos and npos + 1 wraps to 0, so the whole name is
    // kept.
    std::string name = relativeName.substr(relativeName.find_last_of('\\') + 1);
    // "_thumb.jpg" is tried before ".jpg", so "Smith_2_0003_thumb.jpg" maps to "Smith_2_0003"
    // rather than "Smith_2_0003_thumb"; a name that is only the ending maps to no photo.
    for (std::string ending : {"_thumb.jpg", ".jpg", ".txt"})
        if (name.size() > ending.size() && endsWithIgnoringCase(name, ending))
            return name.substr(0, name.size() - ending.size());
    return std::string();
}

void addFolder(FamilyFiles& family, const std::string& folder, const std::string& prefix,
               const std::string& fileHeader) {
    for (StampedFile& file : findStampedFiles(folder + "\\*.*"))
        if (file.name.find(fileHeader) != std::string::npos && !photoOfFile(file.name).empty())
            family.files.emplace(prefix + file.name, file.stamp);
}
}  // namespace

FamilyFiles familyFilesOf(const std::string& albumPath, const std::string& fileHeader) {
    FamilyFiles family;
    addFolder(family, albumPath, "", fileHeader);
    addFolder(family, workFolderPath(albumPath), "VLM_TEMP\\", fileHeader);
    return family;
}

std::vector<std::string> changedPhotos(const FamilyFiles& before, const FamilyFiles& now) {
    // The set merges the several files of one photo into a single entry and yields the names in
    // order.
    std::set<std::string> photos;
    for (const auto& [name, stamp] : before.files)
        if (auto it = now.files.find(name); it == now.files.end() || !(it->second == stamp))
            photos.insert(photoOfFile(name));
    for (const auto& [name, stamp] : now.files)
        if (!before.files.count(name))
            photos.insert(photoOfFile(name));
    return {photos.begin(), photos.end()};
}
