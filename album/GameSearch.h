#pragma once
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/System.h"

// Whether a folder is an installation of the game that Velmora can work in: the folder exists and
// holds at least one neighborhood folder (UserData, UserData2, ...) as the neighborhood pickers
// list them.
enum class GameFolderCheck { Found, NotGiven, Missing, NoNeighborhood };
GameFolderCheck checkGameFolder(const std::string& folder);

// A folder's path as the player typed or pasted it, made plain: without blanks around it, without
// the double quotes a copied path may come in, and without a trailing backslash unless it is a
// drive's root ("C:\").
std::string cleanedFolderPath(const std::string& typed);

// One line of the log about a folder that may be the game's: "Game folder from " + source + ": "
// + the folder, " - " and why it was taken or not ("not set" alone when there is no folder).
// taken tells a folder that holds the game and is used from one that holds it and is passed over.
std::string gameFolderReport(const std::string& source, const std::string& folder, GameFolderCheck check,
                             bool taken);

// One place that may name the game's folder: what names it, and the folder it names (empty when
// that place names none, such as a registry value that is not there).
struct GamePlace {
    std::string source;
    std::string folder;
};

// The places in the order they are tried: the folder the player chose in Velmora; SIMS_DATA, then
// InstallPath, of the game's key in the 32-bit and then the 64-bit registry view; then the usual
// install folders of the editions under the Program Files folders (the Legacy Collection from
// Steam and from the EA app, the Maxis folder of the discs). A Program Files folder the system
// does not have gives no place, so that no drive's root is ever searched.
std::vector<GamePlace> gamePlaces(const Registry& registry, const std::string& chosenFolder,
                                  const ProgramFilesFolders& programFiles);

struct GameSearch {
    std::string gamePath;  // the folder of the first place that holds the game; empty when none does
    int taken = -1;        // the index of that place, -1 when none holds the game
    // One line per place: what names it, the folder and why it was or was not taken.
    std::vector<std::string> report;
};
// Checks every place (all of them, so that the report also names installations not taken).
GameSearch findGame(const std::vector<GamePlace>& places);

// The view of HKEY_LOCAL_MACHINE whose game key the game's other values are read from: the 32-bit
// view, unless only the 64-bit view's key names a folder (SIMS_DATA or InstallPath).
RegistryHive gameKeyView(const Registry& registry);
