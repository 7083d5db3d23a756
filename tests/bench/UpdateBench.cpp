// Updates a 2,000-photo album (reversed order, every file renumbered) with the native backend and
// compares the time with a plain loop of the same renames through the work folder, the least any
// update can do. Then the recovery of the same update cut short once every file is in the work
// folder, finished and put back, against a plain loop of the renames that bring the files back.
// Prints figures; asserts nothing.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "album/AlbumLoader.h"
#include "album/PhotoEntry.h"
#include "diag/EventLog.h"
#include "platform/NativePath.h"
#include "tests/support/SilentFeedback.h"
#include "tests/support/TempFolder.h"
#include "update/UpdateAlbum.h"
#include "update/WorkFolderRecovery.h"

namespace {
constexpr int PhotoCount = 2000;
constexpr int Rounds = 7;

struct BenchAlbum {
    TempFolder temp;
    AlbumInfo album;
    AlbumRows rows;

    BenchAlbum() {
        album.albumPath = temp.path() + "\\PhotoAlbum";
        album.familyName = "Smith";
        album.familyId = "2";
        album.fileHeader = "Smith_2_";
        makeFolders(album.albumPath);
        std::string image(20000, 'j'), thumbnail(3000, 't');
        for (int n = 0; n < PhotoCount; ++n) {
            std::string number = photoNumberText(n), base = album.albumPath + "\\Smith_2_" + number;
            writeFile(base + ".jpg", image);
            writeFile(base + "_thumb.jpg", thumbnail);
            writeFile(base + ".txt", "Caption of photo " + number + "\r\nsecond line");
        }
        // The rows as the program has them: loaded from the folder.
        SilentFeedback feedback;
        loadAlbumRows(album.albumPath, album.fileHeader, false, rows, feedback);
        for (int i = 0; i < PhotoCount / 2; ++i)
            rows.swapRows(i, PhotoCount - 1 - i);
    }
};

// Wall time, and the processor time of the process (less disturbed by other programs on a
// busy machine).
struct Timing {
    double wall = 1e9;
    double processor = 1e9;
};

void measure(Timing& best, const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    std::clock_t startClock = std::clock();
    work();
    double processor = double(std::clock() - startClock) / CLOCKS_PER_SEC;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best.wall = std::min(best.wall, wall);
    best.processor = std::min(best.processor, processor);
}

// The same renames as an update, with nothing around them: every file into the work folder, then
// back under the number of its place.
void plainRenames(BenchAlbum& bench) {
    std::string album = nativePath(bench.album.albumPath) + "/Smith_2_";
    std::string work = nativePath(bench.album.albumPath) + "/VLM_TEMP/Smith_2_";
    std::filesystem::create_directory(nativePath(bench.album.albumPath) + "/VLM_TEMP");
    const char* suffixes[] = {".jpg", ".txt", "_thumb.jpg"};
    for (int i = 0; i < PhotoCount; ++i)
        for (const char* suffix : suffixes)
            std::rename((album + bench.rows.text(i) + suffix).c_str(), (work + bench.rows.text(i) + suffix).c_str());
    for (int i = 0; i < PhotoCount; ++i)
        for (const char* suffix : suffixes)
            std::rename((work + bench.rows.text(i) + suffix).c_str(), (album + photoNumberText(i) + suffix).c_str());
    std::filesystem::remove(nativePath(bench.album.albumPath) + "/VLM_TEMP");
}

void update(BenchAlbum& bench, int logging) {
    Settings settings;
    settings.enableLogging = logging;
    SilentFeedback feedback;
    ShellFileOps ops;
    UpdateContext context{bench.rows, bench.album, settings, feedback, ops, nullptr, nullptr, nullptr};
    if (updateAlbum(context) != UpdateOutcome::Completed)
        std::printf("update did not complete\n");
}

// The update ends (as a power cut would end it) right after its last file went into the work
// folder: every photo waits there, and the journal says where each is going.
struct Interrupted {};

class CutAfterMovingOut : public ShellFileOps {
public:
    int move(const std::string& from, const std::string& to) override {
        int result = ShellFileOps::move(from, to);
        if (++moves == PhotoCount * 3)
            throw Interrupted{};
        return result;
    }

private:
    int moves = 0;
};

void interruptUpdate(BenchAlbum& bench) {
    Settings settings;
    SilentFeedback feedback;
    CutAfterMovingOut ops;
    UpdateContext context{bench.rows, bench.album, settings, feedback, ops, nullptr, nullptr, nullptr};
    try {
        updateAlbum(context);
        std::printf("the update was not cut short\n");
    } catch (const Interrupted&) {
    }
}

void recover(BenchAlbum& bench, bool finish, bool logging) {
    SilentFeedback feedback;
    feedback.yesNoAnswer = finish ? msgbox::IdYes : msgbox::IdNo;
    ShellFileOps ops;
    RecoveryContext context{bench.album, ops, feedback, logging};
    RecoveryOutcome outcome = recoverInterruptedUpdate(context);
    if (!outcome.found || std::filesystem::exists(nativePath(bench.album.albumPath) + "/VLM_TEMP"))
        std::printf("the recovery did not finish\n");
}

// Every file of the interrupted update back from the work folder under its planned name.
void plainRenamesBack(BenchAlbum& bench) {
    std::string album = nativePath(bench.album.albumPath) + "/Smith_2_";
    std::string work = nativePath(bench.album.albumPath) + "/VLM_TEMP/Smith_2_";
    const char* suffixes[] = {".jpg", ".txt", "_thumb.jpg"};
    for (int i = 0; i < PhotoCount; ++i)
        for (const char* suffix : suffixes)
            std::rename((work + bench.rows.text(i) + suffix).c_str(), (album + photoNumberText(i) + suffix).c_str());
    std::filesystem::remove_all(nativePath(bench.album.albumPath) + "/VLM_TEMP");
}

void printLine(const char* name, const Timing& t, const Timing& limit) {
    std::printf("  %-34s %8.1f ms  ratio %.2f  / %8.1f ms  ratio %.2f\n", name, t.wall * 1000, t.wall / limit.wall,
                t.processor * 1000, t.processor / limit.processor);
}

void benchRecovery() {
    Timing plain, finished, finishedLogged, putBack, putBackLogged;
    for (int round = 0; round < Rounds; ++round) {
        BenchAlbum albums[5];
        for (BenchAlbum& album : albums)
            interruptUpdate(album);
        measure(plain, [&] { plainRenamesBack(albums[0]); });
        measure(finishedLogged, [&] { recover(albums[1], true, true); });
        measure(finished, [&] { recover(albums[2], true, false); });
        measure(putBackLogged, [&] { recover(albums[3], false, true); });
        measure(putBack, [&] { recover(albums[4], false, false); });
    }
    std::printf("Recovery of an update cut short with every file in VLM_TEMP, %d photos, best of %d rounds\n",
                PhotoCount, Rounds);
    printLine("plain rename loop back (the limit)", plain, plain);
    printLine("finished (Yes), logging on", finishedLogged, plain);
    printLine("finished (Yes), logging off", finished, plain);
    printLine("put back (No), logging on", putBackLogged, plain);
    printLine("put back (No), logging off", putBack, plain);
}
}  // namespace

int main() {
    TempFolder logFolder;
    eventLog.open(logFolder.file("velmora.log"));
    Timing plain, withLog, withoutLog;
    // The three take turns, so that a busy moment of the machine does not fall on one of them only.
    for (int round = 0; round < Rounds; ++round) {
        BenchAlbum a, b, c;
        measure(plain, [&] { plainRenames(a); });
        measure(withLog, [&] { update(b, 1); });
        measure(withoutLog, [&] { update(c, 0); });
    }
    std::printf("Album update, %d photos (3 files each), best of %d rounds: wall / processor time\n", PhotoCount,
                Rounds);
    printLine("plain rename loop (the limit)", plain, plain);
    printLine("updateAlbum, logging on", withLog, plain);
    printLine("updateAlbum, logging off", withoutLog, plain);
    benchRecovery();
    eventLog.close();
    return 0;
}
