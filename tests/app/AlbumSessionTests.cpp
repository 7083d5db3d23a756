#include "app/AlbumSession.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/MemoryRegistry.h"
#include "tests/support/ScriptedFeedback.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestTrash.h"

namespace {

const AlbumChoice SmithOf20{1, "Smith", "2", "20"};

// A copy of the sample installation, chosen by the player as the game folder.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override { copyTree(VELMORA_SOURCE_DIR "/sample/game", game.path()); }

    // A session of the program that has found the game.
    void startSession(AlbumSession& session) {
        session.settings().enableLogging = 0;
        session.settings().gameFolder = game.path();
        session.findGame(MemoryRegistry{}, ProgramFilesFolders{});
    }
    std::string albumFile(const std::string& name) const { return game.file("UserData\\PhotoAlbum\\" + name); }

    TestTrash trash;
    TempFolder game;
    ScriptedFeedback feedback;
};

std::vector<std::string> rowTexts(const AlbumRows& rows) {
    std::vector<std::string> texts;
    for (int i = 0; i < rows.count(); ++i)
        texts.push_back(rows.text(i));
    return texts;
}

}  // namespace

// Opening reads the album's photos in number order, unchanged. While one session holds the album a
// second one is refused with a message and keeps what it had; once the first lets go of the album
// (closing it, or opening another), the second gets it.
TEST_F(SessionTest, AnOpenAlbumIsThisSessionsUntilItGoes) {
    AlbumSession first(feedback);
    startSession(first);
    ASSERT_TRUE(first.hasGame());
    ASSERT_TRUE(first.open(SmithOf20));
    EXPECT_EQ(rowTexts(first.rows()),
              (std::vector<std::string>{"0000", "0001", "0002", "0003", "0004", "0005", "0006", "0007"}));
    EXPECT_EQ(first.album().fileHeader, "Smith_2_");
    EXPECT_EQ(first.album().lastPhotoNumber, "0007");
    EXPECT_FALSE(first.isChanged());

    ScriptedFeedback secondFeedback;
    AlbumSession second(secondFeedback);
    startSession(second);
    ASSERT_TRUE(second.open({1, "Dubois", "4", "12"}));
    EXPECT_FALSE(second.open(SmithOf20));
    ASSERT_EQ(secondFeedback.callsStartingWith("messageBox|Album Already Open").size(), 1u);
    EXPECT_EQ(second.album().familyName, "Dubois") << "the refused album replaced the open one";
    EXPECT_EQ(second.rows().count(), 7);

    first.open({1, "Marsh", "11", "7"});
    EXPECT_TRUE(second.open(SmithOf20));
    EXPECT_FALSE(first.open(SmithOf20));
    first.close();
    EXPECT_TRUE(first.album().familyName.empty());
    EXPECT_EQ(first.rows().count(), 0);
}

// The main window closes what it shows of an album elsewhere (the scrapbook's browser window)
// before the album's rows go, whichever way the album goes; choosing the folder already in use
// closes nothing, another installation closes the album.
TEST_F(SessionTest, WhatShowsTheAlbumClosesBeforeItsRowsGo) {
    AlbumSession session(feedback);
    startSession(session);
    std::vector<int> rowsWhenClosing;
    session.setAlbumClosingHook([&] { rowsWhenClosing.push_back(session.rows().count()); });
    ASSERT_TRUE(session.open(SmithOf20));
    session.setChanged(true);
    session.reopen();
    EXPECT_FALSE(session.isChanged()) << "the changes read again from disk stayed marked";
    EXPECT_FALSE(session.useGameFolder(game.path()));
    EXPECT_EQ(session.rows().count(), 8);
    TempFolder otherGame;
    copyTree(VELMORA_SOURCE_DIR "/sample/game", otherGame.path());
    EXPECT_TRUE(session.useGameFolder(otherGame.path()));
    EXPECT_EQ(session.rows().count(), 0);
    EXPECT_EQ(session.album().gamePath, otherGame.path());
    EXPECT_EQ(session.settings().gameFolder, otherGame.path());
    EXPECT_EQ(rowsWhenClosing, (std::vector<int>{0, 8, 8}));
}

// An import marks the album changed and gives the first new row; the update applies everything and
// clears the mark. An album that changed on disk meanwhile stops the update, and the player's Yes
// reads it again, with the new photo.
TEST_F(SessionTest, ChangesLastUntilTheyAreAppliedOrTheAlbumIsReadAgain) {
    AlbumSession session(feedback);
    startSession(session);
    ASSERT_TRUE(session.open(SmithOf20));
    ImportResult imported = session.importPhotos({"UserData\\PhotoAlbum\\Dubois_4_0001"});
    EXPECT_EQ(imported.firstNewRow, 8);
    EXPECT_FALSE(imported.reopened);
    EXPECT_TRUE(session.isChanged());
    EXPECT_EQ(readFile(albumFile("Smith_2_0008.jpg")), readFile(albumFile("Dubois_4_0001.jpg")));

    session.rows().swapRows(0, 8);
    EXPECT_EQ(session.update(nullptr), UpdateOutcome::Completed);
    EXPECT_FALSE(session.isChanged());
    EXPECT_EQ(readFile(albumFile("Smith_2_0000.jpg")), readFile(albumFile("Dubois_4_0001.jpg")));

    writeFile(albumFile("Smith_2_0020.jpg"), "a snapshot the game took meanwhile");
    session.setChanged(true);
    EXPECT_EQ(session.update(nullptr), UpdateOutcome::ReopenAfterOutsideChange);
    EXPECT_EQ(feedback.callsStartingWith("messageBox|Album Changed").size(), 1u);
    EXPECT_FALSE(session.isChanged());
    ASSERT_EQ(session.rows().count(), 10);
    EXPECT_EQ(session.rows().text(9), "0020");
}
