/*
 * Drives the program's main window and checks what a user sees with no album open: the title, the
 * status panes and the frame style, which toolbar commands and shortcuts work, the prompts shown
 * while hovering or browsing menus, and the help command with and without its help file. Each test
 * gets a freshly started program from SetUp, and TearDown closes it. Helpers such as statusShows
 * poll the other process's windows rather than reading them once, because changes show up only
 * after the program has handled the input.
 */
#include <chrono>
#include <filesystem>

#include "PressButton.h"
#include "ProgramFixture.h"
#include "res/resource.h"

using namespace std::chrono_literals;

namespace {

class MainWindowTest : public ProgramTest {
protected:
    // The setting is written before startProgram, so the program starts without the Open Photo
    // Album dialog; the open-album tests leave the setting unset and expect that dialog at
    // start-up. A failed start stops the test before its body runs.
    void SetUp() override {
        ProgramTest::SetUp();
        writeSetting("Show Open", 0);
        ASSERT_TRUE(startProgram());
    }
    // Closes the program before the base fixture tears down its own state.
    void TearDown() override {
        closeProgram();
        ProgramTest::TearDown();
    }
    // Polls until the status bar pane holds exactly text and gives up after timeout (3 seconds
    // unless given). False means the text never matched, and callers print the pane's current text
    // with the failure.
    bool statusShows(int pane, const std::string& text, std::chrono::milliseconds timeout = 3s) const {
        return gui::waitFor([&] { return statusText(pane) == text; }, timeout);
    }
};

}  // namespace

TEST_F(MainWindowTest, IdleWindowShowsTitleReadyAndPhotoCount) {
    EXPECT_EQ(gui::windowText(mainWindow()), "Velmora");
    EXPECT_TRUE(statusShows(0, "Ready")) << statusText(0);
    // The two leading tabs right-align the count in the status bar pane, so they are part of the
    // expected text.
    EXPECT_TRUE(statusShows(1, "\t\t0 Photos")) << statusText(1);
    // The frame style tells whether the window can be resized or maximized; only minimizing is
    // offered.
    LONG style = GetWindowLongA(mainWindow(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the window can't be resized";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
}

// With no album open only the commands that need no album are enabled, and the shortcuts of the
// disabled ones do nothing; an enabled shortcut still works.
TEST_F(MainWindowTest, WithoutAlbumOnlyTheAlwaysCommandsAreEnabled) {
    struct Button {
        int command;
        const char* name;
        bool enabled;
    };
    // The expected enabled state of each toolbar command with no album open; the SCOPED_TRACE
    // below names the row that fails.
    const Button buttons[] = {
        {ID_FILE_OPEN_ALBUM, "Open Album", true},       {ID_FILE_UPDATE_ALBUM, "Update Album", false},
        {ID_FILE_VIEW_HTML, "View HTML Pages", false},   {ID_TOOLS_IMPORT_PHOTOS, "Import Photos", false},
        {ID_TOOLS_TOGGLE_DELETE, "Toggle Delete", false}, {ID_MOVE_TOP, "Top of List", false},
        {ID_MOVE_UP, "Up One", false},                   {ID_MOVE_DOWN, "Down One", false},
        {ID_MOVE_BOTTOM, "Bottom of List", false},       {ID_TOOLS_OPEN_FOLDER, "Neighborhood Folder", true},
        {ID_TOOLS_OPTIONS, "Options", true},             {ID_HELP_CONTENTS, "Help Contents", true},
        {ID_APP_ABOUT, "About", true},
    };
    for (const Button& button : buttons) {
        SCOPED_TRACE(button.name);
        EXPECT_EQ(gui::toolbarButtonEnabled(toolBar(), button.command), button.enabled);
    }

    struct Shortcut {
        WORD key;
        std::initializer_list<WORD> modifiers;
        const char* name;
    };
    // Shortcuts of commands that are disabled here; each one must leave the program exactly as it
    // was.
    const Shortcut disabled[] = {{'S', {VK_CONTROL}, "Ctrl+S"}, {'I', {VK_CONTROL}, "Ctrl+I"}, {VK_F12, {}, "F12"}};
    for (const Shortcut& shortcut : disabled) {
        SCOPED_TRACE(shortcut.name);
        gui::pressKey(mainWindow(), shortcut.key, shortcut.modifiers);
        // Half a second for anything the key might bring up, since there is no event to wait for
        // when the shortcut correctly does nothing.
        gui::pause(500ms);
        // A dialog would show up as a second top-level window of the program.
        EXPECT_EQ(program.topLevelWindows().size(), 1u) << "a window came up";
        EXPECT_EQ(gui::windowText(mainWindow()), "Velmora");
        EXPECT_EQ(statusText(0), "Ready");
    }

    // Ctrl+O is the enabled counterpart: its dialog must come up and then go away again on Escape,
    // leaving the window idle for TearDown.
    gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
    HWND openDialog = program.waitForWindow("Open Photo Album", 5s);
    ASSERT_TRUE(openDialog) << "Ctrl+O did not open the dialog";
    gui::pressKey(openDialog, VK_ESCAPE);
    EXPECT_TRUE(gui::waitFor([&] { return !IsWindow(openDialog); }, 5s));
}

// Fly-by help: the prompt of the toolbar button under the mouse or of the highlighted menu item
// is shown in the message pane, and "Ready" comes back when the mouse leaves or the menu closes.
TEST_F(MainWindowTest, CommandPromptsFollowTheMouseAndTheMenu) {
    // The toolbar lives in the program's process, so its button geometry is read through that
    // process handle.
    POINT openButton = gui::toolbarButtonCentre(program.process(), toolBar(), ID_FILE_OPEN_ALBUM);
    // The window is brought to the front first so that the hover reaches the toolbar rather than a
    // window covering it.
    gui::bringToFront(mainWindow());
    gui::moveMouseTo(openButton);
    EXPECT_TRUE(statusShows(0, "Open a family photo album.")) << statusText(0);

    // The tool tip is a top-level window of its own; only a window of the tooltips class that
    // holds text counts as shown.
    HWND tip = nullptr;
    gui::waitFor(
        [&] {
            for (HWND window : program.topLevelWindows())
                if (gui::className(window) == "tooltips_class32" && !gui::windowText(window).empty())
                    tip = window;
            return tip != nullptr;
        },
        5s);
    ASSERT_TRUE(tip) << "no tool tip showed";
    EXPECT_EQ(gui::windowText(tip), "Open Album... (Ctrl+O)");

    // Moving onto the progress control takes the mouse off the toolbar, which must put Ready back.
    gui::moveMouseTo(gui::centreOf(viewControl(IDC_PROGRESS)));
    EXPECT_TRUE(statusShows(0, "Ready")) << statusText(0);

    // Alt+F opens the File menu with its first item highlighted.
    gui::pressKey(mainWindow(), 'F', {VK_MENU});
    EXPECT_TRUE(statusShows(0, "Open a family photo album.")) << statusText(0);
    gui::pressKey(mainWindow(), VK_DOWN);
    EXPECT_TRUE(statusShows(0, "Save all changes made to the photo album.")) << statusText(0);
    // The first Escape closes the drop-down and leaves the menu bar active; the second leaves the
    // menu, and only then does Ready return.
    gui::pressKey(mainWindow(), VK_ESCAPE);
    gui::pressKey(mainWindow(), VK_ESCAPE);
    EXPECT_TRUE(statusShows(0, "Ready")) << statusText(0);
}

// Help Contents opens the HTML Help viewer on velmora.chm beside the program, with no message and no
// log line; with the file gone, the error message names the expected path and the log records it.
TEST_F(MainWindowTest, HelpContentsOpensTheHelpFileAndReportsItMissing) {
    // The help file is expected next to the executable; the second half of the test deletes it
    // there.
    std::string helpPath = programFolder + "\\velmora.chm";
    ASSERT_TRUE(std::filesystem::exists(helpPath)) << "the build put no velmora.chm beside the program";
    // Alt+H and then C pick Help Contents by their menu mnemonics.
    gui::pressKey(mainWindow(), 'H', {VK_MENU});
    gui::pressKey(mainWindow(), 'C');
    HWND viewer = waitForHelpViewer(15s);
    ASSERT_TRUE(viewer) << "Help, Contents showed no help viewer";
    EXPECT_EQ(gui::windowText(viewer), "Velmora Help");
    EXPECT_FALSE(program.windowTitled("Error Opening Help File"));
    closeHelpViewer(viewer);
    // A successful open must leave no help-file error in the log.
    EXPECT_EQ(logText().find("Cannot open help file"), std::string::npos) << logText();

    ASSERT_TRUE(std::filesystem::remove(helpPath));
    // With the file removed, F1 must bring up the error message instead of the viewer.
    gui::pressKey(mainWindow(), VK_F1);
    HWND box = program.waitForWindow("Error Opening Help File", 10s);
    ASSERT_TRUE(box) << "no message about the help file";
    EXPECT_EQ(gui::windowText(GetDlgItem(box, gui::MessageBoxTextId)),
              "The program help file was either not found, or\ncannot be opened. The expected file path is:\n\n" +
                  helpPath);
    EXPECT_TRUE(gui::pressButton(GetDlgItem(box, IDOK)));
    // The log line carries the same path as the message and ends in CRLF.
    EXPECT_NE(logText().find("ERROR: Cannot open help file: " + helpPath + "\r\n"), std::string::npos) << logText();
}
