#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "PressButton.h"
#include "ProgramFixture.h"
#include "res/resource.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const char GameNotFoundText[] =
    "The folder of The Sims was not found on this computer.\n\n"
    "Would you like to choose it now? It is the folder that\nholds the game's UserData folder.";
const std::vector<std::string> FamiliesOf01 = {"Dubois|12|4", "Smith|5|7", "Smith|20|2", "Zarez|31|17",
                                               "van Dorn|44|9"};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

class GameFolderTest : public ProgramTest {
protected:
    void TearDown() override {
        closeProgram();
        ProgramTest::TearDown();
    }

    static void removeGameKey() {
        for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY})
            RegDeleteKeyExA(HKEY_LOCAL_MACHINE, "Software\\Maxis\\The Sims", view, 0);
    }

    // The system's folder browser ("Browse for Folder" under Wine, "Browse For Folder" on Windows).
    HWND waitForFolderBrowser() const {
        HWND browser = nullptr;
        gui::waitFor(
            [&] {
                for (HWND window : program.topLevelWindows())
                    if (lowerCase(gui::windowText(window)) == "browse for folder")
                        browser = window;
                return browser != nullptr;
            },
            10s);
        return browser;
    }

    // Pastes a folder's path into the Choose Game Folder dialog's box over what it holds, as a
    // player pastes a path copied from elsewhere (Ctrl+V). True when the box shows it.
    bool pasteGameFolder(HWND dialog, const std::string& folder) {
        HWND box = GetDlgItem(dialog, IDC_GAME_FOLDER_PATH);
        if (!putOnClipboard(folder)) {
            ADD_FAILURE() << "the clipboard took no text";
            return false;
        }
        gui::click(box);
        gui::pressKey(dialog, VK_END);
        gui::pressKey(dialog, VK_HOME, {VK_SHIFT});
        gui::pressKey(dialog, 'V', {VK_CONTROL});
        if (!gui::waitFor([&] { return gui::windowText(box) == folder; }, 3s)) {
            ADD_FAILURE() << "the box shows \"" << gui::windowText(box) << "\"";
            return false;
        }
        return true;
    }

    static bool putOnClipboard(const std::string& text) {
        if (!OpenClipboard(nullptr))
            return false;
        EmptyClipboard();
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        bool placed = false;
        if (memory) {
            std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
            GlobalUnlock(memory);
            placed = SetClipboardData(CF_TEXT, memory) != nullptr;
            if (!placed)
                GlobalFree(memory);
        }
        CloseClipboard();
        return placed;
    }

    std::vector<std::string> familyRows(HWND dialog) const {
        return gui::listRows(program.process(), GetDlgItem(dialog, IDC_OPEN_FAMILIES), 3);
    }
    bool logHas(const std::string& line) const { return logText().find(line + "\r\n") != std::string::npos; }
};

}  // namespace

// No game key at all: start-up says the game's folder was not found instead of showing an empty
// Open Photo Album dialog, and offers to choose it, as Open Album does after a No. A folder without neighborhoods is refused with
// a message and the dialog stays; the sample game's folder is taken, and the dialog lists its families and names the folder. The choice is
// kept, and the next start uses it without asking.
TEST_F(GameFolderTest, WithoutTheGameKeyTheFolderIsAskedForOnceAndKept) {
    removeGameKey();
    useSampleGame();
    ASSERT_TRUE(startProgram());
    HWND notFound = program.waitForWindow("Game Folder Not Found", 10s);
    ASSERT_TRUE(notFound) << "no message about the missing game";
    EXPECT_EQ(gui::windowText(GetDlgItem(notFound, gui::MessageBoxTextId)), GameNotFoundText);
    EXPECT_FALSE(program.windowTitled("Open Photo Album"));
    // No: no Open Photo Album dialog over a game that is not there, now or on Ctrl+O, which asks again.
    ASSERT_TRUE(gui::pressButton(GetDlgItem(notFound, IDNO)));
    gui::pause(500ms);
    EXPECT_EQ(program.topLevelWindows().size(), 1u);
    gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
    notFound = program.waitForWindow("Game Folder Not Found", 5s);
    ASSERT_TRUE(notFound) << "Ctrl+O without a game did not offer to choose it";
    EXPECT_FALSE(program.windowTitled("Open Photo Album"));
    ASSERT_TRUE(gui::pressButton(GetDlgItem(notFound, IDYES)));

    HWND choose = program.waitForWindow("Choose Game Folder", 5s);
    ASSERT_TRUE(choose) << "Yes did not offer to choose the folder";
    EXPECT_EQ(gui::windowText(GetDlgItem(choose, IDC_GAME_FOLDER_PATH)), "");
    ASSERT_TRUE(pasteGameFolder(choose, programFolder));
    gui::click(GetDlgItem(choose, IDOK));
    HWND refused = program.waitForWindow("No Neighborhood Found", 5s);
    ASSERT_TRUE(refused) << "the program folder was not refused";
    EXPECT_EQ(gui::windowText(GetDlgItem(refused, gui::MessageBoxTextId)),
              "The folder\n\n" + programFolder +
                  "\n\nholds no neighborhood folder (UserData), so it is\nnot the folder of The Sims. Please "
                  "choose the folder\nthat holds the game's UserData folder.");
    ASSERT_TRUE(gui::pressButton(GetDlgItem(refused, IDOK)));
    ASSERT_TRUE(IsWindow(choose)) << "a refused folder closed the dialog";
    ASSERT_TRUE(pasteGameFolder(choose, gameFolder));
    ASSERT_TRUE(gui::pressButton(GetDlgItem(choose, IDOK)));

    HWND dialog = program.waitForWindow("Open Photo Album", 10s);
    ASSERT_TRUE(dialog) << "no Open Photo Album dialog after the choice";
    EXPECT_EQ(gui::windowText(GetDlgItem(dialog, IDC_OPEN_GAME_FOLDER)), "Game folder: " + gameFolder);
    EXPECT_EQ(gui::comboItems(GetDlgItem(dialog, IDC_OPEN_NEIGHBORHOOD)), (std::vector<std::string>{"01", "02", "10"}));
    EXPECT_EQ(familyRows(dialog), FamiliesOf01);
    ASSERT_TRUE(gui::pressButton(GetDlgItem(dialog, IDCANCEL)));
    EXPECT_TRUE(logHas("LOG: Game folder from the Choose Game Folder dialog: " + programFolder +
                       " - holds no neighborhood folder (UserData)"))
        << logText();
    EXPECT_TRUE(logHas("LOG: Game path = " + gameFolder)) << logText();

    exitThroughMenu();
    ASSERT_EQ(program.waitForExit(10s), 0);
    EXPECT_EQ(storedText("Game Folder"), gameFolder);

    ASSERT_TRUE(startProgram());
    dialog = program.waitForWindow("Open Photo Album", 10s);
    ASSERT_TRUE(dialog) << "the second start did not offer the album";
    EXPECT_FALSE(program.windowTitled("Game Folder Not Found"));
    EXPECT_EQ(gui::windowText(GetDlgItem(dialog, IDC_OPEN_GAME_FOLDER)), "Game folder: " + gameFolder);
    EXPECT_EQ(familyRows(dialog), FamiliesOf01);
    EXPECT_TRUE(logHas("LOG: Game folder from the folder chosen in Velmora: " + gameFolder + " - taken")) << logText();
    EXPECT_TRUE(logHas("LOG: Game folder from SIMS_DATA (32-bit registry view): not set")) << logText();
}

// File, Choose Game Folder with an album open and changed: the other installation is taken after
// "Discard Changes?", the album is closed, and Open Photo Album lists the chosen installation, which
// wins over the game's key at the next start.
TEST_F(GameFolderTest, ChoosingAnotherInstallationClosesTheAlbumAndWinsOverTheKey) {
    useSampleGame();
    const std::string other = programFolder + "\\Another Sims";
    fs::copy(VELMORA_SAMPLE_GAME, other, fs::copy_options::recursive);
    fs::remove_all(other + "\\UserData2");
    fs::remove_all(other + "\\UserData10");
    writeSetting("Show Open", 0);
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(openAlbumWithShortcut("01", "Zarez", "31"));
    HWND captionBox = viewControl(IDC_CAPTION);
    gui::click(captionBox);
    gui::typeText(mainWindow(), "x");

    gui::pressKey(mainWindow(), 'F', {VK_MENU});
    gui::pressKey(mainWindow(), 'G');
    HWND choose = program.waitForWindow("Choose Game Folder", 5s);
    ASSERT_TRUE(choose) << "File, Choose Game Folder showed no dialog";
    EXPECT_EQ(gui::windowText(GetDlgItem(choose, IDC_GAME_FOLDER_PATH)), gameFolder) << "the folder in use";
    // Browse opens the system's folder browser; cancelled, it leaves the box as it was. (Which folder
    // it opens on is left untested: Wine's browser opens on deeper folders only now and then.)
    ASSERT_TRUE(pasteGameFolder(choose, other));
    gui::click(GetDlgItem(choose, IDC_GAME_FOLDER_BROWSE));
    HWND browser = waitForFolderBrowser();
    ASSERT_TRUE(browser) << "Browse showed no folder browser";
    EXPECT_EQ(GetWindow(browser, GW_OWNER), choose);
    ASSERT_TRUE(gui::pressButton(GetDlgItem(browser, IDCANCEL)));
    EXPECT_EQ(gui::windowText(GetDlgItem(choose, IDC_GAME_FOLDER_PATH)), other);
    ASSERT_TRUE(gui::pressButton(GetDlgItem(choose, IDOK)));
    HWND discard = program.waitForWindow("Discard Changes?", 5s);
    ASSERT_TRUE(discard) << "the changed album was closed without asking";
    ASSERT_TRUE(gui::pressButton(GetDlgItem(discard, IDYES)));

    HWND dialog = program.waitForWindow("Open Photo Album", 10s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(gui::windowText(GetDlgItem(dialog, IDC_OPEN_GAME_FOLDER)), "Game folder: " + other);
    EXPECT_EQ(gui::comboItems(GetDlgItem(dialog, IDC_OPEN_NEIGHBORHOOD)), (std::vector<std::string>{"01"}));
    ASSERT_TRUE(gui::pressButton(GetDlgItem(dialog, IDCANCEL)));
    EXPECT_EQ(gui::windowText(mainWindow()), "Velmora");
    EXPECT_TRUE(albumRows().empty());
    // The caption box had the focus, and is disabled without a photo: the keyboard goes on in a
    // control that can take it.
    EXPECT_FALSE(IsWindowEnabled(captionBox));
    EXPECT_TRUE(gui::waitFor([&] { return gui::focusedWindow(program.threadId()) == albumList(); }, 3s))
        << "the focus went to " << gui::focusedWindow(program.threadId());

    exitThroughMenu();
    ASSERT_EQ(program.waitForExit(10s), 0);
    EXPECT_EQ(storedText("Game Folder"), other);

    ASSERT_TRUE(startProgram());
    EXPECT_TRUE(logHas("LOG: Game folder from the folder chosen in Velmora: " + other + " - taken")) << logText();
    EXPECT_TRUE(logHas("LOG: Game folder from SIMS_DATA (32-bit registry view): " + gameFolder +
                       " - holds the game too, not taken: an earlier place comes first"))
        << logText();
}
