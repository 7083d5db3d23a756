/*
 * Each outside change is made to a freshly loaded three-photo album that already holds an unsaved
 * edit of its own. An update or an import then runs with scripted answers. The checks are that
 * exactly one album-changed message names the right photo numbers, that the folder still matches
 * the snapshot taken right after the change, and that no work folder is left. The last test runs
 * update, import and update on one open album to show that the program's own writes are not taken
 * for outside changes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "album/FamilyFiles.h"
#include "platform/NativePath.h"
#include "tests/support/ScriptedFeedback.h"
#include "tests/update/TestAlbum.h"
#include "update/OutsideChanges.h"
#include "update/PhotoImport.h"
#include "update/UpdateAlbum.h"

// The game, another program or a second copy of Velmora changes the album's folder while the album
// is open here: an update or an import then changes nothing, and the player learns which photos
// changed and may open the album again.

namespace {
struct OutsideChange {
    const char* what;
    std::function<void(const TestAlbum&)> make;
    const char* named;  // the photo numbers the message lists, one per line
};

// std::rename returns 0 on success; a failing ASSERT returns from this helper only, so the lambda
// that called it goes on with its other renames.
void renameFile(const std::string& from, const std::string& to) {
    ASSERT_EQ(std::rename(nativePath(from).c_str(), nativePath(to).c_str()), 0) << from;
}

const OutsideChange changes[] = {
    {"caption edited in the game",
     [](const TestAlbum& a) { writeFile(a.prefix() + "0001.txt", "a caption the game wrote"); }, "0001\r\n"},
    {"snapshot taken in the game", [](const TestAlbum& a) { writeFile(a.prefix() + "0003.jpg", "new snapshot"); },
     "0003\r\n"},
    {"photo deleted in the game",
     [](const TestAlbum& a) {
         for (const char* suffix : {".jpg", ".txt", "_thumb.jpg"})
             std::remove(nativePath(a.prefix() + "0002" + suffix).c_str());
     },
     "0002\r\n"},
    {"photos renumbered by a second copy",
     [](const TestAlbum& a) {
         for (const char* suffix : {".jpg", ".txt", "_thumb.jpg"}) {
             // 0000 moves to 0009 before 0002 takes its place, so no rename lands on a file that
             // is still there; the message then names 0000, 0002 and 0009.
             renameFile(a.prefix() + "0000" + suffix, a.prefix() + "0009" + suffix);
             renameFile(a.prefix() + "0002" + suffix, a.prefix() + "0000" + suffix);
         }
     },
     "0000\r\n0002\r\n0009\r\n"},
    {"thumbnail replaced", [](const TestAlbum& a) { writeFile(a.prefix() + "0000_thumb.jpg", "another thumbnail"); },
     "0000\r\n"},
};

// An album of three photos as loaded, with an edit of its own that an update would apply.
struct ChangedAlbum {
    TestAlbum album{{{"0000"}, {"0001"}, {"0002"}}};
    std::map<std::string, std::string> filesAfterChange;

    explicit ChangedAlbum(const OutsideChange& change) {
        // The files are recorded as loaded before the change is made, so the change is something
        // the update or import must find against that record.
        album.rows.setFilesAsLoaded(familyFilesOf(album.album.albumPath, album.album.fileHeader));
        album.rows.swapRows(0, 2);
        album.rows.entry(1)->setCaption("a caption typed here");
        change.make(album);
        // The snapshot is taken after the change, so the later comparison shows that the update or
        // import itself wrote nothing.
        filesAfterChange = filesOf(album.album.albumPath);
    }
};

void expectToldAndUntouched(const ChangedAlbum& changed, const ScriptedFeedback& feedback, const char* named) {
    auto messages = feedback.callsStartingWith(std::string("messageBox|") + AlbumChangedTitle + "|");
    ASSERT_EQ(messages.size(), 1u);
    // The numbers stand after a blank line and right before the text that begins with Another
    // program.
    EXPECT_NE(messages[0].find("\r\n\r\n" + std::string(named) + "\r\nAnother program"), std::string::npos)
        << messages[0];
    // The whole folder is compared, bytes included, with the snapshot; a single copy, rename or
    // removal would make them differ.
    EXPECT_EQ(filesOf(changed.album.album.albumPath), changed.filesAfterChange);
    EXPECT_FALSE(fileExists(changed.album.workFolder()));
}
}  // namespace

TEST(OutsideChanges, AnUpdateChangesNothingWhenTheAlbumChangedOnDisk) {
    for (const OutsideChange& change : changes) {
        for (int answer : {msgbox::IdNo, msgbox::IdYes}) {
            SCOPED_TRACE(std::string(change.what) + (answer == msgbox::IdYes ? ", open again" : ", keep"));
            ChangedAlbum changed(change);
            ScriptedFeedback feedback;
            // The second answer, to the album-changed message, decides the outcome: Yes gives a
            // reopen, No a stop.
            feedback.messageBoxAnswers = {msgbox::IdYes, answer};
            ShellFileOps ops;
            UpdateContext context{changed.album.rows, changed.album.album, changed.album.settings, feedback, ops,
                                  nullptr, nullptr, nullptr};
            EXPECT_EQ(updateAlbum(context), answer == msgbox::IdYes ? UpdateOutcome::ReopenAfterOutsideChange
                                                                    : UpdateOutcome::StoppedOutsideChange);
            expectToldAndUntouched(changed, feedback, change.named);
            EXPECT_EQ(changed.album.rows.entry(1)->caption(), "a caption typed here") << "the edit is kept";
        }
    }
}

TEST(OutsideChanges, AnImportCopiesNothingWhenTheAlbumChangedOnDisk) {
    for (const OutsideChange& change : changes) {
        SCOPED_TRACE(change.what);
        ChangedAlbum changed(change);
        writeFile(changed.album.temp.file("UserData2\\PhotoAlbum\\Lee_5_0000.jpg"), "a photo to import");
        // The source photo is written under the temporary folder, which then serves as the game
        // path, so the relative selection finds it there.
        changed.album.album.gamePath = changed.album.temp.path();
        ScriptedFeedback feedback;
        feedback.messageBoxAnswers = {msgbox::IdYes};
        ShellFileOps ops;
        ImportContext context{changed.album.rows, changed.album.album, changed.album.settings, feedback, ops, nullptr};
        // The import reports failure, asks for the album to be opened again, and adds no row.
        EXPECT_FALSE(importPhotos(context, {"UserData2\\PhotoAlbum\\Lee_5_0000"}));
        EXPECT_TRUE(context.reopenAlbum);
        EXPECT_EQ(changed.album.rows.count(), 3);
        expectToldAndUntouched(changed, feedback, change.named);
    }
}

// The program's own changes are no outside change: an update, then an import, then another update
// of the same open album each go through.
TEST(OutsideChanges, TheProgramsOwnChangesAreNoOutsideChange) {
    TestAlbum album({{"0000"}, {"0001"}});
    album.rows.setFilesAsLoaded(familyFilesOf(album.album.albumPath, album.album.fileHeader));
    writeFile(album.temp.file("UserData2\\PhotoAlbum\\Lee_5_0000.jpg"), "a photo to import");
    album.album.gamePath = album.temp.path();
    // The album ends at 0001 here, so the import takes the next number after it.
    album.album.lastPhotoNumber = "0001";
    ShellFileOps ops;
    ScriptedFeedback feedback;
    album.rows.swapRows(0, 1);
    UpdateContext update{album.rows, album.album, album.settings, feedback, ops, nullptr, nullptr, nullptr};
    EXPECT_EQ(updateAlbum(update), UpdateOutcome::Completed);
    ImportContext import{album.rows, album.album, album.settings, feedback, ops, nullptr};
    EXPECT_TRUE(importPhotos(import, {"UserData2\\PhotoAlbum\\Lee_5_0000"}));
    // After the first update, 0000 holds the old 0001 and 0001 holds the old 0000; the import adds
    // 0002. This swap puts the imported photo first and the old 0001 last, so the second update
    // writes 0000 from the import, 0001 from the old 0000 and 0002 from the old 0001.
    album.rows.swapRows(0, 2);
    EXPECT_EQ(updateAlbum(update), UpdateOutcome::Completed);
    // Across both updates and the import, no album-changed message was raised.
    EXPECT_TRUE(feedback.callsStartingWith(std::string("messageBox|") + AlbumChangedTitle).empty());
    EXPECT_EQ(readFile(album.prefix() + "0000.jpg"), "a photo to import");
    EXPECT_EQ(readFile(album.prefix() + "0001.jpg"), album.imageBytes("0000"));
    EXPECT_EQ(readFile(album.prefix() + "0002.jpg"), album.imageBytes("0001"));
}
