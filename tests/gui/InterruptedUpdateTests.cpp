#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "HeldFile.h"
#include "NumberedAlbum.h"
#include "PressButton.h"
#include "ProgramFixture.h"
#include "res/resource.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Updates of a large album cut short by ending the program abruptly, as End Task or a power cut
// does, at the moments where a run holds the most photos in flight; each time the program is
// started again and the album opened as the player opens it.

namespace {

constexpr int PhotoCount = 300;
const char FileHeader[] = "Smith_2_";
const char AlbumTitle[] = "Velmora - Smith Family Photo Album";

std::vector<std::string> numbersUpTo(int count) {
    std::vector<std::string> numbers;
    for (int n = 0; n < count; ++n)
        numbers.push_back(photoNumber(n));
    return numbers;
}

class Stopwatch {
public:
    explicit Stopwatch(std::string measured) : what(std::move(measured)) {}
    void print() const {
        auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
        std::printf("[ timing   ] %s: %.0f ms\n", what.c_str(), elapsed.count());
        std::fflush(stdout);
    }

private:
    std::string what;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

std::string joined(const std::vector<std::string>& lines, std::size_t most) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < most; ++i)
        text += "\n  " + lines[i];
    if (lines.size() > most)
        text += "\n  ... and " + std::to_string(lines.size() - most) + " more";
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Smith 2 of neighborhood 01 (lot 20) with 300 photos 0000..0299 in place of the sample's eight,
// every image, caption and thumbnail with bytes of its own.
class InterruptedUpdateTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string sample = std::string(VELMORA_SAMPLE_GAME) + "/UserData/PhotoAlbum/";
        photos = writeNumberedAlbum(albumFolder(1), FileHeader, PhotoCount, fileBytes(sample + "Smith_2_0000.jpg"),
                                    fileBytes(sample + "Smith_2_0000_thumb.jpg"));
    }

    std::string albumFile(const std::string& name) const { return albumFolder(1) + "\\" + name; }
    std::string workFolder() const { return albumFolder(1) + "\\VLM_TEMP"; }
    std::string workFile(const std::string& name) const { return workFolder() + "\\" + name; }
    std::string journalPath() const { return workFile(std::string(FileHeader) + "journal.vlm"); }

    // The names of the family's files in a folder, sorted.
    std::vector<std::string> familyFilesIn(const std::string& folder) const {
        std::vector<std::string> names;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(folder, missing))
            if (entry.path().filename().string().starts_with(FileHeader))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // How many of the family's photos (images, not thumbnails) a folder holds.
    int photosIn(const std::string& folder) const {
        int count = 0;
        for (const std::string& name : familyFilesIn(folder))
            count += name.ends_with(".jpg") && !name.ends_with("_thumb.jpg");
        return count;
    }
    std::set<std::string> smithFiles() const {
        std::vector<std::string> names = familyFilesIn(albumFolder(1));
        std::set<std::string> files(names.begin(), names.end());
        if (fs::exists(workFolder()))
            files.insert("VLM_TEMP");
        return files;
    }

    // What is on disk and in the log, for a failure's message.
    std::string leftovers() const {
        std::string text = "\n--- the family's files in the album folder: " +
                           std::to_string(familyFilesIn(albumFolder(1)).size());
        if (fs::exists(workFolder())) {
            std::vector<std::string> inWork = familyFilesIn(workFolder());
            text += "\n--- in VLM_TEMP: " + std::to_string(inWork.size()) + joined(inWork, 12);
            if (fs::exists(journalPath()))
                text += "\n--- journal:" + joined(linesOf(fileBytes(journalPath())), 40);
        } else {
            text += "\n--- no VLM_TEMP";
        }
        return text + "\n--- the end of the log of the run ended last:" + logTail(endedRunLog) +
               "\n--- the end of the log:" + logTail(logText());
    }
    static std::string logTail(const std::string& log) {
        std::vector<std::string> lines = linesOf(log);
        std::vector<std::string> tail(lines.end() - std::min<std::ptrdiff_t>(std::ptrdiff_t(lines.size()), 40),
                                      lines.end());
        return joined(tail, tail.size());
    }

    // Ctrl+O, then the Smiths of lot 20 in the Open Photo Album dialog.
    bool chooseSmiths() {
        gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
        HWND dialog = program.waitForWindow("Open Photo Album", 5s);
        if (!dialog) {
            ADD_FAILURE() << "Ctrl+O showed no Open Photo Album dialog";
            return false;
        }
        HWND families = GetDlgItem(dialog, IDC_OPEN_FAMILIES);
        if (openFamily(dialog, "01", "Smith", "20"))
            return true;
        ADD_FAILURE() << "the dialog listed" << joined(gui::listRows(program.process(), families, 2), 20)
                      << leftovers();
        return false;
    }

    // The offer to finish an interrupted update, answered with a click; its text says how many
    // photos wait in the work folder.
    void answerOffer(int button, int waitingPhotos) {
        HWND offer = program.waitForWindow("Interrupted Update", 20s);
        ASSERT_TRUE(offer) << "no offer to finish the update" << leftovers();
        std::string text = gui::windowText(GetDlgItem(offer, gui::MessageBoxTextId));
        EXPECT_NE(text.find("Do you want to finish that update now?"), std::string::npos) << text;
        EXPECT_NE(text.find(" " + std::to_string(waitingPhotos) + " of its photos"), std::string::npos) << text;
        ASSERT_TRUE(gui::pressButton(GetDlgItem(offer, button)));
    }

    // Waits for done() while the program works. The Album Size Warning that loading more than 200
    // photos brings is answered with OK; any other dialog or message box on the way is a failure.
    bool waitWithoutDialogs(const std::function<bool()>& done, const std::string& what) {
        Stopwatch stopwatch(what);
        std::string other;
        bool ended = gui::waitFor(
            [&] {
                for (HWND window : program.topLevelWindows()) {
                    if (window == mainWindow() || gui::className(window) != "#32770")
                        continue;
                    std::string title = gui::windowText(window);
                    // Under Wine a message box shows a moment before it has its title.
                    if (title.empty())
                        continue;
                    if (title != "Album Size Warning") {
                        other = title + ": " + gui::windowText(GetDlgItem(window, gui::MessageBoxTextId)) +
                                gui::windowText(GetDlgItem(window, IDC_ERROR_DETAILS));
                        return true;
                    }
                    gui::pressButton(GetDlgItem(window, IDOK));
                }
                return done();
            },
            180s);
        if (!other.empty() || !ended) {
            ADD_FAILURE() << what << (ended ? " showed " + other : std::string(" did not end")) << leftovers();
            return false;
        }
        stopwatch.print();
        return true;
    }
    bool waitForAlbum(int rowCount) {
        return waitWithoutDialogs(
            [&] { return gui::windowText(mainWindow()) == AlbumTitle && gui::listItemCount(albumList()) == rowCount; },
            "opening the album of " + std::to_string(rowCount) + " photos");
    }

    // Ends the program at once, whatever it is doing, as End Task or a power cut does.
    void endAbruptly() {
        ASSERT_TRUE(program.running());
        program.stop();
        // The next run starts a log of its own.
        endedRunLog = logText();
    }

    void updateWithShortcut() {
        gui::pressKey(mainWindow(), 'S', {VK_CONTROL});
        HWND box = program.waitForWindow("Update Smith Family Album", 5s);
        ASSERT_TRUE(box) << "no confirmation";
        ASSERT_TRUE(gui::pressButton(GetDlgItem(box, IDYES)));
    }

    // The "Program Error" prompt the program shows when a file cannot be moved or recycled: its
    // details. The prompt stays up. The time since the stopwatch started is printed.
    std::string promptDetails(const Stopwatch& stopwatch) {
        HWND prompt = program.waitForWindow("Program Error", 120s);
        if (!prompt) {
            ADD_FAILURE() << "no Program Error prompt" << leftovers();
            return {};
        }
        stopwatch.print();
        return gui::windowText(GetDlgItem(prompt, IDC_ERROR_DETAILS));
    }

    void selectRow(int row) {
        gui::clickAt(gui::listItemCentre(program.process(), albumList(), row));
        ASSERT_TRUE(gui::waitFor([&] { return gui::selectedListItem(albumList()) == row; }, 3s));
    }
    // The last row, reached with the End key from the first.
    void selectLastRow() {
        selectRow(0);
        gui::pressKey(mainWindow(), VK_END);
        int last = gui::listItemCount(albumList()) - 1;
        ASSERT_TRUE(gui::waitFor([&] { return gui::selectedListItem(albumList()) == last; }, 3s));
    }
    void flagSelectedRow() {
        int row = gui::selectedListItem(albumList());
        gui::pressKey(mainWindow(), VK_DELETE);
        ASSERT_TRUE(gui::waitFor([&] { return gui::listItemImage(program.process(), albumList(), row) == 0; }, 3s))
            << "row " << row << " was not flagged";
    }

    // The last photo goes to the top with Ctrl+Shift+Up, and every other photo one place down:
    // each photo is to get a new number. Place n then holds the photo numbered order[n].
    std::vector<int> moveLastPhotoToTop() {
        selectLastRow();
        gui::pressKey(mainWindow(), VK_UP, {VK_CONTROL, VK_SHIFT});
        EXPECT_TRUE(gui::waitFor(
            [&] { return gui::listItemText(program.process(), albumList(), 0) == photoNumber(PhotoCount - 1); }, 3s));
        std::vector<int> order = {PhotoCount - 1};
        for (int n = 0; n < PhotoCount - 1; ++n)
            order.push_back(n);
        EXPECT_EQ(albumRows()[1], photoNumber(0));
        return order;
    }

    // Photo n of the album is the photo numbered photoAt[n] when the test began.
    void expectAlbumHolds(const std::vector<int>& photoAt) {
        std::vector<std::pair<int, int>> places;
        for (std::size_t n = 0; n < photoAt.size(); ++n)
            places.emplace_back(int(n), photoAt[n]);
        expectPhotosUnder(places);
    }
    // Each (number, photo) of places: the image, caption and thumbnail bytes of the photo numbered
    // so when the test began, under the one name Smith_2_ + number; no other file of the family is
    // left, nor the work folder.
    void expectPhotosUnder(const std::vector<std::pair<int, int>>& places) {
        std::map<std::string, std::string> whose;
        for (std::size_t k = 0; k < photos.size(); ++k) {
            whose[photos[k].image] = "the image of photo " + photoNumber(int(k));
            whose[photos[k].caption] = "the caption of photo " + photoNumber(int(k));
            whose[photos[k].thumbnail] = "the thumbnail of photo " + photoNumber(int(k));
        }
        auto holding = [&](const std::string& path) -> std::string {
            if (!fs::exists(path))
                return "missing";
            auto found = whose.find(fileBytes(path));
            return found == whose.end() ? "other bytes" : found->second;
        };
        std::vector<std::string> wrong;
        std::set<std::string> expected;
        for (const auto& [at, from] : places) {
            const PhotoBytes& photo = photos[std::size_t(from)];
            std::string base = FileHeader + photoNumber(at);
            const std::pair<const char*, const std::string*> files[] = {
                {".jpg", &photo.image}, {".txt", &photo.caption}, {"_thumb.jpg", &photo.thumbnail}};
            for (const auto& [suffix, bytes] : files) {
                expected.insert(base + suffix);
                if (fileBytes(albumFile(base + suffix)) != *bytes)
                    wrong.push_back(base + suffix + " is " + holding(albumFile(base + suffix)) + ", not that of photo " +
                                    photoNumber(from));
            }
        }
        EXPECT_TRUE(wrong.empty()) << wrong.size() << " files wrong:" << joined(wrong, 20) << leftovers();
        expectFamilyFiles(expected);
    }
    // The family's files in the album folder are these, and the work folder is gone.
    void expectFamilyFiles(const std::set<std::string>& expected) {
        std::set<std::string> found = smithFiles();
        std::vector<std::string> missing, extra;
        std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(), std::back_inserter(missing));
        std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(), std::back_inserter(extra));
        EXPECT_TRUE(missing.empty() && extra.empty())
            << "missing:" << joined(missing, 20) << "\nleft over:" << joined(extra, 20) << leftovers();
    }

    std::vector<PhotoBytes> photos;
    std::string endedRunLog;
};

}  // namespace

// The recovery of an update cut short is itself cut short, and the album still comes out whole.
// The update stops moving photos out at place 200, whose photo is held open, and the program is
// ended while it asks. Opened again, the player chooses to finish the update; the recovery stops
// moving photos back at place 100, whose photo is held in the work folder, and the program is ended
// again. The third opening finishes the update: every photo under the number of its place.
TEST_F(InterruptedUpdateTest, ARecoveryEndedMidwayIsFinishedWhenTheAlbumIsOpenedAgain) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(chooseSmiths());
    ASSERT_TRUE(waitForAlbum(PhotoCount));
    std::vector<int> order = moveLastPhotoToTop();
    ASSERT_FALSE(HasFailure());

    HeldFile inAlbum(albumFile("Smith_2_0199.jpg"));
    ASSERT_TRUE(inAlbum.held());
    Stopwatch movingOut("the update writing 300 captions and moving 200 photos out, up to the held one");
    updateWithShortcut();
    std::string details = promptDetails(movingOut);
    EXPECT_NE(details.find("\r\n0199\r\n"), std::string::npos) << details;
    endAbruptly();
    inAlbum.release();
    EXPECT_EQ(photosIn(workFolder()), 200) << leftovers();

    HeldFile inWorkFolder(workFile("Smith_2_0099.jpg"));
    ASSERT_TRUE(inWorkFolder.held());
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(chooseSmiths());
    Stopwatch recovering("the recovery moving 100 photos out and 100 back, up to the held one");
    answerOffer(IDYES, 200);
    details = promptDetails(recovering);
    EXPECT_NE(details.find("Smith_2_0099"), std::string::npos) << details;
    endAbruptly();
    inWorkFolder.release();
    EXPECT_EQ(photosIn(albumFolder(1)), 100) << leftovers();

    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(chooseSmiths());
    answerOffer(IDYES, 200);
    ASSERT_TRUE(waitForAlbum(PhotoCount));
    EXPECT_EQ(albumRows(), numbersUpTo(PhotoCount));
    expectAlbumHolds(order);
    EXPECT_EQ(gui::windowText(viewControl(IDC_CAPTION)), photos[std::size_t(order[0])].caption);
}

// Ended while recycling: of three flagged photos the first is in the Recycle Bin, the second has
// its thumbnail held open, and the program is ended while it asks about it, before the third is
// recycled. Opening the album finishes the recycling without asking; every kept photo is whole
// under its number, and the next update renumbers them without a stop.
TEST_F(InterruptedUpdateTest, RecyclingEndedMidwayIsFinishedWhenTheAlbumIsOpenedAgain) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(chooseSmiths());
    ASSERT_TRUE(waitForAlbum(PhotoCount));
    for (int row : {3, 4}) {
        selectRow(row);
        flagSelectedRow();
    }
    selectLastRow();
    flagSelectedRow();
    ASSERT_FALSE(HasFailure());

    HeldFile thumbnail(albumFile("Smith_2_0004_thumb.jpg"));
    ASSERT_TRUE(thumbnail.held());
    Stopwatch recycling("the update recycling up to the held thumbnail");
    updateWithShortcut();
    std::string details = promptDetails(recycling);
    EXPECT_NE(details.find("recycle"), std::string::npos) << details;
    EXPECT_NE(details.find("\r\n0004\r\n"), std::string::npos) << details;
    endAbruptly();
    thumbnail.release();
    EXPECT_TRUE(fs::exists(albumFile("Smith_2_0299.jpg"))) << "the last flagged photo went before its turn";

    std::vector<int> kept;
    std::vector<std::string> keptNumbers;
    for (int n = 0; n < PhotoCount; ++n)
        if (n != 3 && n != 4 && n != PhotoCount - 1) {
            kept.push_back(n);
            keptNumbers.push_back(photoNumber(n));
        }
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(chooseSmiths());
    ASSERT_TRUE(waitForAlbum(int(kept.size())));
    EXPECT_EQ(albumRows(), keptNumbers);
    std::vector<std::pair<int, int>> underOwnNumbers;
    for (int n : kept)
        underOwnNumbers.emplace_back(n, n);
    expectPhotosUnder(underOwnNumbers);

    updateWithShortcut();
    int keptCount = int(kept.size());
    ASSERT_TRUE(waitWithoutDialogs(
        [&] {
            return statusText(0) == "Ready" &&
                   gui::listItemText(program.process(), albumList(), keptCount - 1) == photoNumber(keptCount - 1);
        },
        "the update renumbering " + std::to_string(keptCount) + " photos"));
    EXPECT_EQ(albumRows(), numbersUpTo(keptCount));
    expectAlbumHolds(kept);
}

// Ended just after the last photo went into the work folder: the update cannot write the journal
// of its move back, whose draft's name another program holds, and stops with every photo in the
// work folder. The Open Photo Album dialog still lists the family, and finishing puts every photo
// under the number of its place. The neighborhood's other Smiths (ID 7) have no photos here, so
// that no photo of theirs lists the name.
TEST_F(InterruptedUpdateTest, AnUpdateEndedWithEveryPhotoInTheWorkFolderIsFinished) {
    removeFamilyFiles(albumFolder(1), "Smith_7_");
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(chooseSmiths());
    ASSERT_TRUE(waitForAlbum(PhotoCount));
    std::vector<int> order = moveLastPhotoToTop();
    ASSERT_FALSE(HasFailure());

    Stopwatch movingOut("the update writing 300 captions and moving 300 photos out");
    updateWithShortcut();
    // The first photo in the work folder shows that the journal of the move out is written; the
    // next one is written before the first photo comes back.
    ASSERT_TRUE(gui::waitFor([&] { return fs::exists(workFile("Smith_2_0299.jpg")); }, 60s)) << leftovers();
    HeldFile draft(journalPath() + ".vlmtmp", HeldFile::Opening::New);
    ASSERT_TRUE(draft.held());
    HWND stopped = program.waitForWindow("Update Stopped", 120s);
    ASSERT_TRUE(stopped) << leftovers();
    movingOut.print();
    std::string text = gui::windowText(GetDlgItem(stopped, gui::MessageBoxTextId));
    EXPECT_NE(text.find("could not write its journal"), std::string::npos) << text;
    EXPECT_EQ(photosIn(albumFolder(1)), 0) << leftovers();
    EXPECT_EQ(photosIn(workFolder()), PhotoCount) << leftovers();
    endAbruptly();
    draft.release();

    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(chooseSmiths()) << "the family whose photos are all in VLM_TEMP is not listed";
    answerOffer(IDYES, PhotoCount);
    ASSERT_TRUE(waitForAlbum(PhotoCount));
    EXPECT_EQ(albumRows(), numbersUpTo(PhotoCount));
    expectAlbumHolds(order);
}
