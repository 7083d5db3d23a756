/*
 * Reads the game's registry values and derives folder names and neighborhood labels from them.
 * readGameLocations picks the registry view once and reads the current neighborhood and expansion
 * marker from it. It takes the game folder from GameSearch's ordered search, builds the album
 * path, and optionally logs the search. neighborhoodTexts turns a game folder's UserData folders
 * into two-digit labels, which neighborhoodNumberOf and neighborhoodTextOf convert to and from
 * numbers.
 */
#include "album/GameLocations.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "album/GameSearch.h"
#include "diag/EventLog.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"

namespace {

// Like the C library's decimal conversion: optional blanks and sign, digits up to the first
// non-digit, 0 when there are none.
int leadingNumber(const std::string& text) {
    // "12abc" gives 12, " -3" gives -3, and "abc" or "" gives 0.
    return std::atoi(text.c_str());
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

int currentNeighborhoodNumber(const Registry& registry, RegistryHive view) {
    auto value = registry.queryValue(view, GameKeyPath, "SIMS_CURRENT_NEIGHBORHOOD_NUM", 4);
    if (!value)
        return -1;
    // Players' registries hold this value as text or as a 32-bit number; both mean a number.
    if (value->type == 4 && value->data.size() == 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(value->data.data());
        return int(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                   std::uint32_t(b[3]) << 24);
    }
    // Any other type or size is read as text and converted with leadingNumber.
    return leadingNumber(registryText(*value));
}

int isExpansionInstalled(const Registry& registry, RegistryHive view) {
    static const char* const markers[] = {"EP7Installed", "EP6Installed", "EP5Installed", "EP4Installed",
                                          "EP3Installed", "EP2Installed", "EPInstalled"};
    for (const char* marker : markers)
        if (registry.queryValue(view, GameKeyPath, marker, 2))
            return 1;
    return 0;
}

std::string userDataFolderName(int neighborhood) {
    // Neighborhood 0 or below also maps to "\UserData", the same as neighborhood 1.
    return neighborhood <= 1 ? "\\UserData" : "\\UserData" + std::to_string(neighborhood);
}

std::string albumPathOf(const std::string& gamePath, int neighborhood) {
    return gamePath + userDataFolderName(neighborhood) + "\\PhotoAlbum";
}

GameLocations readGameLocations(const Registry& registry, const std::string& chosenFolder,
                                const ProgramFilesFolders& programFiles, bool logging) {
    GameLocations locations;
    RegistryHive view = gameKeyView(registry);
    // An unreadable value (-1) and 0 both become neighborhood 1.
    locations.neighborhoodNumber = std::max(1, currentNeighborhoodNumber(registry, view));
    GameSearch search = findGame(gamePlaces(registry, chosenFolder, programFiles));
    locations.gamePath = search.gamePath;
    locations.expansionInstalled = isExpansionInstalled(registry, view);
    // The album path is built even when no game folder was found, in which case it starts with
    // "\UserData".
    locations.albumPath = albumPathOf(locations.gamePath, locations.neighborhoodNumber);
    if (logging) {
        eventLog.writeMessages(search.report);
        if (search.taken < 0)
            eventLog.writeLabeled("WARNING:", "The game's folder was not found.");
        eventLog.writeMessage("Game path = " + locations.gamePath);
        eventLog.writeMessage("Album path = " + locations.albumPath);
    }
    return locations;
}

std::vector<std::string> neighborhoodTexts(const std::string& gamePath) {
    std::vector<std::string> texts;
    if (gamePath.empty())
        return texts;
    for (const auto& entry : findEntries(gamePath + "\\*.*")) {
        if (!entry.isFolder)
            continue;
        std::string name = entry.name;
        auto dot = name.find_last_of('.');
        // The text after the last dot is dropped: "UserData2.bak" is examined as "userdata2".
        if (dot != std::string::npos)
            name.erase(dot);
        name = lowerCase(name);
        if (name.find("userdata") == std::string::npos || name.find("template") != std::string::npos)
            continue;
        // The characters after the 8 of "userdata" are the number: "userdata" gives "01",
        // "userdata7" gives "07", "userdata10" gives "10", and three or more characters are
        // dropped.
        std::string number = name.size() > 8 ? name.substr(8) : std::string();
        if (number.size() == 0)
            texts.push_back("01");
        else if (number.size() == 1)
            texts.push_back("0" + number);
        else if (number.size() == 2)
            texts.push_back(number);
    }
    // Zero-padding to two digits makes this text sort match numeric order, "02" before "10".
    std::sort(texts.begin(), texts.end());
    return texts;
}

// "00" or "xx" gives 1, the same as "01".
int neighborhoodNumberOf(const std::string& text) { return std::max(1, leadingNumber(text)); }

std::string neighborhoodTextOf(int neighborhood) {
    std::string text = std::to_string(std::max(1, neighborhood));
    // 5 gives "05"; 0 and negative numbers give "01".
    return text.size() < 2 ? "0" + text : text;
}
