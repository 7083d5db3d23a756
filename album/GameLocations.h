#pragma once
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/System.h"

inline constexpr const char* GameKeyPath = "Software\\Maxis\\The Sims";

// SIMS_CURRENT_NEIGHBORHOOD_NUM: text in a 4-byte buffer (so at most three digits) read as a
// decimal number up to the first non-digit, or a 32-bit number; -1 when it cannot be read. Read
// from the game's key in the given view of HKEY_LOCAL_MACHINE.
int currentNeighborhoodNumber(const Registry& registry, RegistryHive view = RegistryHive::LocalMachine);
// 1 when one of the expansion markers EP7Installed ... EPInstalled reads into 2 bytes, else 0.
int isExpansionInstalled(const Registry& registry, RegistryHive view = RegistryHive::LocalMachine);

// "\UserData" for neighborhood 1 or less, "\UserData" + N for N of 2 or more.
std::string userDataFolderName(int neighborhood);
// gamePath + userDataFolderName(neighborhood) + "\PhotoAlbum"
std::string albumPathOf(const std::string& gamePath, int neighborhood);

// Where the program starts: the game's folder (empty when it was not found), the start-up
// neighborhood (at least 1), the expansion marker and the album folder built from them.
struct GameLocations {
    std::string gamePath;
    int neighborhoodNumber = 1;
    int expansionInstalled = 0;
    std::string albumPath;
};

// Finds the game (see gamePlaces) and reads the game key's other values from the view that names
// the game (gameKeyView). When logging, writes where it looked and what it found there, a warning
// when the game was not found, then "Game path = " and "Album path = ".
GameLocations readGameLocations(const Registry& registry, const std::string& chosenFolder,
                                const ProgramFilesFolders& programFiles, bool logging);

// The neighborhoods of a game folder as the pickers list them: "01" for UserData, "02" for
// UserData2, "10" for UserData10; sorted. Folders named with "template", with more than two
// characters after "userdata", and plain files are left out. No game folder (an empty path) has
// no neighborhoods: the root of the current drive is not searched for them.
std::vector<std::string> neighborhoodTexts(const std::string& gamePath);
// The neighborhood number of a listed text ("01" -> 1, "10" -> 10); 1 for anything unreadable.
int neighborhoodNumberOf(const std::string& text);
// The listed text of a neighborhood number (1 -> "01", 12 -> "12").
std::string neighborhoodTextOf(int neighborhood);
