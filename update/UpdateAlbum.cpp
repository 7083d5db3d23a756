/*
 * Runs the Update Album command as a chain of stages, each of which either continues or ends the
 * run with an UpdateOutcome. The stages are: confirm, compare the album with the disk, bring back
 * leftovers from the work folder, check the plan, journal and recycle the flagged photos, write
 * the captions, journal and move every photo into the work folder, then move them back under their
 * new numbers with each step journaled first. PassContext carries the rows, the file operations
 * and the per-pass results (identities, splitPhotos, unwrittenCaptions, recordStep) between the
 * passes. Until photos start moving out, a stop also removes the journal, and the work folder when
 * this run made it. Once they move, a stop leaves the journal saying where each photo stands.
 * updateAlbum then decides whether the album stays marked changed.
 */
#include "update/UpdateAlbum.h"


#include "diag/EventLog.h"
#include "diag/SystemErrorText.h"
#include "platform/FileSystem.h"
#include "update/PhotoFiles.h"
#include "update/AlbumPasses.h"
#include "update/CaptionWriter.h"
#include "update/OutsideChanges.h"
#include "update/UpdateJournal.h"
#include "update/UpdatePlan.h"
#include "update/WorkFolderRecovery.h"

namespace {
const char* const LeftoverWorkFolderText =
    "A directory named \"VLM_TEMP\" was found in this album's PhotoAlbum\ndirectory. This probably indicates that "
    "Velmora did not\nsuccessfully clean up the last time it was run. If you choose to\ncontinue, any files in this "
    "temporary folder may be overwritten. This\nwill not affect your photo album changes in any way.\n\nDo you want "
    "to continue applying the changes?";
const char* const StoppedTitle = "Update Stopped";
const char* const LeftoversText =
    "Photos of this album are still in the temporary work folder\n\"VLM_TEMP\" and could not be brought back into the "
    "album, so the\nupdate was stopped before any file was changed.\n\nClose any program that may be using these "
    "files, then try again.";
const char* const JournalAtStartText =
    "The update could not write its journal into the work folder\n\"VLM_TEMP\", so no photo has been moved. The "
    "system says:\n\n";
const char* const JournalMidwayText =
    "The update could not write its journal into the work folder\n\"VLM_TEMP\", so the photos were left there. "
    "Update the album again,\nor open it again, to bring them back. The system says:\n\n";

// Writes to the shared event log only when logging is on in the settings. The label heads the
// line, e.g. "ERROR:" or "UPDATING:".
void logLabeled(const UpdateContext& context, const std::string& label, const std::string& text) {
    if (context.settings.enableLogging)
        eventLog.writeLabeled(label, text);
}

// Each phase starts its bar at zero with a range of its own: rowCount for the captions, and 2 *
// rowCount for the reordering, where each row moves out and then back.
void startPhase(UserFeedback& feedback, int high, const std::string& status) {
    feedback.setProgressPosition(0);
    feedback.setProgressRange(0, high);
    feedback.setStatusText(status);
}

// The recovery needs only the album, the file operations, the feedback and whether logging is on;
// the logging setting is turned into a bool here.
RecoveryContext recoveryContextOf(UpdateContext& context) {
    return RecoveryContext{context.album, context.ops, context.feedback, context.settings.enableLogging != 0};
}

// Photos a stopped or cut-short update left in the work folder come back first: a row whose
// number they share must not write its caption over theirs, nor move into their names.
bool bringBackLeftovers(UpdateContext& context) {
    RecoveryContext recovery = recoveryContextOf(context);
    // The recovery finishes or puts back what an earlier journal describes; applyRecoveredPhotos
    // then makes the rows match where those photos now stand.
    RecoveryOutcome outcome = recoverInterruptedUpdate(recovery);
    applyRecoveredPhotos(context.rows, outcome);
    // A stranded photo stops the run before anything changes, since a row of the same number could
    // otherwise write onto its names.
    if (outcome.stranded > 0) {
        logLabeled(context, "ERROR:", "Photos of this album are still in the work folder VLM_TEMP");
        context.feedback.messageBox(StoppedTitle, LeftoversText, msgbox::Ok | msgbox::IconError);
        return false;
    }
    // Rows still marked as in the work folder are pointed back at their own base name in the album
    // folder, so the later passes look for their files there.
    for (int i = 0; i < context.rows.count(); ++i)
        if (context.rows.row(i).inWorkFolder())
            context.rows.setPlace(i, {PhotoFolder::Album, context.rows.entry(i)->baseName()});
    return true;
}

bool planHolds(UpdateContext& context) {
    std::vector<std::string> problems = checkUpdatePlan(context.rows, context.album);
    if (problems.empty())
        return true;
    // Every problem is logged on its own line, while the message box shows them all together
    // through updatePlanMessage.
    for (const std::string& problem : problems)
        logLabeled(context, "ERROR:", problem);
    context.feedback.messageBox(StoppedTitle, updatePlanMessage(problems, context.album.albumPath),
                                msgbox::Ok | msgbox::IconError);
    return false;
}

bool createWorkFolder(UpdateContext& context) {
    // createFolder returns a system error code, or 0 on success; a nonzero code is turned into the
    // system's text for both the box and the log.
    if (int error = context.ops.createFolder(workFolderOf(context.album))) {
        std::string errorText = systemErrorText(std::uint32_t(error), "");
        context.feedback.messageBox("Folder Creation Error", errorText, msgbox::Ok | msgbox::IconError);
        logLabeled(context, "ERROR:", "Failed to create work folder!");
        logLabeled(context, "ERROR:", errorText);
        return false;
    }
    return true;
}

// A work folder left behind by an earlier run is reused only when the user agrees; one this run
// made for the journal of its recycling is its own.
bool prepareWorkFolder(UpdateContext& context, bool existedBefore) {
    // A folder found at the start of this run is a leftover, so it is reused only on Yes; No ends
    // the run with StoppedWorkFolder.
    if (existedBefore) {
        logLabeled(context, "WARNING:", "Folder named VLM_TEMP already exists!");
        return context.feedback.messageBox("Program Warning", LeftoverWorkFolderText,
                                           msgbox::YesNo | msgbox::IconWarning) == msgbox::IdYes;
    }
    // A folder absent at the start may since have been made for the recycling journal (when rows
    // are flagged), so it is created only when still absent.
    return context.ops.exists(workFolderOf(context.album)) || createWorkFolder(context);
}

// The journal sits in the work folder under the album's file header, where the recovery looks for
// it when the album is opened.
std::string journalPath(const UpdateContext& context) {
    return journalPathOf(workFolderOf(context.album), context.album.fileHeader);
}

// Write ahead: a step of the update starts only once the journal on disk names where each photo's
// files go.
bool recordJournal(UpdateContext& context, const TrackedPhotos& photos, const char* failureText,
                   bool finishing = false) {
    std::string path = journalPath(context);
    // writeUpdateJournal returns 0 when written, otherwise an error code; on failure the caller
    // stops before the step's files move.
    int result = writeUpdateJournal(context.ops, path, UpdateJournal{finishing, photos});
    if (result == 0)
        return true;
    logLabeled(context, "ERROR:", "Could not write the update journal " + path + " --- Result (" +
                                      std::to_string(result) + ")");
    // The caller picks failureText: JournalAtStartText while nothing has moved yet, and
    // JournalMidwayText once photos wait in the work folder.
    context.feedback.messageBox(StoppedTitle, failureText + systemErrorText(std::uint32_t(result), ""),
                                msgbox::Ok | msgbox::IconError);
    return false;
}

void removeJournal(UpdateContext& context) {
    std::string path = journalPath(context);
    // Removes the journal and its draft (path + DraftSuffix), each only when it is present.
    for (const std::string& file : {path, path + DraftSuffix})
        if (context.ops.exists(file))
            context.ops.remove(file, true);
}

// The flagged photos go to the Recycle Bin as a step of their own, which the recovery finishes
// when the program is cut short in the middle of it.
TrackedPhotos recyclingStep(const PassContext& passes) {
    // trackedRows gives one entry per row in row order, so photos[i] belongs to row i.
    TrackedPhotos photos = trackedRows(passes);
    for (int i = 0; i < passes.rows.count(); ++i) {
        TrackedPhoto& photo = photos[std::size_t(i)];
        if (passes.rows.row(i).flagged()) {
            photo.flagged = true;
            photo.step = TrackedPhoto::Step::Recycled;
        }
        // With no final name, journalText writes "none" for unflagged photos and "recycle" for
        // flagged ones.
        photo.finalBaseName.clear();  // the numbers are given once the recycling is over
    }
    return photos;
}

TrackedPhotos movingOutStep(const PassContext& passes) {
    TrackedPhotos photos = trackedRows(passes);
    // Every photo is set to move to the same base name in the work folder, e.g. album "F_0004" to
    // work "F_0004"; the new numbers come on the way back.
    for (TrackedPhoto& photo : photos)
        photo.moveTo({PhotoFolder::Work, photo.at.baseName});
    return photos;
}

// Nothing of the family is in the work folder yet: the journal of the recycling goes, and so does
// the folder when this run made it for that journal.
void endBeforeMoving(UpdateContext& context, bool workFolderExisted) {
    // The folder is kept when it existed before this run, since it may hold files of an earlier
    // run.
    removeJournal(context);
    if (!workFolderExisted)
        context.ops.removeFolder(workFolderOf(context.album));
}

// A run that stopped amid its moves leaves the journal saying where each photo stands.
void recordWhereEachPhotoStands(UpdateContext& context, const PassContext& passes) {
    // Written with finishing false and each row's current place, so the next recovery reads where
    // every photo is.
    writeUpdateJournal(context.ops, journalPath(context), UpdateJournal{false, trackedRows(passes)});
}

// Rows whose photos could not come back under their new numbers are put back under free numbers,
// so that no photo is left in the work folder when the run ends.
void putBackLeftRows(UpdateContext& context, const PassContext& passes) {
    for (int i = 0; i < context.rows.count(); ++i) {
        // One row waiting in the work folder is enough: putBackWaitingPhotos takes every tracked
        // row at once, so the loop returns after it. A split row does not count, as its files
        // already stand in both folders.
        if (context.rows.row(i).inWorkFolder() && !passes.splitPhotos.count(i)) {
            RecoveryContext recovery = recoveryContextOf(context);
            applyRecoveredPhotos(context.rows, putBackWaitingPhotos(recovery, trackedRows(passes)));
            return;
        }
    }
}

bool everyPhotoOutOfTheWorkFolder(const PassContext& passes) {
    for (int i = 0; i < passes.rows.count(); ++i)
        if (passes.rows.row(i).inWorkFolder())
            return false;
    // A split photo still has files in the work folder, so this is false as long as splitPhotos
    // holds one.
    return passes.splitPhotos.empty();
}

// The journal goes only once every photo is out of the work folder and whole.
void removeWorkFolder(UpdateContext& context, const PassContext& passes) {
    // When a photo remains in the work folder, the journal is rewritten with where it stands
    // instead of being removed.
    if (everyPhotoOutOfTheWorkFolder(passes))
        removeJournal(context);
    else
        recordWhereEachPhotoStands(context, passes);
    // removeFolder returns 0 on success; a nonzero result is reported and logged, and the run
    // still ends as Completed.
    if (context.ops.removeFolder(workFolderOf(context.album)) == 0)
        return;
    context.feedback.messageBox("Folder Removal Error",
                                "An error was encountered while attempting to remove the\ntemporary work folder "
                                "\"VLM_TEMP\".",
                                msgbox::Ok | msgbox::IconError);
    logLabeled(context, "ERROR:", "Could not remove temporary work folder VLM_TEMP");
}

int flaggedRows(const AlbumRows& rows) {
    int count = 0;
    // flagged() is added as 0 or 1.
    for (int i = 0; i < rows.count(); ++i)
        count += rows.row(i).flagged();
    return count;
}

UpdateOutcome runUpdate(UpdateContext& context, PassContext& passes) {
    const AlbumInfo& album = context.album;
    std::string albumPrefix = albumPrefixOf(album), workFolder = workFolderOf(album);
    logLabeled(context, "UPDATING:", "Full path = " + albumPrefix);
    logLabeled(context, "UPDATING:", "Work path = " + workPrefixOf(album));
    // A caption still being typed is stored first, so the caption pass writes it.
    if (context.commitCaptionEdit)
        context.commitCaptionEdit();

    if (!bringBackLeftovers(context))
        return UpdateOutcome::StoppedLeftovers;
    if (!planHolds(context))
        return UpdateOutcome::StoppedPlan;

    // Recorded before any step, so later clean-up removes only a folder this run made, and
    // prepareWorkFolder asks only about a leftover one.
    bool workFolderExisted = context.ops.exists(workFolder);
    // The recycling journal is written only when a row is flagged; recycleFlaggedFiles runs either
    // way.
    if (flaggedRows(context.rows) > 0) {
        if (!workFolderExisted && !createWorkFolder(context))
            return UpdateOutcome::StoppedWorkFolder;
        if (!recordJournal(context, recyclingStep(passes), JournalAtStartText)) {
            endBeforeMoving(context, workFolderExisted);
            return UpdateOutcome::StoppedJournal;
        }
    }
    if (!recycleFlaggedFiles(passes, album.albumPath)) {
        endBeforeMoving(context, workFolderExisted);
        return UpdateOutcome::StoppedRecycling;
    }

    int rowCount = context.rows.count();
    startPhase(context.feedback, rowCount, "Applying Changes: Updating file captions...");
    if (!writeCaptionFiles(passes, album.albumPath)) {
        endBeforeMoving(context, workFolderExisted);
        return UpdateOutcome::StoppedCaptions;
    }

    if (!prepareWorkFolder(context, workFolderExisted)) {
        // When the user declined a leftover folder, this removes only the journal; the folder
        // itself stays because it existed before.
        if (context.ops.exists(workFolder))
            endBeforeMoving(context, workFolderExisted);
        return UpdateOutcome::StoppedWorkFolder;
    }
    // Each row's base name before any move becomes its identity in the journal, in row order.
    passes.identities.clear();
    for (int i = 0; i < rowCount; ++i)
        passes.identities.push_back(context.rows.entry(i)->baseName());
    if (!recordJournal(context, movingOutStep(passes), JournalAtStartText)) {
        endBeforeMoving(context, workFolderExisted);
        return UpdateOutcome::StoppedJournal;
    }
    startPhase(context.feedback, 2 * rowCount, "Applying Changes: Reordering album files...");
    // Once files have started leaving the album, the folder and the journal stay, and the journal
    // is rewritten with where each photo stands so the recovery can bring them back.
    if (!moveFilesToWorkFolder(passes, album.albumPath)) {
        recordWhereEachPhotoStands(context, passes);
        return UpdateOutcome::StoppedMovingOut;
    }
    bool journalFailed = false;
    // Each step of the move back is journaled as finishing before it runs; a failed write makes
    // the pass stop, and the run reports StoppedJournal.
    passes.recordStep = [&context, &journalFailed](const TrackedPhotos& step) {
        journalFailed = !recordJournal(context, step, JournalMidwayText, true);
        return !journalFailed;
    };
    if (!moveFilesBackToAlbum(passes, album.albumPath)) {
        // After a failed journal write, writing the journal again is not tried.
        if (!journalFailed)
            recordWhereEachPhotoStands(context, passes);
        return journalFailed ? UpdateOutcome::StoppedJournal : UpdateOutcome::StoppedMovingBack;
    }
    // Runs before removeWorkFolder, so the check of what is left already sees the rows that were
    // put back.
    putBackLeftRows(context, passes);
    removeWorkFolder(context, passes);

    // The pages are rebuilt only after a completed run, with "Enable HTML" on and the hook set.
    if (context.settings.enableHtml && context.generateHtml)
        context.generateHtml(albumPrefix);
    context.feedback.setProgressPosition(0);
    context.feedback.setStatusText("");
    return UpdateOutcome::Completed;
}

bool everythingApplied(const AlbumRows& rows) {
    for (int i = 0; i < rows.count(); ++i)
        if (rows.row(i).flagged() || rows.row(i).inWorkFolder() || rows.text(i) != photoNumberText(i))
            return false;
    return true;
}
}  // namespace

// E.g. albumPath "D:\Album" and fileHeader "Fam_" give "D:\Album\Fam_".
std::string albumPrefixOf(const AlbumInfo& album) { return album.albumPath + "\\" + album.fileHeader; }

std::string workFolderOf(const AlbumInfo& album) { return workFolderPath(album.albumPath); }

std::string workPrefixOf(const AlbumInfo& album) { return workFolderOf(album) + "\\" + album.fileHeader; }

// A stop leaves the progress bar and the status text as they stand, so the user sees where the
// run ended.
UpdateOutcome updateAlbum(UpdateContext& context) {
    if (context.feedback.messageBox("Update " + context.album.familyName + " Family Album",
                                     "Are you ready to update this photo album?",
                                     msgbox::YesNo | msgbox::IconQuestion) != msgbox::IdYes)
        return UpdateOutcome::Declined;
    // A change made on disk since loading stops the run before anything is written; ChangedReopen
    // lets the caller open the album again.
    switch (checkAlbumOnDisk(context.rows, context.album, context.feedback, context.settings.enableLogging != 0)) {
    case DiskCheck::Unchanged: break;
    case DiskCheck::Changed: return UpdateOutcome::StoppedOutsideChange;
    case DiskCheck::ChangedReopen: return UpdateOutcome::ReopenAfterOutsideChange;
    }
    if (context.settings.enableLogging)
        eventLog.writeMessage("========== UPDATING PHOTO ALBUM ==========");
    // The flag is cleared here and set again below unless everything was applied, so a stop at any
    // stage leaves the album marked changed (G4).
    if (context.setAlbumChanged)
        context.setAlbumChanged(false);
    ScopedWaitCursor waitCursor(context.feedback);
    PassContext passes{context.rows, context.ops, context.feedback, context.settings.enableLogging != 0,
                       context.album.fileHeader};
    UpdateOutcome outcome = runUpdate(context, passes);
    // Runs for every outcome of runUpdate, so whatever this run changed is noted whether it
    // stopped or completed.
    noteOwnChanges(context.rows, context.album);
    // A completed run still leaves the album marked changed when a caption was not written, a
    // photo is split, or any row is not applied.
    bool applied = outcome == UpdateOutcome::Completed && passes.unwrittenCaptions == 0 &&
                   passes.splitPhotos.empty() && everythingApplied(context.rows);
    if (!applied && context.setAlbumChanged)
        context.setAlbumChanged(true);
    return outcome;
}
