/*
 * Tests AlbumRows, which keeps for each row a number text, a kept or flagged image and an owned
 * PhotoEntry, along with the photo-number helpers. Rows are built from base names. The tests check
 * that sorting is byte-wise, that swap, take and insert move a row's three parts together, which
 * observer calls each change makes, and that a photo's id follows it through moves but is not
 * reused after it is destroyed.
 */
#include "album/AlbumRows.h"

#include <gtest/gtest.h>

#include <new>

namespace {
// Appends rows in the given order, each with its name's photo number as text, RowKept and a
// caption made from the name, so a test can tell which entry landed where.
AlbumRows rowsOf(std::initializer_list<const char*> baseNames) {
    AlbumRows rows;
    for (const char* name : baseNames)
        rows.append(photoNumberOf(name), RowKept, std::make_unique<PhotoEntry>(name, std::string("caption of ") + name));
    return rows;
}

std::vector<std::string> textsOf(const AlbumRows& rows) {
    std::vector<std::string> texts;
    for (int i = 0; i < rows.count(); ++i)
        texts.push_back(rows.text(i));
    return texts;
}
}  // namespace

TEST(PhotoNumber, IsTheTextAfterTheLastUnderscore) {
    EXPECT_EQ(photoNumberOf("Smith_12_0003"), "0003");
    EXPECT_EQ(photoNumberOf("Van_Dyke_7_0010"), "0010");
    EXPECT_EQ(photoNumberOf("NoUnderscore"), "NoUnderscore");
    // A trailing underscore gives an empty number, not the whole name.
    EXPECT_EQ(photoNumberOf("Trailing_"), "");
}

TEST(PhotoNumber, IsWrittenWithFourDigitsAndNeverCut) {
    EXPECT_EQ(photoNumberText(0), "0000");
    EXPECT_EQ(photoNumberText(199), "0199");
    EXPECT_EQ(photoNumberText(9999), "9999");
    // Numbers past four digits keep all their digits.
    EXPECT_EQ(photoNumberText(10000), "10000");
}

TEST(AlbumRows, SortIsByteWiseOnBaseNames) {
    // 10 before 9 (no numeric reading), upper case before lower case, and a byte above 0x7F after
    // every ASCII letter (unsigned comparison).
    AlbumRows rows = rowsOf({"S_1_9", "S_1_10", "S_1_\xE9", "S_1_a", "S_1_B"});
    rows.sortByBaseName();
    EXPECT_EQ(textsOf(rows), (std::vector<std::string>{"10", "9", "B", "a", "\xE9"}));
}

TEST(AlbumRows, SwapAndTakeKeepTextFlagAndEntryTogether) {
    AlbumRows rows = rowsOf({"S_1_0000", "S_1_0001", "S_1_0002"});
    rows.setImage(2, RowFlagged);
    rows.swapRows(0, 2);
    EXPECT_EQ(rows.text(0), "0002");
    EXPECT_EQ(rows.image(0), RowFlagged);
    EXPECT_EQ(rows.entry(0)->caption(), "caption of S_1_0002");
    EXPECT_EQ(rows.image(2), RowKept);

    // take removes row 0 and hands back its parts. Inserting them at count() appends them, so 0002
    // ends up last and still flagged.
    AlbumRow moved = rows.take(0);
    rows.insert(rows.count(), moved.text, moved.image, std::move(moved.entry));
    EXPECT_EQ(textsOf(rows), (std::vector<std::string>{"0001", "0000", "0002"}));
    EXPECT_EQ(rows.entry(2)->baseName(), "S_1_0002");
    EXPECT_TRUE(rows.row(2).flagged());
}

TEST(AlbumRows, ObserverHearsEveryChange) {
    struct Recorder : AlbumRowsObserver {
        std::vector<std::string> events;
        void rowsReset() override { events.push_back("reset"); }
        void rowInserted(int i) override { events.push_back("insert " + std::to_string(i)); }
        void rowRemoved(int i) override { events.push_back("remove " + std::to_string(i)); }
        void rowChanged(int i) override { events.push_back("change " + std::to_string(i)); }
    } recorder;
    AlbumRows rows = rowsOf({"S_1_0000", "S_1_0001"});
    rows.setObserver(&recorder);
    rows.swapRows(0, 1);
    rows.setImage(1, RowFlagged);
    rows.remove(0);
    rows.append("0005", RowKept, std::make_unique<PhotoEntry>("S_1_0005", ""));
    rows.clear();
    // Each swapRows call reports both rows as changed, and setImage reports one row. The append
    // comes after the removal, so it is inserted at 1. clear gives a single reset.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"change 0", "change 1", "change 1", "remove 0",
                                                          "insert 1", "reset"}));
    EXPECT_TRUE(rows.empty());
}

// A window remembers the photo it shows by its id. A photo made where one that went had lived is
// another photo all the same, and a row keeps its photo's id through moves and renumbering.
TEST(AlbumRows, APhotoIsKnownByItsIdWhereverItsMemoryAndRowAre) {
    // Placement new builds the second photo at the first one's address with the same name, so only
    // the id can tell the two apart.
    alignas(PhotoEntry) unsigned char storage[sizeof(PhotoEntry)];
    auto* shown = new (storage) PhotoEntry("Smith_2_0000", "shown");
    std::uint64_t shownId = shown->id();
    shown->~PhotoEntry();
    auto* next = new (storage) PhotoEntry("Smith_2_0000", "shown");
    EXPECT_NE(next->id(), shownId) << "the photo in the same memory passed for the one shown";
    EXPECT_NE(next->id(), 0u);
    next->~PhotoEntry();

    AlbumRows rows;
    for (const char* name : {"Smith_2_0000", "Smith_2_0001", "Smith_2_0002"})
        rows.append(photoNumberOf(name), RowKept, std::make_unique<PhotoEntry>(name, ""));
    std::uint64_t first = rows.entry(0)->id();
    rows.swapRows(0, 2);
    EXPECT_EQ(rows.indexOf(first), 2);
    // Renumbering through setPlace changes the row's place and name but leaves its entry's id and
    // its index as they were.
    rows.setPlace(2, {PhotoFolder::Album, "Smith_2_0007"});
    EXPECT_EQ(rows.indexOf(first), 2);
    // Once the row is removed its id is in no row, so indexOf gives -1.
    rows.remove(2);
    EXPECT_EQ(rows.indexOf(first), -1);
}
