/*
 * Searches for the game folder in a fixed order of places and reports on each one. gamePlaces
 * lists the folder chosen in the program, then SIMS_DATA and InstallPath from the 32-bit and the
 * 64-bit registry views, then the usual install folders under Program Files. findGame checks each
 * place with checkGameFolder, takes the first one that holds a neighborhood folder, and writes one
 * report line per place. cleanedFolderPath tidies typed paths, and gameKeyView picks the registry
 * view the other game values are read from.
 */
#include "album/GameSearch.h"

#include "album/GameLocations.h"
#include "platform/FileSystem.h"

namespace {

// The game's own installers write both values in the same buffer size as SIMS_DATA.
constexpr std::size_t GameFolderValueSize = 260;

std::string gameKeyText(const Registry& registry, RegistryHive view, const char* value) {
    // A missing value reads as "", which checkGameFolder reports as not set.
    return registry.readString(view, GameKeyPath, value, GameFolderValueSize).value_or("");
}

std::string verdictText(GameFolderCheck check, bool taken) {
    switch (check) {
    case GameFolderCheck::NotGiven: return "not set";
    case GameFolderCheck::Missing: return "the folder does not exist";
    case GameFolderCheck::NoNeighborhood: return "holds no neighborhood folder (UserData)";
    case GameFolderCheck::Found: break;
    }
    // Reached only for Found: the place is either the one taken or a later place that also holds
    // the game.
    return taken ? "taken" : "holds the game too, not taken: an earlier place comes first";
}

}  // namespace

std::string cleanedFolderPath(const std::string& typed) {
    // Only spaces and tabs are trimmed; an all-blank entry gives "".
    auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    std::string path = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    auto isDriveRoot = [&] { return path.size() == 3 && path[1] == ':'; };
    // Trailing backslashes are stripped except from a drive root ("C:\" stays) and from a lone
    // "\".
    while (path.size() > 1 && path.back() == '\\' && !isDriveRoot())
        path.pop_back();
    return path;
}

std::string gameFolderReport(const std::string& source, const std::string& folder, GameFolderCheck check,
                             bool taken) {
    std::string line = "Game folder from " + source + ": ";
    // With no folder only the verdict follows, as in "Game folder from X: not set".
    return line + (folder.empty() ? verdictText(check, taken) : folder + " - " + verdictText(check, taken));
}

GameFolderCheck checkGameFolder(const std::string& folder) {
    if (folder.empty())
        return GameFolderCheck::NotGiven;
    if (!folderExists(folder))
        return GameFolderCheck::Missing;
    // A folder counts as the game's only when neighborhoodTexts finds at least one UserData folder
    // in it.
    return neighborhoodTexts(folder).empty() ? GameFolderCheck::NoNeighborhood : GameFolderCheck::Found;
}

std::vector<GamePlace> gamePlaces(const Registry& registry, const std::string& chosenFolder,
                                  const ProgramFilesFolders& programFiles) {
    // The chosen folder comes first, so it is taken whenever it qualifies.
    std::vector<GamePlace> places{{"the folder chosen in Velmora", chosenFolder}};
    const std::pair<RegistryHive, const char*> views[] = {{RegistryHive::LocalMachine, "32-bit registry view"},
                                                          {RegistryHive::LocalMachine64, "64-bit registry view"}};
    for (const auto& [view, viewName] : views)
        for (const char* value : {"SIMS_DATA", "InstallPath"})
            places.push_back({std::string(value) + " (" + viewName + ")", gameKeyText(registry, view, value)});

    const struct {
        const std::string& programFiles;
        const char* folder;
        const char* source;
    } usualFolders[] = {
        {programFiles.x86, "\\Steam\\steamapps\\common\\The Sims Legacy Collection",
         "the Steam folder of the Legacy Collection"},
        {programFiles.native, "\\EA Games\\The Sims Legacy", "the EA app folder of the Legacy Collection"},
        {programFiles.x86, "\\Maxis\\The Sims", "the Maxis folder of 32-bit programs"},
        {programFiles.native, "\\Maxis\\The Sims", "the Maxis folder of Program Files"},
    };
    // Duplicates are looked for only among the usual folders, so a registry path equal to a usual
    // folder is listed twice.
    const std::size_t firstUsual = places.size();
    for (const auto& usual : usualFolders) {
        // A Program Files folder that is unknown (empty) contributes no places.
        if (usual.programFiles.empty())
            continue;
        std::string folder = usual.programFiles + usual.folder;
        // On 32-bit Windows both Program Files folders are one: its Maxis folder is tried once.
        bool listed = false;
        for (std::size_t i = firstUsual; i < places.size(); ++i)
            listed |= places[i].folder == folder;
        if (!listed)
            places.push_back({usual.source, folder});
    }
    return places;
}

GameSearch findGame(const std::vector<GamePlace>& places) {
    GameSearch search;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const GamePlace& place = places[i];
        GameFolderCheck check = checkGameFolder(place.folder);
        // Only the first Found place is taken; later places are still checked and reported so that
        // the log shows every candidate.
        bool taken = check == GameFolderCheck::Found && search.taken < 0;
        if (taken) {
            search.taken = int(i);
            search.gamePath = place.folder;
        }
        search.report.push_back(gameFolderReport(place.source, place.folder, check, taken));
    }
    return search;
}

RegistryHive gameKeyView(const Registry& registry) {
    auto namesFolder = [&](RegistryHive view) {
        return !gameKeyText(registry, view, "SIMS_DATA").empty() || !gameKeyText(registry, view, "InstallPath").empty();
    };
    // The 64-bit view is used only when it names a folder and the 32-bit view does not; when both
    // or neither name one, the 32-bit view is used.
    if (!namesFolder(RegistryHive::LocalMachine) && namesFolder(RegistryHive::LocalMachine64))
        return RegistryHive::LocalMachine64;
    return RegistryHive::LocalMachine;
}
