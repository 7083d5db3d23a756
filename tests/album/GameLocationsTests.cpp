/*
 * Tests readGameLocations and its helpers, with a MemoryRegistry standing in for the system
 * registry. It covers the game key's folder, neighborhood number and expansion-marker values, and
 * the UserData folder names built from neighborhood numbers. It also covers the naming rule that
 * finds neighborhood folders on disk and the lines written to the event log while the game folder
 * is looked for.
 */
#include <gtest/gtest.h>

#include "album/GameLocations.h"
#include "diag/EventLog.h"
#include "platform/MemoryRegistry.h"
#include "tests/support/TempFolder.h"

namespace {
class GameKey : public ::testing::Test {
protected:
    // Writes a string value under the game's key in the local machine hive, where the functions
    // under test read.
    void set(const std::string& name, const std::string& text) {
        registry.setString(RegistryHive::LocalMachine, GameKeyPath, name, text);
    }
    MemoryRegistry registry;
};
}  // namespace

TEST_F(GameKey, MissingKeyGivesEmptyGamePathAndNeighborhoodOne) {
    // With no key the game path stays empty. The album path is still built on that empty path,
    // which leaves only \UserData\PhotoAlbum.
    GameLocations locations = readGameLocations(registry, "", {}, false);
    EXPECT_EQ(locations.gamePath, "");
    EXPECT_EQ(locations.neighborhoodNumber, 1);
    EXPECT_EQ(locations.expansionInstalled, 0);
    EXPECT_EQ(locations.albumPath, "\\UserData\\PhotoAlbum");
}

// Leading digits are read as the number, so "7x" gives 7 and both "abc" and "" give 0. A minus
// sign is kept, so "-3" gives -3, while "1234" reads as -1. At start-up any number below 1 becomes
// neighborhood 1.
TEST_F(GameKey, NeighborhoodNumberTexts) {
    struct Case {
        const char* text;
        int number;     // as read
        int neighborhood;  // as used at start-up
    } cases[] = {
        {"2", 2, 2}, {"10", 10, 10}, {"123", 123, 123}, {"1234", -1, 1}, {"0", 0, 1},
        {"-3", -3, 1}, {"abc", 0, 1}, {"7x", 7, 7}, {"", 0, 1},
    };
    set("SIMS_DATA", "C:\\Game");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        set("SIMS_CURRENT_NEIGHBORHOOD_NUM", c.text);
        EXPECT_EQ(currentNeighborhoodNumber(registry), c.number);
        EXPECT_EQ(readGameLocations(registry, "", {}, false).neighborhoodNumber, c.neighborhood);
    }
}

TEST_F(GameKey, NeighborhoodNumberStoredAsDword) {
    // A DWORD value is four bytes with the least significant first, so these bytes hold 3.
    registry.setValue(RegistryHive::LocalMachine, GameKeyPath, "SIMS_CURRENT_NEIGHBORHOOD_NUM",
                      {regtype::Dword, std::string("\x03\x00\x00\x00", 4)});
    EXPECT_EQ(currentNeighborhoodNumber(registry), 3);
}

TEST_F(GameKey, OnlyTheFirstReadableExpansionMarkerMatters) {
    set("EP5Installed", "Yes");  // too long for the 2-byte buffer
    // The unreadable value counts as not installed.
    EXPECT_EQ(isExpansionInstalled(registry), 0);
    set("EPInstalled", "1");
    EXPECT_EQ(isExpansionInstalled(registry), 1);
    // Once EPInstalled has read as 1, the later binary EP7Installed value does not change the
    // answer.
    registry.setValue(RegistryHive::LocalMachine, GameKeyPath, "EP7Installed", {regtype::Binary, std::string(2, '\0')});
    EXPECT_EQ(isExpansionInstalled(registry), 1);
}

TEST(UserDataFolder, NamesAndAlbumPaths) {
    // Numbers of 1 or less give the plain \UserData; any other number is appended to the name.
    EXPECT_EQ(userDataFolderName(-4), "\\UserData");
    EXPECT_EQ(userDataFolderName(1), "\\UserData");
    EXPECT_EQ(userDataFolderName(2), "\\UserData2");
    EXPECT_EQ(userDataFolderName(10), "\\UserData10");
    EXPECT_EQ(albumPathOf("C:\\Game", 3), "C:\\Game\\UserData3\\PhotoAlbum");
    // Neighborhood texts have two digits, and a single-digit number gets a leading zero.
    EXPECT_EQ(neighborhoodNumberOf("01"), 1);
    EXPECT_EQ(neighborhoodNumberOf("10"), 10);
    EXPECT_EQ(neighborhoodTextOf(1), "01");
    EXPECT_EQ(neighborhoodTextOf(12), "12");
}

TEST(NeighborhoodFolders, NamingRuleOnARealFolderTree) {
    TempFolder game;
    // Names match without regard to case, as USERDATA3 shows. The template folders, Downloads,
    // UserData123, UserData7.old and the file named UserData5 give no entry.
    for (const char* folder : {"UserData", "UserData2", "USERDATA3", "UserData10", "UserData123",
                               "UserData Template", "userdata template 2", "Downloads", "UserData7.old"})
        makeFolders(game.file(folder));
    writeFile(game.file("UserData5"), "a file, not a folder");
    EXPECT_EQ(neighborhoodTexts(game.path()),
              (std::vector<std::string>{"01", "02", "03", "07", "10"}));
    EXPECT_TRUE(neighborhoodTexts(game.file("missing")).empty());
    EXPECT_TRUE(neighborhoodTexts("").empty()) << "no game folder: the drive's root is not searched";
}

// Every place is named with what was found there, the game's folder and the album folder follow;
// without a game a warning says so. Nothing is written when not logging.
TEST(GameLocationsLog, PlacesAndPathLinesAreWrittenWhenLogging) {
    TempFolder temp;
    const std::string game = temp.file("The Sims");
    makeFolders(game + "\\UserData");
    MemoryRegistry registry;
    registry.setString(RegistryHive::LocalMachine, GameKeyPath, "SIMS_DATA", game);
    // eventLog is a global log. It is opened into the temporary folder and closed before the file
    // is read back.
    ASSERT_TRUE(eventLog.open(temp.file("velmora.log")));
    // The logging call records all five places, including those after the one taken, and then the
    // two path lines. The non-logging call adds nothing. After the registry is cleared, no place
    // is set, so the log shows the warning and the empty game path.
    readGameLocations(registry, "", {}, true);
    readGameLocations(registry, "", {}, false);
    registry.clear();
    readGameLocations(registry, "", {}, true);
    eventLog.close();
    EXPECT_EQ(readFile(temp.file("velmora.log")),
              "LOG: Game folder from the folder chosen in Velmora: not set\r\n"
              "LOG: Game folder from SIMS_DATA (32-bit registry view): " + game + " - taken\r\n"
              "LOG: Game folder from InstallPath (32-bit registry view): not set\r\n"
              "LOG: Game folder from SIMS_DATA (64-bit registry view): not set\r\n"
              "LOG: Game folder from InstallPath (64-bit registry view): not set\r\n"
              "LOG: Game path = " + game + "\r\n"
              "LOG: Album path = " + game + "\\UserData\\PhotoAlbum\r\n"
              "LOG: Game folder from the folder chosen in Velmora: not set\r\n"
              "LOG: Game folder from SIMS_DATA (32-bit registry view): not set\r\n"
              "LOG: Game folder from InstallPath (32-bit registry view): not set\r\n"
              "LOG: Game folder from SIMS_DATA (64-bit registry view): not set\r\n"
              "LOG: Game folder from InstallPath (64-bit registry view): not set\r\n"
              "WARNING: The game's folder was not found.\r\n"
              "LOG: Game path = \r\n"
              "LOG: Album path = \\UserData\\PhotoAlbum\r\n");
}
