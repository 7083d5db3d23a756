/*
 * Lists the photos that can be imported from a neighborhood's album folder and builds their paths.
 * availablePhotos skips thumbnails, and in the open album's own neighborhood it also skips photos
 * whose family name and ID match the open family. The remaining base names come back sorted.
 * relativePhotoPath and availablePhotoFile turn a chosen base name into the path the import takes
 * and the file shown as its preview.
 */
#include "album/AvailablePhotos.h"

#include <algorithm>

#include "album/GameLocations.h"
#include "album/PhotoFileName.h"
#include "platform/FileSystem.h"

namespace {
struct FamilyOfPhoto {
    std::string name;
    std::string id;
};

// The text before the first underscore, and the text between the first and the second (or up to
// the end when there is no second).
FamilyOfPhoto familyOfPhoto(const std::string& baseName) {
    // "Smith_2_0003" gives {"Smith", "2"}, "Smith_2" gives {"Smith", "2"}, and "Smith" gives
    // {"Smith", ""}.
    auto first = baseName.find('_');
    if (first == std::string::npos)
        return {baseName, ""};
    auto second = baseName.find('_', first + 1);
    return {baseName.substr(0, first),
            baseName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}
}  // namespace

std::vector<std::string> availablePhotos(const std::string& gamePath, int neighborhood, const OpenFamily& openFamily) {
    std::vector<std::string> names;
    if (gamePath.empty())
        return names;
    // Photos of other neighborhoods are never filtered by family, even when their name and ID
    // equal the open family's.
    bool ownNeighborhood = neighborhood == openFamily.neighborhood;
    for (const auto& entry : findEntries(albumPathOf(gamePath, neighborhood) + "\\*.jpg")) {
        // The "_thumb" test runs on the full file name, extension included.
        if (entry.isFolder || !hasJpgExtension(entry.name) || entry.name.find("_thumb") != std::string::npos)
            continue;
        std::string baseName = baseNameOf(entry.name);
        if (ownNeighborhood) {
            FamilyOfPhoto family = familyOfPhoto(baseName);
            if (family.name == openFamily.name && family.id == openFamily.id)
                continue;
        }
        names.push_back(std::move(baseName));
    }
    // std::sort on std::string orders byte by byte.
    std::sort(names.begin(), names.end());
    return names;
}

std::string relativePhotoPath(int neighborhood, const std::string& baseName) {
    // substr(1) drops the leading backslash of the folder name: neighborhood 3 and "Smith_2_0003"
    // give "UserData3\PhotoAlbum\Smith_2_0003".
    return userDataFolderName(neighborhood).substr(1) + "\\PhotoAlbum\\" + baseName;
}

std::string availablePhotoFile(const std::string& gamePath, int neighborhood, const std::string& baseName) {
    return albumPathOf(gamePath, neighborhood) + "\\" + baseName + ".jpg";
}
