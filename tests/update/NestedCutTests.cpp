#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/FileSystem.h"
#include "tests/support/ScriptedFeedback.h"
#include "tests/update/CutShort.h"
#include "tests/update/FaultInjection.h"
#include "tests/update/FaultyFileOps.h"
#include "update/UpdateAlbum.h"
#include "update/WorkFolderRecovery.h"

// The program is cut short at any moment of an update, then at any moment of the recovery that
// opening the album runs, and the album is opened again: every photo is whole, by its bytes, and
// listed (G1 to G5); when every answer was to finish, the photos stand in the order the user made.

namespace {
// An update, and what happens to it before it is cut short.
struct UpdateCase {
    const char* name;
    // The operation that fails, the first time it is tried in the update (the user answers Yes to its
    // prompt), or none.
    std::function<bool(const std::string& operation)> fails;
    // Whether finishing every time gives the user's order.
    bool endsInOrder;
};

bool isMoveOf(const std::string& operation, const std::string& file, bool fromWorkFolder) {
    return operation.rfind("move ", 0) == 0 && operation.size() > file.size() &&
           operation.compare(operation.size() - file.size(), file.size(), file) == 0 &&
           (operation.find("VLM_TEMP") != std::string::npos) == fromWorkFolder;
}

const UpdateCase updateCases[] = {
    {"plain update", nullptr, true},
    // 0002's caption cannot go out: the photo is renamed inside the album to 0004, and 0000, which is
    // to take 0002, comes back only after that.
    {"rename inside the album",
     [](const std::string& operation) { return isMoveOf(operation, "\\Smith_2_0002.txt", false); }, true},
    // 0005 cannot come back as 0001: the update puts it back after the album's last photo.
    {"put back at the end of the run",
     [](const std::string& operation) { return isMoveOf(operation, "\\VLM_TEMP\\Smith_2_0005.jpg", true); }, false},
};

void runUpdate(TestAlbum& album, FileOperations& cutOps, const UpdateCase& update) {
    FaultyFileOps ops(cutOps);
    if (update.fails)
        ops.failsWhen = [&ops, &update, failedOnce = false](int index, const std::string&) mutable {
            if (failedOnce || !update.fails(ops.operations[std::size_t(index - 1)]))
                return false;
            failedOnce = true;
            return true;
        };
    ScriptedFeedback feedback;
    UpdateContext context{album.rows, album.album, album.settings, feedback, ops, nullptr, nullptr, nullptr};
    updateAlbum(context);
}

void runRecovery(const TestAlbum& album, FileOperations& ops, bool finish) {
    ScriptedFeedback feedback;
    feedback.messageBoxAnswers = {finish ? msgbox::IdYes : msgbox::IdNo};
    RecoveryContext recovery{album.album, ops, feedback, false};
    removeCaptionDrafts(recovery);
    recoverInterruptedUpdate(recovery);
}

// The operations of an uncut run of the update, and the first that moves a photo out.
struct CleanRun {
    int operations = 0;
    int firstMoveOut = 0;
};

CleanRun cleanRunOf(const UpdateCase& update) {
    TestTrash trash;
    trash.empty();  // under Wine the Trash is shared, and every recycling looks through all of it
    TestAlbum album(faultTestPhotos());
    editForUpdate(album);
    ShellFileOps shell;
    FaultyFileOps recorder(shell);
    runUpdate(album, recorder, update);
    CleanRun run{int(recorder.operations.size()), 0};
    for (std::size_t i = 0; i < recorder.operations.size() && !run.firstMoveOut; ++i)
        if (recorder.operations[i].rfind("move ", 0) == 0)
            run.firstMoveOut = int(i) + 1;
    return run;
}

// The stops of one nested run: the update cut after operation `update`, then each recovery after
// the operation of its own that the list names.
struct Stops {
    int update;
    std::vector<int> recoveries;
};

// Runs the update and the recoveries cut as told, then opens the album once more without a cut and
// checks every photo. Returns whether the last cut recovery came to its end before its stop.
bool runAndCheck(Cutter& cutter, const UpdateCase& update, const Stops& stops, bool finish, bool inOrder) {
    TestTrash trash;
    trash.empty();  // under Wine the Trash is shared, and every recycling looks through all of it
    TestAlbum album(faultTestPhotos());
    editForUpdate(album);
    cutter.run([&](FileOperations& ops) { runUpdate(album, ops, update); }, stops.update);
    expectEveryPhotoWhole(album, trash, WorkFolder::MidPhoto);
    bool ended = true;
    for (int stop : stops.recoveries) {
        ended = cutter.run([&](FileOperations& ops) { runRecovery(album, ops, finish); }, stop);
        expectEveryPhotoWhole(album, trash, WorkFolder::MidPhoto);
    }
    openAgain(album, finish);
    expectAlbumWholeAfterOpening(album, trash, inOrder);
    return ended;
}

// Every stop of the update, each answer, every stop of the first recovery; for every few of these,
// every stop of a second recovery as well.
void cutEverywhere(Cutter& cutter, int updateStride, int secondStride) {
    for (const UpdateCase& update : updateCases) {
        CleanRun clean = cleanRunOf(update);
        ASSERT_GT(clean.firstMoveOut, 0);
        for (int u = 1; u <= clean.operations; u += updateStride) {
            for (bool finish : {true, false}) {
                bool inOrder = finish && update.endsInOrder && u >= clean.firstMoveOut;
                for (int r = 1;; ++r) {
                    SCOPED_TRACE(std::string(cutter.name()) + ", " + update.name + ", update cut after operation " +
                                 std::to_string(u) + ", " + (finish ? "finish" : "put back") +
                                 ", recovery cut after operation " + std::to_string(r));
                    bool ended = runAndCheck(cutter, update, {u, {r}}, finish, inOrder);
                    if (!ended && (u + r) % secondStride == 0) {
                        for (int r2 = 1;; ++r2) {
                            SCOPED_TRACE("second recovery cut after operation " + std::to_string(r2));
                            if (runAndCheck(cutter, update, {u, {r, r2}}, finish, inOrder))
                                break;
                        }
                    }
                    if (ended || ::testing::Test::HasFailure())
                        break;
                }
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }
}
}  // namespace
TEST(NestedCuts, AnUpdateAndItsRecoveryCutShortAnywhereLeaveEveryPhotoWhole) {
    // Under Wine every file operation costs far more, and every journal write waits for the disk:
    // there, every thirteenth stop of the update is cut.
#ifdef _WIN32
    cutEverywhere(*abandoningCutter(), 13, 97);
#else
    cutEverywhere(*abandoningCutter(), 1, 7);
#endif
}

#ifndef _WIN32
TEST(NestedCuts, EndingTheProcessAnywhereInAnUpdateAndItsRecoveryLosesNoPhoto) {
    cutEverywhere(*processCutter(), 2, 13);
}
#endif
