/*
 * Data and checks for interrupting an album update: eight test photos with various files and
 * flags, the order and captions an edit gives them, and the expectations after an update was cut
 * short, recovered or finished. editForUpdate prepares the rows before an update runs.
 * expectEveryPhotoWhole accounts, by bytes, for every file carrying the album's token in the
 * album, the work folder and the Trash. openAgain recovers and reloads the album as a fresh start
 * would, after which expectAlbumWholeAfterOpening applies.
 */
#include "tests/update/FaultInjection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "album/AlbumLoader.h"
#include "platform/FileSystem.h"
#include "tests/support/ScriptedFeedback.h"
#include "update/PhotoFiles.h"
#include "update/WorkFolderRecovery.h"

std::vector<TestPhoto> faultTestPhotos() {
    return {{"0000"},
            {"0001", true, true, true},
            {"0002", false},
            {"0003", true, false},
            {"0004", false, true, true},
            {"0005"},
            {"0006", false, false},
            {"0007", true, true, true}};
}

// Row order after the edit; a * marks each photo keptOrder leaves out, and substr(0, 4) strips it.
std::vector<std::string> editedOrder() { return {"0006", "0001*", "0005", "0000", "0004*", "0003", "0007*", "0002"}; }

// editedOrder without its starred photos: the rows an applied update keeps, in this order.
std::vector<std::string> keptOrder() { return {"0006", "0005", "0000", "0003", "0002"}; }

std::string newCaptionOf(const TestAlbum& album, const std::string& number) {
    // The album's temp path is its token, so a new caption's bytes count as the album's own in
    // albumFiles and differ from any other album's.
    return "new caption " + number + " of " + album.temp.path();
}

void editForUpdate(TestAlbum& album) {
    auto order = editedOrder();
    for (int i = 0; i < int(order.size()); ++i) {
        std::string number = order[std::size_t(i)].substr(0, 4);
        // Row i is swapped with the row now holding the number; rows above i are already placed,
        // so the edit builds editedOrder from the top down.
        album.rows.swapRows(i, album.rowOf(number));
        // Flagged rows keep their old caption, which is why the checks look for a new caption only
        // for unflagged photos.
        if (!album.rows.row(i).flagged())
            album.rows.entry(i)->setCaption(newCaptionOf(album, number));
    }
}

std::string photoOfRow(const TestAlbum& album, int row) {
    std::string caption = album.rows.entry(row)->caption();
    // The four characters after "new caption " (12 characters) or "caption " (8) are the photo
    // number.
    if (caption.rfind("new caption ", 0) == 0)
        return caption.substr(12, 4);
    if (caption.rfind("caption ", 0) == 0)
        return caption.substr(8, 4);
    // The empty number makes photoNumbered fail the test as well.
    ADD_FAILURE() << "row " << row << " has a caption of no photo: " << caption;
    return std::string();
}

namespace {
enum class Place { Album, Work, Trash };

struct FoundFile {
    Place place;
    std::string name;
};

const char* placeName(Place place) { return place == Place::Album ? "album" : place == Place::Work ? "work" : "trash"; }

// Every file of the album's own (its bytes carry the album's unique token), by bytes.
std::map<std::string, std::vector<FoundFile>> albumFiles(const TestAlbum& album, const TestTrash& trash,
                                                        bool draftsAllowed) {
    std::map<std::string, std::vector<FoundFile>> found;
    const std::string& token = album.temp.path();
    auto collect = [&](const std::string& folder, Place place) {
        // Only plain files of the folder are read; subfolders are skipped.
        for (const auto& entry : findEntries(folder + "\\*.*")) {
            // ".vlmtmp" is 7 characters; such drafts are skipped only when the caller allows them.
            if (entry.isFolder || (draftsAllowed && entry.name.size() > 7 &&
                                   entry.name.compare(entry.name.size() - 7, 7, ".vlmtmp") == 0))
                continue;
            std::string bytes = readFile(folder + "\\" + entry.name);
            // Files without the token are not the album's; keying by bytes gathers copies of one
            // file found in several places under one entry.
            if (bytes.find(token) != std::string::npos)
                found[bytes].push_back({place, entry.name});
        }
    };
    collect(album.album.albumPath, Place::Album);
    collect(album.workFolder(), Place::Work);
    if (trash.visible())
        collect(trash.files(), Place::Trash);
    return found;
}

// Looks a photo up by number; an unknown number fails the test and yields a default photo.
TestPhoto photoNumbered(const std::string& number) {
    for (const auto& photo : faultTestPhotos())
        if (photo.number == number)
            return photo;
    ADD_FAILURE() << "no photo " << number;
    return {};
}
}  // namespace

void expectEveryPhotoWhole(const TestAlbum& album, const TestTrash& trash, WorkFolder workFolder) {
    // A process that ended while a caption was written may leave its draft beside the old caption.
    auto found = albumFiles(album, trash, workFolder == WorkFolder::MidPhoto);
    std::size_t accounted = 0;
    for (const auto& photo : faultTestPhotos()) {
        SCOPED_TRACE("photo " + photo.number);
        // A recycled file may have gone where it cannot be seen; never to two places.
        bool trashHidden = photo.flagged && !trash.visible();
        std::vector<FoundFile> files;
        // take counts the places holding the given bytes within least and most, with least
        // dropping to 0 for a flagged photo whose Trash is hidden, and adds what it finds to files
        // and to accounted.
        auto take = [&](const std::string& bytes, int least, int most) {
            auto it = found.find(bytes);
            int count = it == found.end() ? 0 : int(it->second.size());
            EXPECT_GE(count, trashHidden ? 0 : least) << bytes;
            EXPECT_LE(count, most) << bytes;
            if (it != found.end()) {
                files.insert(files.end(), it->second.begin(), it->second.end());
                accounted += it->second.size();
            }
        };
        take(album.imageBytes(photo.number), 1, 1);
        // Exactly one thumbnail if the photo has one, none otherwise.
        take(album.thumbnailBytes(photo.number), photo.thumbnail ? 1 : 0, photo.thumbnail ? 1 : 0);
        std::size_t before = files.size();
        // The old caption and, for an unflagged photo, the new one may each appear once; their
        // sum, taken from the growth of files, may not exceed one.
        take(album.captionBytes(photo.number), 0, 1);
        if (!photo.flagged)
            take(newCaptionOf(album, photo.number), 0, 1);
        std::size_t captions = files.size() - before;
        EXPECT_LE(captions, 1u) << "two caption files";
        if (photo.captionFile) {
            // A photo with a caption file must keep some caption, unless the Trash it may have
            // gone to is hidden.
            EXPECT_EQ(captions + (trashHidden ? 1 : 0) >= 1, true) << "the caption is gone";
        }

        std::set<std::string> homes;  // where the files outside the Trash are
        for (const auto& file : files) {
            if (file.place == Place::Trash) {
                EXPECT_TRUE(photo.flagged) << "a kept photo's file is in the Trash: " << file.name;
                continue;
            }
            // Outside the Trash each file must carry the album's header, no " (" of a renamed
            // copy, and lie in the album unless the work folder may hold files.
            std::string base = photoBaseOfFile(file.name);
            EXPECT_NE(base.find(album.album.fileHeader), std::string::npos) << file.name;
            EXPECT_EQ(base.find(" ("), std::string::npos) << "a file under another name: " << file.name;
            EXPECT_TRUE(file.place == Place::Album || workFolder != WorkFolder::Empty)
                << "left in the work folder: " << file.name;
            // Keyed by place and base name, so a photo split between album and work folder counts
            // two homes.
            homes.insert(std::string(placeName(file.place)) + "\\" + base);
        }
        // Mid-photo, part may still be where the photo came from.
        EXPECT_LE(homes.size(), workFolder == WorkFolder::MidPhoto ? 2u : 1u)
            << "the photo's files are apart: " << ::testing::PrintToString(homes);
    }
    std::size_t total = 0;
    for (const auto& [bytes, places] : found)
        total += places.size();
    // Any album file not claimed by some photo's bytes makes the totals differ.
    EXPECT_EQ(total, accounted) << "files of the album that are none of its photos' files";
}

void expectRowsHoldTheirPhotos(const TestAlbum& album) {
    for (int i = 0; i < album.rows.count(); ++i) {
        std::string number = photoOfRow(album, i);
        TestPhoto photo = photoNumbered(number);
        // A row marked as in the work folder is looked for there, any other in the album folder.
        const std::string base = (album.rows.row(i).inWorkFolder() ? album.workFolder() : album.album.albumPath) +
                                 "\\" + album.rows.entry(i)->baseName();
        SCOPED_TRACE("row " + std::to_string(i) + " (" + album.rows.text(i) + ") stands for photo " + number + " at " +
                     base);
        EXPECT_EQ(album.rows.text(i), photoNumberOf(album.rows.entry(i)->baseName()));
        // A flagged photo's files may be in the Trash already.
        if (!photo.flagged || fileExists(base + ".jpg")) {
            EXPECT_EQ(readFile(base + ".jpg"), album.imageBytes(number));
        }
        if (fileExists(base + ".txt")) {
            std::string caption = readFile(base + ".txt");
            EXPECT_TRUE(caption == album.captionBytes(number) || caption == newCaptionOf(album, number)) << caption;
        }
        // Reading a missing thumbnail that an unflagged photo should have fails the comparison.
        if (fileExists(base + "_thumb.jpg") || (photo.thumbnail && !photo.flagged)) {
            EXPECT_EQ(readFile(base + "_thumb.jpg"), album.thumbnailBytes(number));
        }
    }
}

void expectUpdateApplied(const TestAlbum& album) {
    auto kept = keptOrder();
    // After an applied update only the kept photos remain, each at the name of its row index in
    // the album folder, with its new caption.
    ASSERT_EQ(album.rows.count(), int(kept.size()));
    for (int i = 0; i < album.rows.count(); ++i) {
        const std::string& number = kept[std::size_t(i)];
        std::string base = album.prefix() + photoNumberText(i);
        SCOPED_TRACE("row " + std::to_string(i) + ", photo " + number);
        EXPECT_EQ(photoOfRow(album, i), number);
        EXPECT_EQ(album.rows.text(i), photoNumberText(i));
        EXPECT_FALSE(album.rows.row(i).inWorkFolder());
        EXPECT_EQ(readFile(base + ".jpg"), album.imageBytes(number));
        EXPECT_EQ(readFile(base + ".txt"), newCaptionOf(album, number));
        EXPECT_EQ(fileExists(base + "_thumb.jpg"), photoNumbered(number).thumbnail);
        if (photoNumbered(number).thumbnail) {
            EXPECT_EQ(readFile(base + "_thumb.jpg"), album.thumbnailBytes(number));
        }
    }
}

void openAgain(TestAlbum& album, bool finish) {
    ShellFileOps ops;
    ScriptedFeedback feedback;
    // The one scripted answer decides whether recovery finishes the interrupted update or undoes
    // it.
    feedback.messageBoxAnswers = {finish ? msgbox::IdYes : msgbox::IdNo};
    RecoveryContext recovery{album.album, ops, feedback, false};
    // Caption drafts are removed first, then the interrupted update is recovered, then the rows
    // are reloaded from disk, as opening the album would.
    removeCaptionDrafts(recovery);
    RecoveryOutcome outcome = recoverInterruptedUpdate(recovery);
    // Recovery must strand no file and raise no error prompt.
    EXPECT_EQ(outcome.stranded, 0);
    EXPECT_TRUE(feedback.promptDetails.empty());
    album.rows.clear();
    album.album.lastPhotoNumber =
        loadAlbumRows(album.album.albumPath, album.album.fileHeader, false, album.rows, feedback);
}

std::string photoOfLoadedRow(const TestAlbum& album, int row) {
    std::string bytes = readFile(album.album.albumPath + "\\" + album.rows.entry(row)->baseName() + ".jpg");
    // "image " is 6 characters and the photo number the next 4; other bytes give an empty string
    // that matches no kept photo.
    return bytes.rfind("image ", 0) == 0 ? bytes.substr(6, 4) : std::string();
}

bool photosInWorkFolder(const TestAlbum& album) {
    // True when any file named with the album's header that is a photo's file is left in the work
    // folder.
    for (const auto& name : folderListing(album.workFolder()))
        if (name.rfind(album.album.fileHeader, 0) == 0 && !photoBaseOfFile(name).empty())
            return true;
    return false;
}

void expectAlbumWholeAfterOpening(const TestAlbum& album, const TestTrash& trash, bool finished) {
    // After opening, no file may remain in the work folder.
    expectEveryPhotoWhole(album, trash, WorkFolder::Empty);
    // A flagged photo is in the Recycle Bin or in the album, never partly in each.
    if (trash.visible()) {
        std::set<std::string> trashed;
        for (const auto& path : trash.trashedFiles())
            trashed.insert(readFile(path));
        for (const auto& photo : faultTestPhotos()) {
            if (!photo.flagged)
                continue;
            // A flagged photo's caption and thumbnail are in the Trash exactly when its image is
            // and it has such a file.
            bool imageTrashed = trashed.count(album.imageBytes(photo.number)) > 0;
            EXPECT_EQ(trashed.count(album.captionBytes(photo.number)) > 0, imageTrashed && photo.captionFile)
                << "photo " << photo.number << " is partly recycled";
            EXPECT_EQ(trashed.count(album.thumbnailBytes(photo.number)) > 0, imageTrashed && photo.thumbnail)
                << "photo " << photo.number << " is partly recycled";
        }
    }
    std::vector<std::string> photos;
    for (int i = 0; i < album.rows.count(); ++i)
        photos.push_back(photoOfLoadedRow(album, i));
    // Every kept photo must be in some row; the exact order is asserted only when the update was
    // finished.
    for (const auto& number : keptOrder())
        EXPECT_NE(std::find(photos.begin(), photos.end(), number), photos.end()) << "photo " << number;
    // Opening removes the work folder itself, not just its files.
    EXPECT_FALSE(fileExists(album.workFolder()));
    if (finished) {
        EXPECT_EQ(photos, keptOrder());
    }
}
