/*
 * Tests how the family rows of a neighborhood are built. It covers family keys taken from photo
 * file names, the rows read for each neighborhood of the sample game, question marks when
 * Neighborhood.iff is gone, and when a missing file counts as an error. It also covers the sort
 * order, the listing of families still waiting in the VLM_TEMP work folder, and the neighborhood
 * folder texts. The fixture copies the sample game into a temporary folder before each test.
 */
#include "album/FamilyRows.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "album/GameLocations.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"
#include "tests/support/TempFolder.h"

namespace {
class SampleFamilies : public ::testing::Test {
protected:
    void SetUp() override { copyTree(VELMORA_SOURCE_DIR "/sample/game", game.path()); }
    TempFolder game;
};
}  // namespace

TEST(FamilyRows, FamilyKeys) {
    EXPECT_EQ(familyKeyOf("Smith_2_0005.jpg"), "Smith_2");
    EXPECT_EQ(familyKeyOf("Smith_2_0005_thumb.jpg"), "Smith_2");
    EXPECT_EQ(familyKeyOf("van Dorn_9_0001.jpg"), "van Dorn_9");
    EXPECT_EQ(familyKeyOf("Smith_2.jpg"), "");
    EXPECT_EQ(familyKeyOf("cover.jpg"), "");
    // The key is the text before the last underscore-and-number part, with any _thumb ignored, so
    // "__x" gives "_". A name with fewer than two underscores gives an empty key.
    EXPECT_EQ(familyKeyOf("__x.jpg"), "_");
}

TEST_F(SampleFamilies, FamiliesOfEachNeighborhood) {
    struct Case {
        int neighborhood;
        std::vector<FamilyRow> rows;
    } cases[] = {
        // Marsh has photos but no record and is left out; Pryce has a record but no photos.
        {1, {{"Dubois", "12", "4"}, {"Smith", "5", "7"}, {"Smith", "20", "2"}, {"Zarez", "31", "17"},
             {"van Dorn", "44", "9"}}},
        {2, {{"Brandt", "10", "1"}, {"Okafor", "22", "6"}, {"Smith", "7", "2"}}},
        {10, {{"Lindqvist", "2", "12"}, {"Quill", "15", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.neighborhood);
        // Rows come back sorted by name bytes and then by the second field as a number, so Smith 5
        // comes before Smith 20.
        NeighborhoodFamilies families = familyRowsOfNeighborhood(game.path(), c.neighborhood);
        EXPECT_EQ(families.rows, c.rows);
        EXPECT_FALSE(families.dataReadingError);
    }
}

TEST_F(SampleFamilies, MissingNeighborhoodFileShowsQuestionMarks) {
    // Without the neighborhood file, the names still come from the photo keys, but both other
    // fields read "?". The error flag is set, and no such row can be opened.
    ASSERT_EQ(std::remove(nativePath(game.file("UserData2\\Neighborhood.iff")).c_str()), 0);
    NeighborhoodFamilies families = familyRowsOfNeighborhood(game.path(), 2);
    EXPECT_EQ(families.rows,
              (std::vector<FamilyRow>{{"Brandt", "?", "?"}, {"Okafor", "?", "?"}, {"Smith", "?", "?"}}));
    EXPECT_TRUE(families.dataReadingError);
    for (const auto& row : families.rows)
        EXPECT_FALSE(canOpenFamilyRow(row));
}

// The message is about rows marked "?": a neighborhood without photos, or a game folder without
// neighborhoods, has no rows to mark, so its missing file is no error to show.
TEST_F(SampleFamilies, NothingToMarkNoDataReadingError) {
    // Three cases are set up. Neighborhood 10 loses both its file and its photos, UserData3 exists
    // but is empty, and a second temporary folder holds no game at all.
    ASSERT_EQ(std::remove(nativePath(game.file("UserData10\\Neighborhood.iff")).c_str()), 0);
    for (const auto& entry : findEntries(game.file("UserData10\\PhotoAlbum\\*.*")))
        ASSERT_EQ(std::remove(nativePath(game.file("UserData10\\PhotoAlbum\\" + entry.name)).c_str()), 0);
    makeFolders(game.file("UserData3"));
    TempFolder noGame;
    const std::pair<std::string, int> cases[] = {{game.path(), 10}, {game.path(), 3}, {noGame.path(), 1}};
    for (const auto& [gamePath, neighborhood] : cases) {
        SCOPED_TRACE(gamePath + " " + std::to_string(neighborhood));
        NeighborhoodFamilies families = familyRowsOfNeighborhood(gamePath, neighborhood);
        EXPECT_TRUE(families.rows.empty());
        EXPECT_FALSE(families.dataReadingError);
    }
}

TEST(FamilyRows, SortByNameBytesThenLotNumber) {
    std::vector<FamilyRow> rows = {{"adams", "1", "1"}, {"Smith", "20", "2"}, {"Zed", "3", "3"}, {"Smith", "5", "7"},
                                   {"Smith", "-1", "8"}, {"Smith", "?", "?"}, {"Adams", "100", "4"}};
    sortFamilyRows(rows);
    // Names compare by bytes, so upper case comes first and "adams" comes last. Within Smith, -1
    // and "?" come before 5 and 20, and those two sort as numbers, not as text.
    EXPECT_EQ(rows, (std::vector<FamilyRow>{{"Adams", "100", "4"}, {"Smith", "-1", "8"}, {"Smith", "?", "?"},
                                            {"Smith", "5", "7"}, {"Smith", "20", "2"}, {"Zed", "3", "3"},
                                            {"adams", "1", "1"}}));
    // A row whose fields hold "?" cannot be opened; one with both numbers can.
    EXPECT_TRUE(canOpenFamilyRow({"Smith", "5", "7"}));
    EXPECT_FALSE(canOpenFamilyRow({"Smith", "?", "?"}));
}

TEST(FamilyRows, OneRowPerFamilyKeyInTheOrderFirstFound) {
    TempFolder album;
    for (const char* name : {"Smith_2_0000.jpg", "Smith_2_0000_thumb.jpg", "Smith_2_0001.jpg", "Smith_7_0000.jpg",
                             "cover.jpg", "Smith_2.jpg", "notes.txt"})
        writeFile(album.file(name), "");
    makeFolders(album.file("Jones_1_0000.jpg"));
    // Thumbnails and repeated keys add no row, and names without a key are skipped. The folder
    // named like a photo is not read as a family. No neighborhood file is read, so only the name
    // is filled in, and Smith_2 and Smith_7 give one Smith row each.
    std::vector<FamilyRow> rows = familyRowsFromPhotos(album.path());
    EXPECT_EQ(rows, (std::vector<FamilyRow>{{"Smith", "", ""}, {"Smith", "", ""}}));
}

// An update cut short can leave a family's photos, or only its journal, in the work folder: the
// family must stay listed, or its album could never be opened and recovered.
TEST(FamilyRows, FamiliesWaitingInTheWorkFolderAreListedAfterTheAlbumFolders) {
    TempFolder album;
    for (const char* name : {"Smith_2_0000.jpg", "VLM_TEMP\\Smith_2_0001.jpg", "VLM_TEMP\\Jones_4_0000.jpg",
                             "VLM_TEMP\\Jones_4_0000_thumb.jpg", "VLM_TEMP\\Brown_6_journal.vlm",
                             "VLM_TEMP\\Gray_8_journal.vlm.vlmtmp", "VLM_TEMP\\notes.txt"})
        writeFile(album.file(name), "");
    // Jones gives one row despite its thumbnail, and Brown comes from its journal alone. Gray's
    // journal with the .vlmtmp ending and notes.txt add no row.
    std::vector<FamilyRow> rows = familyRowsFromPhotos(album.path());
    EXPECT_EQ(rows, (std::vector<FamilyRow>{{"Smith", "", ""}, {"Jones", "", ""}, {"Brown", "", ""}}));
}

TEST_F(SampleFamilies, TheTemplateFolderIsNoNeighborhood) {
    // The sample's template folder gives no neighborhood entry.
    EXPECT_EQ(neighborhoodTexts(game.path()), (std::vector<std::string>{"01", "02", "10"}));
}
