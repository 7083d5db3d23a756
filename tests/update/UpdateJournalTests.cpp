/*
 * Checks the update journal and the recovery that follows it. Journals come either from
 * writeUpdateJournal or from hand-written text through readText, and are read against the family
 * header. Each case then checks the exact bytes, the photos read back, the refusal of a bad
 * journal, or the feedback calls a recovery makes. The photo helper builds the TrackedPhoto
 * records that both the writes and the expected results use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/NativePath.h"
#include "platform/ShellFileOps.h"
#include "tests/support/ScriptedFeedback.h"
#include "tests/support/TempFolder.h"
#include "tests/update/TestAlbum.h"
#include "update/UpdateJournal.h"
#include "update/WorkFolderRecovery.h"

namespace {
// Header is the family prefix that every name in a journal must carry. Title, with its version
// number, marks the current format; the first format's title has no number.
const std::string Header = "Smith_2_";
const std::string Title = "Velmora update journal 2\r\n";

// Flagged follows from the step alone and is true only for Recycled. A photo that does not move
// keeps an empty destination.
TrackedPhoto photo(const std::string& identity, const std::string& final, PhotoPlace at,
                   TrackedPhoto::Step step = TrackedPhoto::Step::Stays, PhotoPlace to = {}) {
    TrackedPhoto tracked;
    tracked.identity = identity;
    tracked.finalBaseName = final;
    tracked.flagged = step == TrackedPhoto::Step::Recycled;
    tracked.at = at;
    tracked.step = step;
    tracked.to = to;
    return tracked;
}

// Writes the text as a journal file and reads it back, giving an empty optional when the reader
// refuses it.
std::optional<UpdateJournal> readText(const TempFolder& temp, const std::string& text) {
    writeFile(temp.file("journal.vlm"), text);
    return readUpdateJournal(temp.file("journal.vlm"), Header);
}
}  // namespace

// Every kind of line the update writes comes back as it was, byte for byte in CR LF text.
TEST(UpdateJournal, WhatIsWrittenIsReadBack) {
    TempFolder temp;
    UpdateJournal journal;
    journal.finishing = true;
    // One photo of each kind. The expected lines below give the field order: identity, final name,
    // folder, name, step, then the destination of a move. An empty final name is written as
    // recycle or none.
    journal.photos = {
        photo("Smith_2_0003", "Smith_2_0002", {PhotoFolder::Work, "Smith_2_0003"}, TrackedPhoto::Step::Moves,
              {PhotoFolder::Album, "Smith_2_0002"}),
        photo("Smith_2_0001", "", {PhotoFolder::Album, "Smith_2_0001"}, TrackedPhoto::Step::Recycled),
        photo("Smith_2_0000", "Smith_2_0001", {PhotoFolder::Album, "Smith_2_0000"}),
        photo("Smith_2_0009", "", {PhotoFolder::Work, "Smith_2_0009"}),
    };
    ShellFileOps ops;
    ASSERT_EQ(writeUpdateJournal(ops, temp.file("journal.vlm"), journal), 0);
    EXPECT_EQ(readFile(temp.file("journal.vlm")),
              Title + "finishing\r\n"
                      "Smith_2_0003\tSmith_2_0002\twork\tSmith_2_0003\tmoves\talbum\tSmith_2_0002\r\n"
                      "Smith_2_0001\trecycle\talbum\tSmith_2_0001\trecycle\r\n"
                      "Smith_2_0000\tSmith_2_0001\talbum\tSmith_2_0000\tstays\r\n"
                      "Smith_2_0009\tnone\twork\tSmith_2_0009\tstays\r\n");
    std::optional<UpdateJournal> read = readUpdateJournal(temp.file("journal.vlm"), Header);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->finishing);
    EXPECT_EQ(journalText(*read), journalText(journal));
    // No draft file may remain beside the journal after a write that succeeds.
    EXPECT_FALSE(fileExists(temp.file("journal.vlm") + DraftSuffix));

    // Written again over the old one: the new journal replaces it whole.
    journal.finishing = false;
    // Keeps only the first photo and drops the finishing line. Any old line left after the new one
    // would fail the exact comparison.
    journal.photos.resize(1);
    ASSERT_EQ(writeUpdateJournal(ops, temp.file("journal.vlm"), journal), 0);
    EXPECT_EQ(readFile(temp.file("journal.vlm")),
              Title + "Smith_2_0003\tSmith_2_0002\twork\tSmith_2_0003\tmoves\talbum\tSmith_2_0002\r\n");
}

// A journal that could send a file anywhere but to a place of this family's photos is not followed
// at all: the photos then come back as if there were none.
TEST(UpdateJournal, AJournalThatCannotBeTrustedIsNotRead) {
    // Each text has one defect that must make the reader give nothing. Examples are an unknown
    // step (flies), an unknown folder (desk), a name climbing out with ..\\, another family's
    // name, Smith_2_x, two photos at work\\Smith_2_0000, and a line cut after its folder.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"another title", "Some other file\r\nSmith_2_0000\tnone\twork\tSmith_2_0000\tstays\r\n"},
        {"a step of no kind", Title + "Smith_2_0000\tnone\twork\tSmith_2_0000\tflies\r\n"},
        {"a folder of no kind", Title + "Smith_2_0000\tnone\tdesk\tSmith_2_0000\tstays\r\n"},
        {"a move without its place", Title + "Smith_2_0000\tnone\twork\tSmith_2_0000\tmoves\r\n"},
        {"a place that leads out", Title + "Smith_2_0000\tnone\twork\t..\\Smith_2_0000\tstays\r\n"},
        {"a final name of another family", Title + "Smith_2_0000\tLee_5_0000\twork\tSmith_2_0000\tstays\r\n"},
        {"an identity of another family", Title + "Lee_5_0000\tnone\twork\tLee_5_0000\tstays\r\n"},
        {"a name that is no number", Title + "Smith_2_0000\tSmith_2_x\twork\tSmith_2_0000\tstays\r\n"},
        {"two photos in one place", Title + "Smith_2_0000\tnone\twork\tSmith_2_0000\tstays\r\n"
                                            "Smith_2_0001\tnone\twork\tSmith_2_0000\tstays\r\n"},
        {"a photo moving onto another", Title + "Smith_2_0000\tnone\twork\tSmith_2_0000\tstays\r\n"
                                                "Smith_2_0001\tnone\talbum\tSmith_2_0001\tmoves\twork\tSmith_2_0000\r\n"},
        {"a line cut short", Title + "Smith_2_0000\tnone\twork"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        EXPECT_FALSE(readText(temp, c.text));
    }
}

// The journal of the first version named old and new names and the phase: moving out is the step
// into the work folder, moving back the renumbering under way.
TEST(UpdateJournal, TheFirstVersionIsReadAsTheStepOfItsPhase) {
    TempFolder temp;
    // The first format has a title without a number, a phase line and old-new pairs. Moving out
    // reads Smith_2_0001 as sitting in the album and moving to the work folder under the same
    // name, not finishing.
    std::optional<UpdateJournal> out =
        readText(temp, "Velmora update journal\r\nphase moving out\r\nSmith_2_0001\tSmith_2_0000\r\n");
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->finishing);
    ASSERT_EQ(out->photos.size(), 1u);
    EXPECT_EQ(journalText(*out), journalText({false, {photo("Smith_2_0001", "Smith_2_0000",
                                                            {PhotoFolder::Album, "Smith_2_0001"},
                                                            TrackedPhoto::Step::Moves,
                                                            {PhotoFolder::Work, "Smith_2_0001"})}}));
    // Moving back reads the same pair as sitting in the work folder as Smith_2_0001 and moving
    // into the album as Smith_2_0000, finishing.
    std::optional<UpdateJournal> back =
        readText(temp, "Velmora update journal\r\nphase moving back\r\nSmith_2_0001\tSmith_2_0000\r\n");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->finishing);
    EXPECT_EQ(journalText(*back), journalText({true, {photo("Smith_2_0001", "Smith_2_0000",
                                                            {PhotoFolder::Work, "Smith_2_0001"},
                                                            TrackedPhoto::Step::Moves,
                                                            {PhotoFolder::Album, "Smith_2_0000"})}}));
}

// A recovery of many photos looks busy while it works: the wait cursor, its status text and the
// progress bar, all put back at its end.
TEST(RecoveryFeedback, TheRecoveryShowsItIsWorking) {
    TestAlbum album({{"0000"}, {"0001"}});
    // Moves every file of both photos into the work folder, as an update leaves them after moving
    // out.
    makeFolders(album.workFolder());
    for (const char* number : {"0000", "0001"})
        for (const char* suffix : {".jpg", ".txt", "_thumb.jpg"})
            std::rename(nativePath(album.prefix() + number + suffix).c_str(),
                        nativePath(album.workFolder() + "\\Smith_2_" + number + suffix).c_str());
    ShellFileOps ops;
    UpdateJournal journal;
    // Both photos stay in the work folder with their final names swapped, so recovery must bring
    // 0000 back as 0001 and 0001 back as 0000.
    journal.photos = {photo("Smith_2_0000", "Smith_2_0001", {PhotoFolder::Work, "Smith_2_0000"}),
                      photo("Smith_2_0001", "Smith_2_0000", {PhotoFolder::Work, "Smith_2_0001"})};
    ASSERT_EQ(writeUpdateJournal(ops, journalPathOf(album.workFolder(), Header), journal), 0);

    ScriptedFeedback feedback;
    feedback.messageBoxAnswers = {msgbox::IdYes};
    RecoveryContext recovery{album.album, ops, feedback, false};
    recoverInterruptedUpdate(recovery);

    // Drops the message boxes so that only the busy-feedback calls are checked, in order.
    std::vector<std::string> calls;
    for (const std::string& call : feedback.calls)
        if (call.rfind("messageBox", 0) != 0)
            calls.push_back(call);
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "beginWaitCursor");
    EXPECT_EQ(calls[1], "status|Recovering interrupted update...");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stepProgress"), calls.end());
    // The last three calls reset the progress bar, clear the status text and end the wait cursor,
    // in that order.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"progressPosition|0", "status|", "endWaitCursor"}));
    // The swap took place: the image of 0001 now sits at 0000 and the thumbnail of 0000 at 0001,
    // and the emptied work folder is gone.
    EXPECT_EQ(readFile(album.prefix() + "0000.jpg"), album.imageBytes("0001"));
    EXPECT_EQ(readFile(album.prefix() + "0001_thumb.jpg"), album.thumbnailBytes("0000"));
    EXPECT_FALSE(fileExists(album.workFolder()));
}
