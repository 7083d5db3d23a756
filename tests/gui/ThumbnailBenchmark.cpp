#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "NumberedAlbum.h"
#include "ProgramFixture.h"
#include "res/resource.h"

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    double openMs = 0;
    double scrollMs = 0;
    int pages = 0;
    int thumbnailsMade = 0;
    double peakMegabytes = 0;
};

// A benchmark, not a test: it prints figures and asserts nothing about time. scripts/bench-thumbnails
// runs it; the test run leaves it out (DISABLED_).
class ThumbnailBenchmark : public SampleGameTest {
protected:
    static constexpr int PhotoCount = 1000;

    // Opens the album and pages through it from the first row to the last. The Open button and the
    // pages are sent as messages, so that the figures are the program's time and not the input's.
    Figures openAndScroll(bool thumbnails) {
        Figures figures;
        writeSetting("Show Thumbnails", thumbnails ? 1 : 0);
        if (!startProgram()) {
            ADD_FAILURE() << "the program did not start";
            return figures;
        }
        gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
        HWND dialog = program.waitForWindow("Open Photo Album", 5s);
        HWND families = dialog ? GetDlgItem(dialog, IDC_OPEN_FAMILIES) : nullptr;
        int row = -1;
        for (int item = 0; families && item < gui::listItemCount(families); ++item)
            if (gui::listItemText(program.process(), families, item, 0) == "Smith" &&
                gui::listItemText(program.process(), families, item, 1) == "20")
                row = item;
        if (row < 0) {
            ADD_FAILURE() << "no Smith family on lot 20";
            return figures;
        }
        gui::clickAt(gui::listItemCentre(program.process(), families, row));
        gui::waitFor([&] { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE; }, 3s);

        HWND list = albumList();
        auto started = Clock::now();
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
        // The album has more photos than the game's pages hold: the program says so once, and the
        // message is answered at once.
        gui::waitFor(
            [&] {
                if (HWND warning = program.windowTitled("Album Size Warning"))
                    PostMessageA(warning, WM_COMMAND, IDOK, 0);
                return gui::listItemCount(list) == PhotoCount && statusText(0) == "Ready" &&
                       program.topLevelWindows().size() == 1;
            },
            60s);
        UpdateWindow(list);
        figures.openMs = millisecondsSince(started);

        started = Clock::now();
        auto lastRowShown = [&] {
            return SendMessageA(list, LVM_GETTOPINDEX, 0, 0) + SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0) >=
                   PhotoCount;
        };
        while (!lastRowShown() && figures.pages < 2 * PhotoCount) {
            SendMessageA(list, WM_VSCROLL, SB_PAGEDOWN, 0);
            UpdateWindow(list);
            ++figures.pages;
        }
        figures.scrollMs = millisecondsSince(started);

        PROCESS_MEMORY_COUNTERS memory{};
        if (GetProcessMemoryInfo(program.process(), &memory, sizeof memory))
            figures.peakMegabytes = double(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
        gui::pressKey(mainWindow(), VK_F4, {VK_MENU});
        program.waitForExit(20s);
        figures.thumbnailsMade = std::max(thumbnailsMadeLogged(), 0);
        return figures;
    }
};

}  // namespace

TEST_F(ThumbnailBenchmark, DISABLED_OpeningAndScrollingAThousandPhotoAlbum) {
    std::string sample = std::string(VELMORA_SAMPLE_GAME) + "/UserData/PhotoAlbum/";
    writeNumberedAlbum(albumFolder(1), "Smith_2_", PhotoCount, fileBytes(sample + "Smith_2_0000.jpg"),
                       fileBytes(sample + "Smith_2_0000_thumb.jpg"));
    writeSetting("Enable Logging", 1);
    for (bool thumbnails : {false, true, false, true}) {
        Figures figures = openAndScroll(thumbnails);
        std::printf("[ bench    ] thumbnails %-3s: open %7.1f ms, scroll %7.1f ms over %3d pages, "
                    "%4d thumbnails made, peak working set %.1f MB\n",
                    thumbnails ? "on" : "off", figures.openMs, figures.scrollMs, figures.pages,
                    figures.thumbnailsMade, figures.peakMegabytes);
        std::fflush(stdout);
    }
}
