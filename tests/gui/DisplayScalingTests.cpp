#include <windows.h>
#include <commctrl.h>

#include "MouseDragDriver.h"
#include "ProgramFixture.h"
#include "RegistryValues.h"
#include "SavedRegistryKey.h"
#include "framework/FrameworkIds.h"
#include "res/resource.h"

using namespace std::chrono_literals;

namespace {

const char DesktopKey[] = "Control Panel\\Desktop";
// 250 % display scaling: the program's window is taller and wider than the test's 1280 by 1024
// screen.
constexpr DWORD ScaledDotsPerInch = 240;
constexpr int ScaledImageSize = 16 * 240 / 96;

// The program started with the display scaled as its registry setting says.
class DisplayScalingTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        setRegistryDword(HKEY_CURRENT_USER, DesktopKey, "LogPixels", ScaledDotsPerInch);
    }
    HWND form() const { return GetDlgItem(mainWindow(), fw::FirstPaneId); }

    SavedRegistryKey desktop{HKEY_CURRENT_USER, DesktopKey};
};

RECT clientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

}  // namespace

// With a display scaled beyond what the screen holds, the window fits the work area all the same,
// and the form scrolls inside it: the progress bar at its bottom comes into sight with the scroll
// bar. The toolbar's images and the album list's rows grow with the scaling.
TEST_F(DisplayScalingTest, TheWindowFitsTheScreenAndTheFormScrollsInIt) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(openAlbumWithShortcut("01", "Dubois", "12"));
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT window{};
    GetWindowRect(mainWindow(), &window);
    EXPECT_TRUE(window.left >= area.left && window.top >= area.top && window.right <= area.right &&
                window.bottom <= area.bottom)
        << "window " << window.left << "," << window.top << " " << window.right << "," << window.bottom
        << ", work area " << area.right << "," << area.bottom;

    EXPECT_GE(HIWORD(SendMessageA(toolBar(), TB_GETBUTTONSIZE, 0, 0)), ScaledImageSize)
        << "the toolbar's images kept their size";
    RECT row = gui::listItemBounds(program.process(), albumList(), 0);
    EXPECT_GE(row.bottom - row.top, ScaledImageSize) << "the rows' images kept their size";

    ASSERT_TRUE(GetWindowLongA(form(), GWL_STYLE) & WS_VSCROLL) << "the form cannot be scrolled";
    HWND progress = viewControl(IDC_PROGRESS);
    auto progressInSight = [&] {
        RECT bar{};
        GetWindowRect(progress, &bar);
        return bar.bottom <= clientOnScreen(form()).bottom;
    };
    EXPECT_FALSE(progressInSight());
    // The scroll bar's arrow at its bottom: a square as wide as the bar, right of the client area.
    RECT bounds{};
    GetWindowRect(form(), &bounds);
    RECT client = clientOnScreen(form());
    int barWidth = bounds.right - client.right;
    POINT downArrow{client.right + barWidth / 2, client.bottom - barWidth / 2};
    for (int click = 0; click < 60 && !progressInSight(); ++click)
        gui::clickExactly(downArrow);
    EXPECT_TRUE(progressInSight()) << "the scroll bar did not bring the form's bottom into sight";
}
