#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "album/AlbumLoader.h"
#include "tests/support/ScriptedFeedback.h"
#include "tests/update/CutShort.h"
#include "tests/update/FaultyFileOps.h"
#include "tests/update/TestAlbum.h"
#include "update/PhotoFiles.h"
#include "update/PhotoImport.h"
#include "update/WorkFolderRecovery.h"

namespace {
// The open album Smith 2 holds 0000 and 0001; three photos of other families come in as 0002 to
// 0004, the second without a thumbnail.
struct ImportSource {
    std::string relative;
    bool thumbnail;
};
const std::vector<ImportSource> Sources = {{"UserData2\\PhotoAlbum\\Brandt_1_0008", true},
                                           {"UserData3\\PhotoAlbum\\Okafor_6_0003", false},
                                           {"UserData2\\PhotoAlbum\\Zarez_17_0004", true}};

class ImportCut {
public:
    ImportCut() {
        for (const char* number : {"0000", "0001"}) {
            whole[album.album.fileHeader + number + ".jpg"] = album.imageBytes(number);
            whole[album.album.fileHeader + number + ".txt"] = album.captionBytes(number);
            whole[album.album.fileHeader + number + "_thumb.jpg"] = album.thumbnailBytes(number);
        }
        int number = 2;
        for (const ImportSource& source : Sources) {
            std::string from = album.album.gamePath + "\\" + source.relative;
            std::string to = album.album.fileHeader + "000" + std::to_string(number++);
            // Long enough that half a copy is plainly not the whole.
            std::string image = "image of " + source.relative + std::string(4000, 'i');
            std::string caption = "caption of " + source.relative + "\r\nsecond line";
            writeFile(from + ".jpg", whole[to + ".jpg"] = image);
            writeFile(from + ".txt", whole[to + ".txt"] = caption);
            if (source.thumbnail)
                writeFile(from + "_thumb.jpg", whole[to + "_thumb.jpg"] = "thumb of " + source.relative);
            selection.push_back(source.relative);
        }
    }

    void import(FileOperations& ops) {
        ScriptedFeedback feedback;
        ImportContext context{album.rows, album.album, album.settings, feedback, ops, nullptr};
        importPhotos(context, selection);
    }

    // Opening the album: the drafts go, then the album is read into its rows.
    void open() {
        ShellFileOps ops;
        ScriptedFeedback feedback;
        RecoveryContext recovery{album.album, ops, feedback, false};
        removeCaptionDrafts(recovery);
        removeImportDrafts(recovery);
        album.rows.clear();
        album.album.lastPhotoNumber =
            loadAlbumRows(album.album.albumPath, album.album.fileHeader, false, album.rows, feedback);
    }

    // Every file under a photo's name holds that file's whole bytes; drafts only where allowed.
    void expectNoPartialPhotoFile(bool draftsAllowed) const {
        for (const auto& [name, bytes] : filesOf(album.album.albumPath)) {
            SCOPED_TRACE(name);
            if (foldedName(name).ends_with(DraftSuffix)) {
                EXPECT_TRUE(draftsAllowed) << "a draft is left";
                continue;
            }
            ASSERT_FALSE(photoBaseOfFile(name).empty()) << "a file that is no photo's";
            auto expected = whole.find(name);
            ASSERT_NE(expected, whole.end()) << "a file no photo should have";
            EXPECT_TRUE(bytes == expected->second) << "partial: " << bytes.size() << " of " << expected->second.size()
                                                   << " bytes";
        }
    }

    // The album's own photos are whole, and every row is a photo whose image is whole.
    void expectAlbumWhole() const {
        auto files = filesOf(album.album.albumPath);
        for (const char* number : {"0000", "0001"})
            for (const char* suffix : PhotoFileSuffixes) {
                std::string name = album.album.fileHeader + number + suffix;
                EXPECT_TRUE(files[name] == whole.at(name)) << name;
            }
        for (int i = 0; i < album.rows.count(); ++i) {
            std::string image = album.rows.entry(i)->baseName() + ".jpg";
            EXPECT_TRUE(files.count(image) && files[image] == whole.at(image)) << "row " << i << ": " << image;
        }
    }

    TestAlbum album{{{"0000"}, {"0001"}}};
    std::vector<std::string> selection;
    std::map<std::string, std::string> whole;  // file name -> the bytes it must hold, when it is there
};

// Stands for a copy that the cut stops half-way: at operation tearAt, a copy first writes the first
// half of its source to the destination. The copy itself, which replaces nothing, then fails on
// what it finds there, and the cutter ends the work right after it.
class TearingCopies : public FileOperations {
public:
    TearingCopies(FileOperations& realOps, int tornCopy) : real(realOps), tearAt(tornCopy) {}

    int remove(const std::string& path, bool permanently) override {
        ++count;
        return real.remove(path, permanently);
    }
    int move(const std::string& from, const std::string& to) override {
        ++count;
        return real.move(from, to);
    }
    int copy(const std::string& from, const std::string& to) override {
        if (++count == tearAt) {
            std::string bytes = readFile(from);
            ::writeFile(to, bytes.substr(0, bytes.size() / 2));
        }
        return real.copy(from, to);
    }
    int writeNewFile(const std::string& path, const std::string& bytes) override {
        ++count;
        return real.writeNewFile(path, bytes);
    }
    int replaceFile(const std::string& replacement, const std::string& replaced) override {
        ++count;
        return real.replaceFile(replacement, replaced);
    }
    int writeFile(const std::string& path, const std::string& bytes) override {
        ++count;
        return real.writeFile(path, bytes);
    }
    int createFolder(const std::string& path) override {
        ++count;
        return real.createFolder(path);
    }
    int removeFolder(const std::string& path) override {
        ++count;
        return real.removeFolder(path);
    }
    int clearReadOnly(const std::string& path) override {
        ++count;
        return real.clearReadOnly(path);
    }
    bool exists(const std::string& path) override { return real.exists(path); }

private:
    FileOperations& real;
    int tearAt;
    int count = 0;
};

void cutEverywhere(Cutter& cutter) {
    for (bool tearing : {false, true}) {
        for (int stopAfter = 1;; ++stopAfter) {
            SCOPED_TRACE(std::string(cutter.name()) + (tearing ? ", a copy torn" : "") + ", cut after operation " +
                         std::to_string(stopAfter));
            ImportCut run;
            bool ended = cutter.run(
                [&](FileOperations& ops) {
                    TearingCopies torn(ops, tearing ? stopAfter : 0);
                    run.import(torn);
                },
                stopAfter);
            run.expectNoPartialPhotoFile(true);
            run.open();
            run.expectNoPartialPhotoFile(false);
            run.expectAlbumWhole();
            if (ended) {
                EXPECT_EQ(run.album.rows.count(), 5);
                EXPECT_GT(stopAfter, 16) << "each of the eight files is copied, then renamed";
                break;
            }
            if (::testing::Test::HasFailure())
                return;
        }
    }
}
}  // namespace

// An import cut short after any file operation, or in the middle of a copy, leaves no partial file
// under a photo's name; once the album is opened again no draft is left either, and every photo
// the album lists is whole.
TEST(ImportCut, AnImportCutShortAnywhereLeavesNoPartialPhoto) { cutEverywhere(*abandoningCutter()); }

#ifndef _WIN32
TEST(ImportCut, EndingTheProcessAnywhereInAnImportLeavesNoPartialPhoto) { cutEverywhere(*processCutter()); }
#endif

// A copy or a rename that fails is put to the user as any failed import is, and leaves neither a
// draft nor a file under the photo's name; the log tells the failed operation's result.
TEST(ImportCut, AFailedCopyOrRenameLeavesNothingBehind) {
    struct Case {
        const char* what;
        int failing;  // the operation made to fail, counted from 1
    } cases[] = {{"copy to the draft", 1}, {"rename into place", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportCut run;
        ShellFileOps shell;
        FaultyFileOps ops(shell);
        ops.failsWhen = [&c](int index, const std::string&) { return index == c.failing; };
        ScriptedFeedback feedback;
        LogCapture log(run.album.temp.file("velmora.log"));
        ImportContext context{run.album.rows, run.album.album, run.album.settings, feedback, ops, nullptr};
        EXPECT_TRUE(importPhotos(context, run.selection));
        EXPECT_EQ(feedback.promptDetails.size(), 1u);
        std::string image = run.album.prefix() + "0002.jpg";
        EXPECT_FALSE(fileExists(image));
        EXPECT_FALSE(fileExists(image + DraftSuffix));
        EXPECT_EQ(readFile(run.album.prefix() + "0002.txt"), run.whole.at("Smith_2_0002.txt"));
        std::string source = run.album.album.gamePath + "\\" + Sources[0].relative;
        EXPECT_NE(log.text().find("LOG: Importing " + source + ".jpg into album --- Result (5)\r\n"), std::string::npos);
        run.expectNoPartialPhotoFile(false);
    }
}
