#include "update/WorkFolderRecovery.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "album/AlbumLoader.h"
#include "album/AlbumRows.h"
#include "album/PhotoEntry.h"
#include "diag/EventLog.h"
#include "diag/SystemErrorText.h"
#include "platform/FileSystem.h"
#include "update/PassPrompt.h"
#include "update/PhotoFiles.h"
#include "update/PhotoMover.h"
#include "update/PhotoNumbers.h"
#include "update/UpdateJournal.h"

namespace {
const char* const Title = "Interrupted Update";
const char* const StatusText = "Recovering interrupted update...";

// The lines stay short: a message box breaks a long one wherever it likes.
std::string photosStillThere(int count) {
    std::string howMany = count == 1 ? "one" : std::to_string(count);
    return "An earlier update of this album did not\nfinish, and " + howMany + " of its photos " +
           (count == 1 ? "is" : "are") + " still in the\ntemporary work folder \"VLM_TEMP\".";
}

std::string finishQuestion(int count) {
    return photosStillThere(count) +
           "\n\nDo you want to finish that update now?\n\nYes: the photos get the numbers that\nupdate gave "
           "them.\nNo: the photos go back into the album\nafter its last photo.\n\nNo photo is lost either way.";
}

std::string putBackNotice(int count) {
    return photosStillThere(count) + "\n\nThey go back into the album now, after\nits last photo.";
}

std::string journalFailure(const std::string& systemText) {
    return "The interrupted update's journal could not be written into the\nwork folder \"VLM_TEMP\", so its photos "
           "stay where they are. Open\nthe album again to try again. The system says:\n\n" +
           systemText;
}

const char* const DetailsIntro = "associated with the following album entry:\r\n\r\n";

std::string failureDetails(const std::string& what, const std::string& baseName, const std::string& outcome) {
    return "An error was encountered while trying to " + what + " the files\r\n" + DetailsIntro + baseName +
           "\r\n\r\n" + outcome + " Would you like\r\nto continue?";
}

std::string staysInWorkFolder(const std::string& baseName) {
    return failureDetails("move", baseName,
                          "The photo stays in the work folder VLM_TEMP, and the program offers\r\nto bring it back the "
                          "next time the album is opened.");
}

std::string staysInAlbum(const std::string& baseName) {
    return failureDetails("move", baseName, "The photo stays in the album folder under its present name.");
}

std::string leftInTwoPlaces(const std::string& baseName) {
    return failureDetails("move", baseName,
                          "Its files are now in two places, and the program tries to join\r\nthem again the next time "
                          "the album is opened.");
}

std::string notRecycled(const std::string& baseName) {
    return failureDetails("recycle", baseName, "Its files that could not be recycled stay in the album folder.");
}

class Recovery {
public:
    // The photos of the journal on disk, and those of the family's files in the work folder that it
    // does not name.
    explicit Recovery(RecoveryContext& context);
    // The photos of an update that is still running, as it records them.
    Recovery(RecoveryContext& context, const TrackedPhotos& photos);

    RecoveryOutcome offer();
    RecoveryOutcome putBackWithoutAsking();

private:
    bool holdsFiles(const PhotoPlace& place) const { return names.holdsPhoto(place); }
    bool isWaiting(const TrackedPhoto& photo) const;
    bool isSplit(const TrackedPhoto& photo) const;
    int waitingCount() const;
    bool anythingToDo() const;
    void addPhotosTheJournalDoesNotName();

    void log(const std::vector<std::string>& lines) const;
    void logLabeled(const std::string& label, const std::string& text) const;
    bool record(const TrackedPhotos& step);
    bool goOn(const std::string& details);
    void startPhase(std::size_t count) const;

    std::unordered_set<std::string> claimedAlbumNames() const;
    void finishRecycling();
    void finish();
    void putBack();
    void putBackWaiting();
    void moveWithinStep(std::size_t i, const PhotoPlace& from, const PhotoPlace& to);
    void finishUp();
    RecoveryOutcome outcome() const;

    RecoveryContext& context;
    std::string albumPath, workFolder, header, journalPath;
    AlbumFolderNames names;
    TrackedPhotos photos;
    std::vector<PhotoPlace> startPlaces;
    std::vector<bool> gone;  // recycled
    bool journalFound = false;
    bool finishing = false;  // the photos go on to their final names
    bool workFolderFound = false;
    bool stopped = false;
    PhotoMover mover;
    PassPrompt prompt;
};

Recovery::Recovery(RecoveryContext& recoveryContext)
    : context(recoveryContext), albumPath(context.album.albumPath), workFolder(workFolderPath(albumPath)),
      header(context.album.fileHeader), journalPath(journalPathOf(workFolder, header)),
      mover(context.ops, albumPath, context.logging, &names), prompt(context.feedback) {
    // Most of the time there is no work folder, and nothing to list.
    if (!folderExists(workFolder))
        return;
    workFolderFound = true;
    names = AlbumFolderNames(albumPath);
    if (std::optional<UpdateJournal> journal = readUpdateJournal(journalPath, header)) {
        photos = std::move(journal->photos);
        finishing = journal->finishing;
        journalFound = true;
    }
    addPhotosTheJournalDoesNotName();
    for (const TrackedPhoto& photo : photos)
        startPlaces.push_back(photo.at);
    gone.assign(photos.size(), false);
}

Recovery::Recovery(RecoveryContext& recoveryContext, const TrackedPhotos& given)
    : context(recoveryContext), albumPath(context.album.albumPath), workFolder(workFolderPath(albumPath)),
      header(context.album.fileHeader), journalPath(journalPathOf(workFolder, header)),
      names(albumPath), photos(given), mover(context.ops, albumPath, context.logging, &names),
      prompt(context.feedback) {
    workFolderFound = true;
    journalFound = true;
    finishing = true;
    for (const TrackedPhoto& photo : photos)
        startPlaces.push_back(photo.at);
    gone.assign(photos.size(), false);
}

// A photo of the family in the work folder that the journal does not name (or that is there
// without a journal) goes back after the album's last photo.
void Recovery::addPhotosTheJournalDoesNotName() {
    std::unordered_set<std::string> named;
    named.reserve(photos.size() * 2);
    for (const TrackedPhoto& photo : photos)
        for (const PhotoPlace* place : {&photo.at, &photo.to})
            if (place->folder == PhotoFolder::Work)
                named.insert(foldedName(place->baseName));
    std::map<std::string, std::string> found;  // folded -> as listed; sorted, so they come back in name order
    for (const std::string& name : names.of(PhotoFolder::Work).all()) {
        std::string base = photoBaseOfFile(name);
        if (base.empty())
            continue;
        std::string folded = foldedName(base);
        if (!named.count(folded) && isAlbumPhotoName(base, header))
            found.emplace(std::move(folded), std::move(base));
    }
    for (const auto& [folded, base] : found) {
        TrackedPhoto photo;
        photo.identity = base;
        photo.at = {PhotoFolder::Work, base};
        photos.push_back(photo);
    }
}

bool Recovery::isWaiting(const TrackedPhoto& photo) const {
    return (photo.at.folder == PhotoFolder::Work && holdsFiles(photo.at)) ||
           (photo.step == TrackedPhoto::Step::Moves && photo.to.folder == PhotoFolder::Work && holdsFiles(photo.to));
}

bool Recovery::isSplit(const TrackedPhoto& photo) const {
    return photo.step == TrackedPhoto::Step::Moves && holdsFiles(photo.at) && holdsFiles(photo.to);
}

int Recovery::waitingCount() const {
    int count = 0;
    for (std::size_t i = 0; i < photos.size(); ++i)
        count += !gone[i] && isWaiting(photos[i]);
    return count;
}

bool Recovery::anythingToDo() const {
    for (std::size_t i = 0; i < photos.size(); ++i)
        if (!gone[i] && (photos[i].step != TrackedPhoto::Step::Stays || isWaiting(photos[i])))
            return true;
    return false;
}

void Recovery::log(const std::vector<std::string>& lines) const {
    if (context.logging && !lines.empty())
        eventLog.writeMessages(lines);
}

void Recovery::logLabeled(const std::string& label, const std::string& text) const {
    if (context.logging)
        eventLog.writeLabeled(label, text);
}

// Write ahead: no file of a step moves before the journal names where it goes.
bool Recovery::record(const TrackedPhotos& step) {
    TrackedPhotos kept;
    for (std::size_t i = 0; i < step.size(); ++i)
        if (!gone[i])
            kept.push_back(step[i]);
    int result = writeUpdateJournal(context.ops, journalPath, UpdateJournal{finishing, kept});
    if (result == 0)
        return true;
    logLabeled("ERROR:", "Could not write the update journal " + journalPath + resultText(result));
    context.feedback.messageBox(Title, journalFailure(systemErrorText(std::uint32_t(result), "")),
                                msgbox::Ok | msgbox::IconError);
    stopped = true;
    return false;
}

bool Recovery::goOn(const std::string& details) {
    stopped = stopped || !prompt.goOn(details);
    return !stopped;
}

void Recovery::startPhase(std::size_t count) const {
    context.feedback.setProgressPosition(0);
    context.feedback.setProgressRange(0, int(count));
    context.feedback.setProgressStep(1);
}

// How a move of the recovery reads in the log.
std::string moveLine(const std::string& fromPath, const std::string& toPath, const PhotoPlace& from,
                     const PhotoPlace& to, int result) {
    if (to.folder == PhotoFolder::Work)
        return "Moving " + fromPath + " to work folder" + resultText(result);
    if (from.folder == PhotoFolder::Album)
        return "Renaming " + fromPath + " to " + toPath + resultText(result);
    return "Moving " + fromPath + " back to album as " + toPath + resultText(result);
}

// Moves the files of photo i that stand at `from` to `to`, two places its journal names; when one
// cannot follow, those that moved go back. The photo then stands whole at one of them, or, when
// even that failed, keeps both in its step.
void Recovery::moveWithinStep(std::size_t i, const PhotoPlace& from, const PhotoPlace& to) {
    TrackedPhoto& photo = photos[i];
    PhotoMoveResults results = mover.moveListed(from, to);
    if (context.logging) {
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < PhotoFileSuffixes.size(); ++k)
            if (results.files[k].tried)
                lines.push_back(moveLine(mover.pathOf(from, PhotoFileSuffixes[k]),
                                         mover.pathOf(to, PhotoFileSuffixes[k]), from, to, results.files[k].result));
        log(lines);
    }
    PhotoWhole whole = results.failed() ? mover.keepWhole(from, to, results) : PhotoWhole::AtDestination;
    if (whole == PhotoWhole::Split) {
        photo.at = from;
        photo.moveTo(to);
        goOn(leftInTwoPlaces(photo.identity));
        return;
    }
    photo.settleAt(whole == PhotoWhole::AtDestination ? to : from);
    if (whole == PhotoWhole::AtSource)
        goOn(from.folder == PhotoFolder::Work ? staysInWorkFolder(photo.identity) : staysInAlbum(photo.identity));
}

// Photos that were on their way to the Recycle Bin go on there, whatever the answer: the user
// confirmed it, and what went first is in the Recycle Bin already.
void Recovery::finishRecycling() {
    for (std::size_t i = 0; i < photos.size(); ++i) {
        TrackedPhoto& photo = photos[i];
        if (gone[i] || photo.step != TrackedPhoto::Step::Recycled)
            continue;
        PhotoMoveResults results = mover.recycleListed(photo.at);
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < PhotoFileSuffixes.size(); ++k)
            if (results.files[k].tried)
                lines.push_back("Recycling " + mover.pathOf(photo.at, PhotoFileSuffixes[k]) +
                                resultText(results.files[k].result));
        log(lines);
        context.feedback.stepProgress();
        if (!results.failed()) {
            gone[i] = true;
            continue;
        }
        // What is left stays where it is, as a photo without a plan.
        photo.flagged = false;
        photo.finalBaseName.clear();
        photo.settleAt(photo.at);
        if (goOn(notRecycled(photo.identity)))
            continue;
        return;
    }
}

// The album names, folded, that the photos stand under, or that a photo in two places may still have.
std::unordered_set<std::string> Recovery::claimedAlbumNames() const {
    std::unordered_set<std::string> claimed;
    claimed.reserve(photos.size() * 2);
    for (std::size_t i = 0; i < photos.size(); ++i)
        if (!gone[i])
            for (const PhotoPlace* place : {&photos[i].at, &photos[i].to})
                if (place->folder == PhotoFolder::Album && !place->baseName.empty())
                    claimed.insert(foldedName(place->baseName));
    return claimed;
}

// Finishing goes as the update went: the step under way to its end, then each photo to the name
// the update planned as soon as that name is free, then the photos that cannot reach it back after
// the album's last photo.
void Recovery::finish() {
    startPhase(photos.size());
    for (std::size_t i = 0; i < photos.size() && !stopped; ++i) {
        if (!gone[i] && photos[i].step == TrackedPhoto::Step::Moves)
            moveWithinStep(i, photos[i].at, photos[i].to);
        context.feedback.stepProgress();
    }
    std::vector<bool> tried(photos.size(), false);  // a photo that could not reach its name stays
    while (!stopped) {
        std::unordered_set<std::string> claimed = claimedAlbumNames();
        std::vector<std::size_t> group;
        for (std::size_t i = 0; i < photos.size(); ++i) {
            const TrackedPhoto& photo = photos[i];
            PhotoPlace target{PhotoFolder::Album, photo.finalBaseName};
            if (gone[i] || tried[i] || photo.step != TrackedPhoto::Step::Stays || photo.finalBaseName.empty() ||
                photo.atFinalPlace() || !holdsFiles(photo.at) || claimed.count(foldedName(target.baseName)) ||
                holdsFiles(target))
                continue;
            group.push_back(i);
        }
        if (group.empty())
            break;
        TrackedPhotos step = photos;
        for (std::size_t i : group)
            step[i].moveTo({PhotoFolder::Album, photos[i].finalBaseName});
        if (!record(step))
            break;
        startPhase(group.size());
        for (std::size_t i : group) {
            if (stopped)
                break;
            tried[i] = true;
            photos[i] = step[i];
            moveWithinStep(i, step[i].at, step[i].to);
            context.feedback.stepProgress();
        }
    }
    putBackWaiting();
}

// Putting back keeps what is in the album folder where it is: a photo the cut left in two places
// joins its files there, and the photos in the work folder come back after the album's last photo.
void Recovery::putBack() {
    // The plan is given up: a recovery cut short from here on puts back too.
    finishing = false;
    for (TrackedPhoto& photo : photos)
        photo.finalBaseName.clear();
    startPhase(photos.size());
    for (std::size_t i = 0; i < photos.size() && !stopped; ++i) {
        TrackedPhoto& photo = photos[i];
        if (gone[i] || photo.step != TrackedPhoto::Step::Moves)
            continue;
        if (!isSplit(photo)) {
            photo.settleAt(holdsFiles(photo.to) ? photo.to : photo.at);
            continue;
        }
        bool backward = photo.to.folder == PhotoFolder::Work && photo.at.folder == PhotoFolder::Album;
        PhotoPlace from = backward ? photo.to : photo.at, to = backward ? photo.at : photo.to;
        moveWithinStep(i, from, to);
        context.feedback.stepProgress();
    }
    putBackWaiting();
}

// The numbers are chosen and written into the journal before the first photo moves, so that a
// recovery cut short here finds them again.
void Recovery::putBackWaiting() {
    bool anyWaiting = false;
    for (std::size_t i = 0; i < photos.size() && !anyWaiting; ++i)
        anyWaiting = !gone[i] && photos[i].step == TrackedPhoto::Step::Stays && photos[i].at.folder == PhotoFolder::Work;
    if (stopped || !anyWaiting)
        return;
    std::unordered_set<std::string> claimed = claimedAlbumNames();
    const FolderNames& album = names.of(PhotoFolder::Album);
    auto taken = [&](const std::string& base) { return album.holdsPhoto(base) || claimed.count(foldedName(base)); };
    long long next = highestPhotoNumber(album, header) + 1;
    TrackedPhotos step = photos;
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const TrackedPhoto& photo = photos[i];
        if (gone[i] || photo.step != TrackedPhoto::Step::Stays || photo.at.folder != PhotoFolder::Work ||
            !holdsFiles(photo.at))
            continue;
        long long number = firstFreePhotoNumber(next, taken, header);
        std::string target = header + photoNumberText(number);
        claimed.insert(foldedName(target));
        next = number + 1;
        step[i].moveTo({PhotoFolder::Album, target});
        step[i].finalBaseName = target;
        group.push_back(i);
    }
    if (group.empty() || !record(step))
        return;
    startPhase(group.size());
    for (std::size_t i : group) {
        if (stopped)
            break;
        photos[i] = step[i];
        moveWithinStep(i, step[i].at, step[i].to);
        context.feedback.stepProgress();
    }
}

// The journal goes once no photo is left in the work folder or in two places; while one is, it
// records where each photo stands now.
void Recovery::finishUp() {
    bool left = false;
    for (std::size_t i = 0; i < photos.size(); ++i)
        left = left || (!gone[i] && (isWaiting(photos[i]) || photos[i].step != TrackedPhoto::Step::Stays));
    if (left) {
        record(photos);
        return;
    }
    for (const std::string& path : {journalPath, journalPath + DraftSuffix})
        if (context.ops.exists(path))
            context.ops.remove(path, true);
    // Other families' leftovers may keep the folder; that is their albums' business.
    context.ops.removeFolder(workFolder);
}

RecoveryOutcome Recovery::outcome() const {
    RecoveryOutcome result;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (gone[i])
            continue;
        if (photos[i].at != startPlaces[i])
            result.photos.push_back({startPlaces[i], photos[i].at});
        result.stranded += isWaiting(photos[i]) || photos[i].step != TrackedPhoto::Step::Stays;
    }
    return result;
}

RecoveryOutcome Recovery::offer() {
    if (!workFolderFound)
        return outcome();
    if (!anythingToDo()) {
        finishUp();
        return outcome();
    }
    // Without photos in the work folder nothing is asked: a renumbering under way goes on, and
    // anything else is made whole where it is.
    int waiting = waitingCount();
    log({"========== RECOVERING INTERRUPTED UPDATE =========="});
    if (waiting > 0) {
        logLabeled("WARNING:", std::to_string(waiting) + " photos of this album were left in the work folder VLM_TEMP");
        bool planned = false;
        for (const TrackedPhoto& photo : photos)
            planned = planned || !photo.finalBaseName.empty();
        if (journalFound && planned) {
            finishing = context.feedback.messageBox(Title, finishQuestion(waiting), msgbox::YesNo | msgbox::IconWarning) ==
                        msgbox::IdYes;
        } else {
            finishing = false;
            context.feedback.messageBox(Title, putBackNotice(waiting), msgbox::Ok | msgbox::IconInformation);
        }
        logLabeled("UPDATING:", finishing ? "Finishing the interrupted update" : "Putting the photos back into the album");
    }
    ScopedWaitCursor waitCursor(context.feedback);
    context.feedback.setStatusText(StatusText);
    startPhase(photos.size());
    finishRecycling();
    if (!stopped) {
        if (finishing)
            finish();
        else
            putBack();
    }
    finishUp();
    context.feedback.setProgressPosition(0);
    context.feedback.setStatusText("");
    RecoveryOutcome result = outcome();
    result.found = true;
    return result;
}

RecoveryOutcome Recovery::putBackWithoutAsking() {
    putBackWaiting();
    return outcome();
}
}  // namespace

// A caption is written beside its file and then swapped in; a draft left over belongs to an
// update that never finished, and its caption was never applied.
void removeCaptionDrafts(RecoveryContext& context) { removeFamilyDrafts(context, CaptionSuffix, "caption file"); }

void removeFamilyDrafts(RecoveryContext& context, const char* fileSuffix, const std::string& what) {
    const std::string& albumPath = context.album.albumPath;
    for (const std::string& name :
         familyFilesEndingWith(albumPath, context.album.fileHeader, std::string(fileSuffix) + DraftSuffix)) {
        int result = context.ops.remove(albumPath + "\\" + name, true);
        if (context.logging)
            eventLog.writeMessage("Removing unfinished " + what + " " + albumPath + "\\" + name + resultText(result));
    }
}

void applyRecoveredPhotos(AlbumRows& rows, const RecoveryOutcome& outcome) {
    std::vector<std::pair<int, const RecoveredPhoto*>> matches;
    for (const RecoveredPhoto& photo : outcome.photos)
        for (int i = 0; i < rows.count(); ++i)
            if (rows.place(i) == photo.before) {
                matches.emplace_back(i, &photo);
                break;
            }
    for (const auto& [i, photo] : matches)
        rows.setPlace(i, photo->after);
}

namespace {
// A second name kept while a file went to the Recycle Bin, left by a program cut short: when the
// file no longer has its own name, the Recycle Bin did not take it and this is its only name, so
// the file takes its name again; otherwise the spare name goes. This comes before anything else
// moves, so that no other photo can take the name first.
void restoreRecyclingKeepers(RecoveryContext& context) {
    const std::string& albumPath = context.album.albumPath;
    const std::string& header = context.album.fileHeader;
    const std::string suffix = RecyclingKeeperSuffix;
    std::vector<std::string> keepers = familyFilesEndingWith(albumPath, header, suffix);
    if (keepers.empty())
        return;
    FolderNames album(albumPath);
    std::map<std::string, std::string> newBaseOf;  // a photo whose name another file took since
    for (const std::string& name : keepers) {
        std::string keeper = albumPath + "\\" + name;
        std::string fileName = name.substr(0, name.size() - suffix.size());
        std::string original = albumPath + "\\" + fileName;
        int result = 0;
        if (!context.ops.exists(original)) {
            result = context.ops.move(keeper, original);
        } else if (std::optional<FileStamp> kept = fileStampOf(keeper), now = fileStampOf(original);
                   kept && now && *kept == *now) {
            // Another name of the same file: the file never left.
            result = context.ops.remove(keeper, true);
            if (context.logging)
                eventLog.writeMessage("Removing spare name " + keeper + resultText(result));
            continue;
        } else {
            // Another file took the name since (a snapshot the game took): the photo comes back
            // under a free number after the album's last, its three files together.
            std::string base = photoBaseOfFile(fileName);
            std::string& newBase = newBaseOf[foldedName(base)];
            if (newBase.empty()) {
                long long number = firstFreePhotoNumber(
                    highestPhotoNumber(album, header) + 1,
                    [&](const std::string& candidate) { return album.holdsPhoto(candidate); }, header);
                newBase = header + photoNumberText(number);
            }
            original = albumPath + "\\" + newBase + fileName.substr(base.size());
            result = context.ops.move(keeper, original);
        }
        if (result == 0)
            album.add(original.substr(albumPath.size() + 1));
        if (context.logging)
            eventLog.writeMessage("Restoring " + original + resultText(result));
    }
}
}  // namespace

RecoveryOutcome recoverInterruptedUpdate(RecoveryContext& context) {
    restoreRecyclingKeepers(context);
    return Recovery(context).offer();
}

RecoveryOutcome putBackWaitingPhotos(RecoveryContext& context, const TrackedPhotos& photos) {
    return Recovery(context, photos).putBackWithoutAsking();
}
