// Finding the game: the player's chosen folder, the game's key in both registry views and the usual
// install folders, each taken only when it exists and holds a neighborhood folder. Real folders in
// a temporary folder stand for the installations, its "x86" and "native" folders for the two
// Program Files folders; the registry is the in-memory one.
#include <gtest/gtest.h>

#include <algorithm>

#include "album/GameLocations.h"
#include "album/GameSearch.h"
#include "platform/MemoryRegistry.h"
#include "tests/support/TempFolder.h"

namespace {

const RegistryHive View32 = RegistryHive::LocalMachine;
const RegistryHive View64 = RegistryHive::LocalMachine64;
const char SteamFolder[] = "x86\\Steam\\steamapps\\common\\The Sims Legacy Collection";
const char EaAppFolder[] = "native\\EA Games\\The Sims Legacy";
const char MaxisFolder[] = "x86\\Maxis\\The Sims";

struct KeyValue {
    RegistryHive view;
    const char* name;
    const char* folder;  // below the temporary folder
};

struct Case {
    const char* name;
    std::vector<const char*> games;  // folders that hold an installation (a UserData folder)
    const char* chosen;              // the "Game Folder" setting, "" when none was chosen
    std::vector<KeyValue> key;
    const char* expectedGame;        // "" when the game is not found
    const char* expectedSource;      // the place that is taken
    std::vector<const char*> expectedLines;  // report lines, with {} for the temporary folder
};

// One machine of a case: its folders and its registry.
struct Machine {
    std::string at(const std::string& relative) const { return relative.empty() ? "" : temp.file(relative); }
    std::string withRoot(std::string line) const {
        for (auto mark = line.find("{}"); mark != std::string::npos; mark = line.find("{}"))
            line.replace(mark, 2, temp.path());
        return line;
    }
    ProgramFilesFolders programFiles() const { return {temp.file("x86"), temp.file("native")}; }

    TempFolder temp;
    MemoryRegistry registry;
};

}  // namespace

TEST(GameSearch, EachPlaceIsTakenOnlyWhenItHoldsTheGame) {
    const Case cases[] = {
        {"key present and right", {"Game"}, "", {{View32, "SIMS_DATA", "Game"}}, "Game",
         "SIMS_DATA (32-bit registry view)",
         {"Game folder from SIMS_DATA (32-bit registry view): {}\\Game - taken"}},
        {"key pointing at a missing folder", {}, "", {{View32, "SIMS_DATA", "Old PC\\The Sims"}}, "", "",
         {"Game folder from SIMS_DATA (32-bit registry view): {}\\Old PC\\The Sims - the folder does not exist"}},
        {"key pointing at a missing folder, the discs' Maxis folder installed", {MaxisFolder}, "",
         {{View32, "SIMS_DATA", "Old PC\\The Sims"}}, MaxisFolder, "the Maxis folder of 32-bit programs",
         {"Game folder from the Maxis folder of 32-bit programs: {}\\x86\\Maxis\\The Sims - taken"}},
        {"key pointing at a folder without neighborhoods", {}, "", {{View32, "SIMS_DATA", "x86\\Maxis"}}, "", "",
         {"Game folder from SIMS_DATA (32-bit registry view): {}\\x86\\Maxis - holds no neighborhood folder "
          "(UserData)"}},
        {"only InstallPath", {"Game"}, "", {{View32, "InstallPath", "Game"}}, "Game",
         "InstallPath (32-bit registry view)",
         {"Game folder from SIMS_DATA (32-bit registry view): not set",
          "Game folder from InstallPath (32-bit registry view): {}\\Game - taken"}},
        {"only the 64-bit view", {"Game"}, "", {{View64, "SIMS_DATA", "Game"}}, "Game",
         "SIMS_DATA (64-bit registry view)", {"Game folder from SIMS_DATA (64-bit registry view): {}\\Game - taken"}},
        {"the 32-bit view before the 64-bit one", {"Game", "Copy"}, "",
         {{View64, "SIMS_DATA", "Copy"}, {View32, "SIMS_DATA", "Game"}}, "Game", "SIMS_DATA (32-bit registry view)",
         {"Game folder from SIMS_DATA (64-bit registry view): {}\\Copy - holds the game too, not taken: an earlier "
          "place comes first"}},
        {"no key, the Legacy Collection from Steam", {SteamFolder}, "", {}, SteamFolder,
         "the Steam folder of the Legacy Collection",
         {"Game folder from the Steam folder of the Legacy Collection: {}\\x86\\Steam\\steamapps\\common\\The Sims "
          "Legacy Collection - taken"}},
        {"no key, the Legacy Collection from the EA app", {EaAppFolder}, "", {}, EaAppFolder,
         "the EA app folder of the Legacy Collection",
         {"Game folder from the Steam folder of the Legacy Collection: {}\\x86\\Steam\\steamapps\\common\\The Sims "
          "Legacy Collection - the folder does not exist"}},
        {"no key and nothing", {}, "", {}, "", "",
         {"Game folder from the folder chosen in Velmora: not set",
          "Game folder from the Maxis folder of Program Files: {}\\native\\Maxis\\The Sims - the folder does not "
          "exist"}},
        {"a chosen folder overrides the key", {"Game", "Mine"}, "Mine", {{View32, "SIMS_DATA", "Game"}}, "Mine",
         "the folder chosen in Velmora",
         {"Game folder from the folder chosen in Velmora: {}\\Mine - taken",
          "Game folder from SIMS_DATA (32-bit registry view): {}\\Game - holds the game too, not taken: an earlier "
          "place comes first"}},
        {"a chosen folder that no longer exists", {"Game"}, "Gone", {{View32, "SIMS_DATA", "Game"}}, "Game",
         "SIMS_DATA (32-bit registry view)",
         {"Game folder from the folder chosen in Velmora: {}\\Gone - the folder does not exist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine;
        for (const char* game : c.games)
            makeFolders(machine.at(game) + "\\UserData");
        // Not an installation: only the template of new neighborhoods.
        makeFolders(machine.at("x86\\Maxis\\UserData Template"));
        for (const KeyValue& value : c.key)
            machine.registry.setString(value.view, GameKeyPath, value.name, machine.at(value.folder));

        std::vector<GamePlace> places = gamePlaces(machine.registry, machine.at(c.chosen), machine.programFiles());
        GameSearch search = findGame(places);
        EXPECT_EQ(search.gamePath, machine.at(c.expectedGame));
        ASSERT_EQ(search.report.size(), places.size());
        if (*c.expectedSource) {
            ASSERT_GE(search.taken, 0);
            EXPECT_EQ(places[std::size_t(search.taken)].source, c.expectedSource);
        } else {
            EXPECT_EQ(search.taken, -1);
        }
        for (const char* line : c.expectedLines) {
            std::string expected = machine.withRoot(line);
            EXPECT_NE(std::find(search.report.begin(), search.report.end(), expected), search.report.end())
                << "no line \"" << expected << "\" in:\n"
                << ::testing::PrintToString(search.report);
        }

        GameLocations locations =
            readGameLocations(machine.registry, machine.at(c.chosen), machine.programFiles(), false);
        EXPECT_EQ(locations.gamePath, machine.at(c.expectedGame));
        EXPECT_EQ(locations.albumPath, machine.at(c.expectedGame) + "\\UserData\\PhotoAlbum");
    }
}

// The neighborhood number and the expansion markers come from the key of the view that names the
// game; the other view's values do not count.
TEST(GameSearch, OtherGameValuesComeFromTheViewThatNamesTheGame) {
    Machine machine;
    makeFolders(machine.at("Game\\UserData"));
    const std::string three("\x03\x00\x00\x00", 4);
    machine.registry.setString(View64, GameKeyPath, "InstallPath", machine.at("Game"));
    machine.registry.setValue(View64, GameKeyPath, "SIMS_CURRENT_NEIGHBORHOOD_NUM", {regtype::Dword, three});
    machine.registry.setString(View64, GameKeyPath, "EP2Installed", "1");
    machine.registry.setString(View32, GameKeyPath, "SIMS_CURRENT_NEIGHBORHOOD_NUM", "5");
    EXPECT_EQ(gameKeyView(machine.registry), View64);
    GameLocations locations = readGameLocations(machine.registry, "", {}, false);
    EXPECT_EQ(locations.gamePath, machine.at("Game"));
    EXPECT_EQ(locations.neighborhoodNumber, 3);
    EXPECT_EQ(locations.expansionInstalled, 1);
    EXPECT_EQ(locations.albumPath, machine.at("Game") + "\\UserData3\\PhotoAlbum");

    machine.registry.setString(View32, GameKeyPath, "SIMS_DATA", machine.at("Game"));
    EXPECT_EQ(gameKeyView(machine.registry), View32);
    locations = readGameLocations(machine.registry, "", {}, false);
    EXPECT_EQ(locations.neighborhoodNumber, 5);
    EXPECT_EQ(locations.expansionInstalled, 0);
}

// A Program Files folder the system does not have gives no place, so no search starts at the root
// of a drive; on 32-bit Windows, where both are one folder, its Maxis folder is one place.
TEST(GameSearch, UsualFoldersOnlyUnderProgramFilesFoldersThereAre) {
    MemoryRegistry registry;
    auto folders = [](const std::vector<GamePlace>& places) {
        std::vector<std::string> result;
        for (const GamePlace& place : places)
            if (!place.folder.empty())
                result.push_back(place.folder);
        return result;
    };
    EXPECT_EQ(gamePlaces(registry, "", {}).size(), 5u) << "the chosen folder and the four key values";
    EXPECT_EQ(folders(gamePlaces(registry, "", {"", "C:\\Program Files"})),
              (std::vector<std::string>{"C:\\Program Files\\EA Games\\The Sims Legacy",
                                        "C:\\Program Files\\Maxis\\The Sims"}));
    EXPECT_EQ(folders(gamePlaces(registry, "", {"C:\\Program Files", "C:\\Program Files"})),
              (std::vector<std::string>{"C:\\Program Files\\Steam\\steamapps\\common\\The Sims Legacy Collection",
                                        "C:\\Program Files\\EA Games\\The Sims Legacy",
                                        "C:\\Program Files\\Maxis\\The Sims"}));
}

// A path typed or pasted by the player, as the Choose Game Folder dialog takes it.
TEST(GameSearch, TypedFolderPathsAreMadePlain) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Games\\The Sims", "C:\\Games\\The Sims"},
        {"  C:\\Games\\The Sims\\ \t", "C:\\Games\\The Sims"},
        {"\"Z:\\home\\player\\The Sims Legacy Collection\"", "Z:\\home\\player\\The Sims Legacy Collection"},
        {"C:\\Games\\\\", "C:\\Games"},
        {"D:\\", "D:\\"},
        {"D:\\\\", "D:\\"},
        {"\\\\server\\games\\", "\\\\server\\games"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [typed, plain] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(cleanedFolderPath(typed), plain);
    }
}
