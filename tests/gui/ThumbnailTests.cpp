#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "MouseDragDriver.h"
#include "PressButton.h"
#include "ProgramFixture.h"
#include "res/resource.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Thumbnails are 48 pixels tall at the test's display scaling; the flag images are 16.
constexpr int ThumbnailHeight = 48;
const COLORREF FlagRed = RGB(255, 0, 0);

// The Smith family (ID 2, lot 20) of the sample: 8 photos; 0006 has no thumbnail of the game's.
class ThumbnailTest : public SampleGameTest {
protected:
    std::string samplePhoto(const std::string& name) const {
        return fileBytes(std::string(VELMORA_SAMPLE_GAME) + "/UserData/PhotoAlbum/" + name);
    }
    std::string albumFile(const std::string& name) const { return albumFolder(1) + "\\" + name; }

    int rowHeight(int row) const {
        RECT bounds = gui::listItemBounds(program.process(), albumList(), row);
        return bounds.bottom - bounds.top;
    }
    bool rowsBecomeTall(bool tall) const {
        return gui::waitFor([&] { return (rowHeight(0) >= ThumbnailHeight) == tall; }, 5s);
    }
    // The share of a row's image that is not the list's background: a thumbnail fills its box.
    double pictureShare(int row) const {
        RECT image = gui::listItemBounds(program.process(), albumList(), row, LVIR_ICON);
        std::vector<COLORREF> pixels = gui::screenPixels(image);
        if (pixels.empty())
            return 0;
        COLORREF background = GetSysColor(COLOR_WINDOW);
        return double(std::count_if(pixels.begin(), pixels.end(), [&](COLORREF p) { return p != background; })) /
               double(pixels.size());
    }
    int redPixels(int row) const {
        RECT image = gui::listItemBounds(program.process(), albumList(), row, LVIR_ICON);
        std::vector<COLORREF> pixels = gui::screenPixels(image);
        return int(std::count(pixels.begin(), pixels.end(), FlagRed));
    }
    // The Tools menu as the screen shows it, opened from the keyboard and closed again. (A menu of
    // another program can't be asked for its items' states; its picture shows them.)
    std::vector<COLORREF> toolsMenuPicture() {
        gui::pressKey(mainWindow(), 'T', {VK_MENU});
        HWND popup = nullptr;
        gui::waitFor(
            [&] {
                for (HWND window : program.topLevelWindows())
                    if (gui::className(window) == "#32768")
                        popup = window;
                return popup != nullptr;
            },
            3s);
        std::vector<COLORREF> picture;
        if (popup) {
            gui::pause(300ms);
            RECT bounds{};
            GetWindowRect(popup, &bounds);
            picture = gui::screenPixels(bounds);
        }
        gui::pressKey(mainWindow(), VK_ESCAPE);
        gui::pressKey(mainWindow(), VK_ESCAPE);
        return picture;
    }
    // Tools, Show Thumbnails from the keyboard.
    void toggleFromMenu() {
        gui::pressKey(mainWindow(), 'T', {VK_MENU});
        gui::pressKey(mainWindow(), 'T');
    }
    void clickRow(int row) {
        RECT bounds = gui::listItemBounds(program.process(), albumList(), row, LVIR_LABEL);
        gui::bringToFront(mainWindow());
        gui::clickExactly(POINT{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
    }
    POINT rowCentre(int row) const {
        RECT bounds = gui::listItemBounds(program.process(), albumList(), row);
        return POINT{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    }
};

}  // namespace

// Tools, Show Thumbnails turns the thumbnails on: the rows grow to the thumbnails' height and each
// shows its photo's picture; a flagged photo shows the red cross over it; turned off, the rows show
// the flag images again. The Options box does the same, the setting is stored at exit and comes
// back at the next start, and Import Photos shows the thumbnails too.
TEST_F(ThumbnailTest, TurningThumbnailsOnAndOffRedrawsTheListAndTheSettingIsKept) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(openAlbumWithShortcut("01", "Smith", "20"));
    ASSERT_LT(rowHeight(0), ThumbnailHeight);
    const std::vector<COLORREF> menuUnchecked = toolsMenuPicture();
    ASSERT_FALSE(menuUnchecked.empty()) << "the Tools menu did not open";

    toggleFromMenu();
    ASSERT_TRUE(rowsBecomeTall(true)) << "the rows stayed " << rowHeight(0) << " pixels tall";
    EXPECT_NE(toolsMenuPicture(), menuUnchecked) << "Show Thumbnails shows no check mark";
    for (int row : {0, 5, 6}) {
        SCOPED_TRACE(row);
        EXPECT_GT(pictureShare(row), 0.9) << "the row shows no picture";
    }
    clickRow(2);
    EXPECT_EQ(redPixels(2), 0);
    gui::pressKey(mainWindow(), VK_DELETE);
    EXPECT_TRUE(gui::waitFor([&] { return redPixels(2) > 40; }, 3s)) << "the flagged photo shows no cross";
    EXPECT_EQ(redPixels(1), 0);

    toggleFromMenu();
    ASSERT_TRUE(rowsBecomeTall(false));
    EXPECT_EQ(toolsMenuPicture(), menuUnchecked) << "the check mark stayed";
    EXPECT_EQ(gui::listItemImage(program.process(), albumList(), 2), 0) << "the flag image is gone";
    EXPECT_EQ(gui::listItemImage(program.process(), albumList(), 1), 1);

    gui::pressKey(mainWindow(), 'T', {VK_MENU});
    gui::pressKey(mainWindow(), 'O');
    HWND options = program.waitForWindow("Program Options", 5s);
    ASSERT_TRUE(options);
    HWND box = GetDlgItem(options, IDC_OPTION_SHOW_THUMBNAILS);
    EXPECT_EQ(gui::windowText(box), "Show &thumbnails in the album list");
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    gui::pressKey(options, 'T', {VK_MENU});
    EXPECT_TRUE(gui::waitFor([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 3s));
    ASSERT_TRUE(gui::pressButton(GetDlgItem(options, IDOK)));
    ASSERT_TRUE(rowsBecomeTall(true)) << "the Options box did not turn the thumbnails on";

    gui::pressKey(mainWindow(), 'I', {VK_CONTROL});
    HWND import = program.waitForWindow("Import Photos", 5s);
    ASSERT_TRUE(import);
    HWND available = GetDlgItem(import, IDC_IMPORT_AVAILABLE);
    RECT first = gui::listItemBounds(program.process(), available, 0);
    EXPECT_GE(first.bottom - first.top, ThumbnailHeight) << "Import Photos shows no thumbnails";
    ASSERT_TRUE(gui::pressButton(GetDlgItem(import, IDCANCEL)));

    closeProgram();
    EXPECT_EQ(storedSetting("Show Thumbnails").value_or(StoredSetting{0, 0}).value, 1u);
    EXPECT_EQ(thumbnailsMadeLogged(), 8) << logText();

    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(openAlbumWithShortcut("01", "Smith", "20"));
    EXPECT_TRUE(rowsBecomeTall(true)) << "the setting did not come back at the next start";
}

// With thumbnails on, dragging a row moves that photo: after the update each photo's image,
// caption and thumbnail stand under the number of its new place. Only the rows the list shows get
// thumbnails, each once: the drag and the renumbering make none again.
TEST_F(ThumbnailTest, ADragWithThumbnailsMovesTheRightPhotoAndMakesNoThumbnailTwice) {
    for (int number = 8; number < 40; ++number)
        fs::copy_file(albumFile("Smith_2_0000.jpg"), albumFile("Smith_2_" + photoNumber(number) + ".jpg"));
    writeSetting("Show Thumbnails", 1);
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(openAlbumWithShortcut("01", "Smith", "20"));
    ASSERT_TRUE(rowsBecomeTall(true));
    int perPage = int(SendMessageA(albumList(), LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_LT(perPage + 2, 40);

    gui::bringToFront(mainWindow());
    gui::pause(200ms);
    gui::dragMouse(rowCentre(1), rowCentre(3));
    ASSERT_TRUE(gui::waitFor([&] { return albumRows()[3] == "0001"; }, 3s)) << albumRows()[3];
    gui::pressKey(mainWindow(), 'S', {VK_CONTROL});
    HWND confirm = program.waitForWindow("Update Smith Family Album", 5s);
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(gui::pressButton(GetDlgItem(confirm, IDYES)));
    ASSERT_TRUE(gui::waitFor([&] { return albumRows()[3] == "0003" && statusText(0) == "Ready"; }, 20s));

    // Photo n now is the one that stood at from[n].
    const int from[] = {0, 2, 3, 1, 4};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        std::string now = "Smith_2_" + photoNumber(n), before = "Smith_2_" + photoNumber(from[n]);
        for (const char* suffix : {".jpg", "_thumb.jpg"})
            EXPECT_EQ(fileBytes(albumFile(now + suffix)), samplePhoto(before + suffix)) << suffix;
        // A caption file the program rewrites loses the line break some of the sample's end in.
        auto caption = [](std::string text) { return text.ends_with("\r\n") ? text.substr(0, text.size() - 2) : text; };
        EXPECT_EQ(caption(fileBytes(albumFile(now + ".txt"))), caption(samplePhoto(before + ".txt")));
    }

    gui::pressKey(mainWindow(), VK_F4, {VK_MENU});
    ASSERT_EQ(program.waitForExit(10s), 0);
    int made = thumbnailsMadeLogged();
    EXPECT_GE(made, perPage);
    EXPECT_LE(made, perPage + 1) << "thumbnails were made for rows never shown, or twice";
}
