/*
 * Exercises the Open Photo Album dialog against the sample game's neighborhoods. It covers the
 * family list and its columns, switching neighborhoods, and opening by button, double-click and
 * shortcut. It also covers families whose neighborhood data is missing, cancelling with unapplied
 * changes, and the lock that keeps a second copy of the program off an album the first copy holds.
 * The fixture leaves start-up to each test, since some tests need the dialog shown at start-up and
 * others change the game folder or the settings first. Expected rows are strings of name, lot and
 * ID joined by '|', and an album's rows are the four-digit photo numbers from photoNumbers.
 */
#include <chrono>
#include <filesystem>

#include "PressButton.h"
#include "ProgramFixture.h"
#include "res/resource.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The exact text of the message shown when a neighborhood's data can't be read; it is compared
// whole, line breaks included.
const char DataReadingErrorText[] =
    "An error was encountered while reading data for some\nof the photo albums. The entries for which data could\n"
    "not be loaded will show a question mark (?) in the lot\nand ID columns.\n\nThis error indicates that a problem "
    "exists with the\nneighborhood.iff file that corresponds with the problem\nphoto albums.";

// The sample game's families per neighborhood, in the order the dialog must list them. Smith lot 5
// before lot 20 shows that lots compare as numbers, and "van Dorn" after "Zarez" shows that
// capitals sort first.
const std::vector<std::string> FamiliesOf01 = {"Dubois|12|4", "Smith|5|7", "Smith|20|2", "Zarez|31|17",
                                               "van Dorn|44|9"};
const std::vector<std::string> FamiliesOf02 = {"Brandt|10|1", "Okafor|22|6", "Smith|7|2"};
const std::vector<std::string> FamiliesOf10 = {"Lindqvist|2|12", "Quill|15|3"};

// The names the album list shows for count photos: a count of 3 gives 0000, 0001 and 0002, and
// zero gives an empty list.
std::vector<std::string> photoNumbers(int count) {
    std::vector<std::string> numbers;
    for (int n = 0; n < count; ++n) {
        char text[8];
        std::snprintf(text, sizeof text, "%04d", n);
        numbers.push_back(text);
    }
    return numbers;
}

class OpenAlbumTest : public ProgramTest {
protected:
    // There is no SetUp override: each test starts the program itself after preparing the game
    // folder or the settings.
    void TearDown() override {
        closeProgram();
        ProgramTest::TearDown();
    }
    // Three columns per row, read from the family list in the program's process.
    std::vector<std::string> familyRows(HWND dialog) const {
        return gui::listRows(program.process(), GetDlgItem(dialog, IDC_OPEN_FAMILIES), 3);
    }
    // Waits up to 3 seconds for the Open button to reach the given state. The result is compared
    // against FALSE because IsWindowEnabled returns any nonzero value for true.
    bool openEnabled(HWND dialog, bool enabled) const {
        return gui::waitFor([&] { return (IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE) == enabled; }, 3s);
    }
    // Clicks the row of the family list, by its index.
    void clickFamily(HWND dialog, int row) {
        gui::clickAt(gui::listItemCentre(program.process(), GetDlgItem(dialog, IDC_OPEN_FAMILIES), row));
    }
};

}  // namespace

// At start-up the dialog lists the current neighborhood's families, sorted by name and lot, with
// their lots and IDs from the neighborhood file; choosing another neighborhood rebuilds the list;
// Open opens the clicked family, and the next Open Album starts in that neighborhood, where a
// double-click opens a family.
TEST_F(OpenAlbumTest, DialogListsTheFamiliesOfTheChosenNeighborhoodAndOpensTheClickedOne) {
    // No Show Open setting is written, so the dialog appears by itself at start-up.
    useSampleGame();
    ASSERT_TRUE(startProgram());
    HWND dialog = program.waitForWindow("Open Photo Album", 10s);
    ASSERT_TRUE(dialog);
    HWND box = GetDlgItem(dialog, IDC_OPEN_NEIGHBORHOOD);
    HWND families = GetDlgItem(dialog, IDC_OPEN_FAMILIES);
    EXPECT_EQ(gui::comboItems(box), (std::vector<std::string>{"01", "02", "10"}));
    EXPECT_EQ(gui::comboSelectedText(box), "01");

    RECT client{};
    GetClientRect(families, &client);
    // The columns split the client width 6:2:2 in tenths, with the ID column taking what is left:
    // a width of 305 gives 30 per tenth and column widths of 180, 60 and 65.
    int tenth = client.right / 10;
    const std::pair<const char*, int> columns[] = {
        {"Family Name", 6 * tenth}, {"Lot", 2 * tenth}, {"ID", client.right - 8 * tenth}};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(gui::listColumnHeading(program.process(), families, column), columns[column].first);
        EXPECT_EQ(gui::listColumnWidth(families, column), columns[column].second);
    }
    EXPECT_EQ(familyRows(dialog), FamiliesOf01);
    EXPECT_TRUE(openEnabled(dialog, false)) << "Open without a chosen family";

    // Row 3 is Zarez. Selecting it enables Open, and changing the neighborhood must drop that
    // selection.
    clickFamily(dialog, 3);
    EXPECT_TRUE(openEnabled(dialog, true));
    ASSERT_TRUE(gui::chooseComboItem(box, "10"));
    EXPECT_EQ(familyRows(dialog), FamiliesOf10);
    EXPECT_EQ(gui::selectedListItem(families), -1) << "the family chosen before is not kept";
    EXPECT_TRUE(openEnabled(dialog, false));

    // Opens a family from 02 although 10 is shown, so that the reopened dialog below can prove it
    // remembers the last neighborhood used.
    ASSERT_TRUE(openFamily(dialog, "02", "Okafor", "22"));
    EXPECT_TRUE(gui::waitFor([&] { return gui::windowText(mainWindow()) == "Velmora - Okafor Family Photo Album"; }, 5s))
        << gui::windowText(mainWindow());
    EXPECT_EQ(albumRows(), photoNumbers(5));
    EXPECT_TRUE(gui::waitFor([&] { return statusText(1) == "\t\t5 Photos"; }, 3s)) << statusText(1);
    std::string log = logText();
    // The expected file header is the family name and the ID from the neighborhood file, each
    // followed by an underscore. Photo 0004 is the last of the five photos loaded.
    for (const char* line : {"LOG: ========== OPENING PHOTO ALBUM ==========\r\nOPEN: Family Name = Okafor\r\n"
                             "OPEN: Family Lot = 22\r\nOPEN: Family ID = 6\r\n"
                             "OPEN: Expected File Header = \"Okafor_6_\"\r\n",
                             "LOADING: Okafor_6_0004.jpg\r\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n--- in ---\n" << log;
    }

    gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
    dialog = program.waitForWindow("Open Photo Album", 5s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(gui::comboSelectedText(GetDlgItem(dialog, IDC_OPEN_NEIGHBORHOOD)), "02");
    ASSERT_EQ(familyRows(dialog), FamiliesOf02);
    POINT brandt = gui::listItemCentre(program.process(), GetDlgItem(dialog, IDC_OPEN_FAMILIES), 0);
    // Two clicks in a row at the same point make the double-click.
    gui::clickAt(brandt);
    gui::clickAt(brandt);
    ASSERT_TRUE(gui::waitFor([&] { return !IsWindow(dialog); }, 5s)) << "a double-click did not open the family";
    EXPECT_TRUE(gui::waitFor([&] { return gui::windowText(mainWindow()) == "Velmora - Brandt Family Photo Album"; }, 5s));
    EXPECT_EQ(albumRows(), photoNumbers(10));
}

// A neighborhood whose Neighborhood.iff is missing: the "Data Reading Error" message over the
// dialog, its families with "?" as lot and ID, and none of them can be opened, neither with Open,
// nor by a double-click, nor with Enter. A neighborhood with neither photos nor a neighborhood file
// lists nothing, without a message.
TEST_F(OpenAlbumTest, FamiliesWithoutNeighborhoodDataAreMarkedAndCannotBeOpened) {
    useSampleGame();
    // Neighborhood 02 loses its neighborhood file, and an empty UserData3 becomes neighborhood 03,
    // with neither photos nor a neighborhood file.
    ASSERT_TRUE(fs::remove(gameFolder + "\\UserData2\\Neighborhood.iff"));
    ASSERT_TRUE(fs::create_directory(gameFolder + "\\UserData3"));
    writeSetting("Show Open", 0);
    ASSERT_TRUE(startProgram());
    gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
    HWND dialog = program.waitForWindow("Open Photo Album", 5s);
    ASSERT_TRUE(dialog);
    HWND box = GetDlgItem(dialog, IDC_OPEN_NEIGHBORHOOD);
    HWND families = GetDlgItem(dialog, IDC_OPEN_FAMILIES);

    ASSERT_TRUE(gui::chooseComboItem(box, "02"));
    HWND message = program.waitForWindow("Data Reading Error", 5s);
    ASSERT_TRUE(message) << "no Data Reading Error";
    EXPECT_EQ(gui::windowText(GetDlgItem(message, gui::MessageBoxTextId)), DataReadingErrorText);
    // The message must be owned by the dialog, not by the main window, and must offer only OK.
    EXPECT_EQ(GetWindow(message, GW_OWNER), dialog);
    EXPECT_EQ(GetDlgItem(message, IDCANCEL), nullptr) << "only OK";
    gui::pressButton(GetDlgItem(message, IDOK));
    ASSERT_TRUE(gui::waitFor([&] { return !IsWindow(message); }, 5s));
    EXPECT_EQ(gui::comboSelectedText(box), "02");
    EXPECT_EQ(familyRows(dialog), (std::vector<std::string>{"Brandt|?|?", "Okafor|?|?", "Smith|?|?"}));

    POINT okafor = gui::listItemCentre(program.process(), families, 1);
    gui::clickAt(okafor);
    EXPECT_EQ(gui::selectedListItem(families), 1);
    // Selecting an unreadable family must still leave Open disabled; the pause gives the button a
    // moment to change.
    gui::pause(300ms);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    // A double-click and then Enter: neither may open the family, so the dialog stays and the
    // title names no album.
    gui::clickAt(okafor);
    gui::clickAt(okafor);
    gui::pressKey(dialog, VK_RETURN);
    gui::pause(300ms);
    EXPECT_TRUE(IsWindow(dialog)) << "a family without data was opened";
    EXPECT_EQ(gui::windowText(mainWindow()), "Velmora");

    ASSERT_TRUE(gui::chooseComboItem(box, "03"));
    EXPECT_EQ(gui::listItemCount(families), 0);
    EXPECT_TRUE(openEnabled(dialog, false));
    // An empty neighborhood lists nothing and raises no message; the pause gives a message time to
    // appear.
    gui::pause(300ms);
    EXPECT_EQ(program.windowTitled("Data Reading Error"), nullptr);

    // A readable neighborhood must still open normally after the errors.
    ASSERT_TRUE(openFamily(dialog, "01", "Zarez", "31"));
    EXPECT_TRUE(gui::waitFor([&] { return gui::windowText(mainWindow()) == "Velmora - Zarez Family Photo Album"; }, 5s));
    EXPECT_EQ(albumRows(), photoNumbers(12));
}

// Cancelling the dialog, or answering No to "Discard Changes?", keeps the open album with its
// unapplied change; after Yes and Cancel the change is still there to be asked about.
TEST_F(OpenAlbumTest, CancelAndNoKeepTheOpenAlbumAndItsChanges) {
    useSampleGame();
    writeSetting("Show Open", 0);
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(openAlbumWithShortcut("01", "Smith", "20"));
    ASSERT_EQ(albumRows(), photoNumbers(8));
    HWND caption = viewControl(IDC_CAPTION);
    // Typing q at the end of the caption is the unapplied change that makes opening ask about
    // discarding.
    gui::click(caption);
    gui::pressKey(mainWindow(), VK_END, {VK_CONTROL});
    gui::typeText(mainWindow(), "q");
    std::string typed = gui::windowText(caption);
    ASSERT_NE(typed.find('q'), std::string::npos);

    gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
    HWND discard = program.waitForWindow("Discard Changes?", 5s);
    ASSERT_TRUE(discard);
    EXPECT_EQ(GetWindow(discard, GW_OWNER), mainWindow());
    // No must keep the album and must not show the Open dialog.
    gui::pressButton(GetDlgItem(discard, IDNO));
    gui::pause(500ms);
    EXPECT_EQ(program.windowTitled("Open Photo Album"), nullptr) << "No showed the dialog";

    gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
    discard = program.waitForWindow("Discard Changes?", 5s);
    ASSERT_TRUE(discard);
    // Yes and then Cancel in the dialog: the album and its typed caption must both survive.
    gui::pressButton(GetDlgItem(discard, IDYES));
    HWND dialog = program.waitForWindow("Open Photo Album", 5s);
    ASSERT_TRUE(dialog);
    gui::pressButton(GetDlgItem(dialog, IDCANCEL));
    ASSERT_TRUE(gui::waitFor([&] { return !IsWindow(dialog); }, 5s));

    EXPECT_EQ(gui::windowText(mainWindow()), "Velmora - Smith Family Photo Album");
    EXPECT_EQ(albumRows(), photoNumbers(8));
    EXPECT_EQ(gui::windowText(caption), typed);
    std::string log = logText();
    // The warning must appear exactly once across the No and the Yes answers; searching again from
    // just past the first finds no second one.
    std::size_t warning = log.find("WARNING: Changes were made without applying them.\r\n");
    EXPECT_NE(warning, std::string::npos) << log;
    EXPECT_EQ(log.find("WARNING: Changes", warning + 1), std::string::npos) << "the No answer was logged";

    // Alt+F4 must ask again, which proves the change was kept; Yes then lets the program exit with
    // code 0.
    gui::pressKey(mainWindow(), VK_F4, {VK_MENU});
    discard = program.waitForWindow("Discard Changes?", 5s);
    ASSERT_TRUE(discard) << "the change was forgotten";
    gui::pressButton(GetDlgItem(discard, IDYES));
    EXPECT_EQ(program.waitForExit(10s), 0);
}

// Two copies of the program on one album would each write over the other's photos: a second copy
// is refused the album the first holds, and opens it once the first has ended, even abruptly.
TEST_F(SampleGameTest, ASecondCopyIsRefusedTheAlbumTheFirstHoldsUntilTheFirstEnds) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(openAlbumWithShortcut("01", "Smith", "20"));

    // A second copy started from the same executable, running alongside the fixture's program.
    gui::RunningProgram second;
    ASSERT_TRUE(second.start(exePath));
    // The log beside the program is the first copy's: the second says it cannot log.
    HWND logError = second.waitForWindow("Log Creation Error", 20s);
    ASSERT_TRUE(logError);
    ASSERT_TRUE(gui::pressButton(GetDlgItem(logError, IDOK)));
    HWND secondFrame = nullptr;
    ASSERT_TRUE(gui::waitFor([&] { return (secondFrame = second.mainWindow()) != nullptr; }, 20s));
    // Waits at most 20 seconds for the second copy to become idle before sending it keys.
    WaitForInputIdle(second.process(), 20000);
    // Tries to open Smith lot 20 of neighborhood 01 in the second copy. True only says the dialog
    // came up and openFamilyIn succeeded; the refusal or the title tells whether the album
    // actually opened.
    auto openInSecond = [&] {
        gui::pressKey(secondFrame, 'O', {VK_CONTROL});
        HWND dialog = second.waitForWindow("Open Photo Album", 5s);
        return dialog && openFamilyIn(second, dialog, "01", "Smith", "20");
    };
    ASSERT_TRUE(openInSecond());
    HWND refusal = second.waitForWindow("Album Already Open", 5s);
    ASSERT_TRUE(refusal) << "the second copy opened an album the first holds";
    EXPECT_NE(gui::windowText(GetDlgItem(refusal, gui::MessageBoxTextId)).find("already open in another copy of Velmora"),
              std::string::npos);
    ASSERT_TRUE(gui::pressButton(GetDlgItem(refusal, IDOK)));
    // The refused copy must not show the album in its title.
    EXPECT_NE(gui::windowText(secondFrame), "Velmora - Smith Family Photo Album");

    // The first copy ends, and the same attempt in the second copy must now open the album with no
    // refusal.
    program.stop();
    ASSERT_TRUE(openInSecond());
    EXPECT_TRUE(gui::waitFor([&] { return gui::windowText(secondFrame) == "Velmora - Smith Family Photo Album"; }, 10s))
        << "the album stayed locked after the first copy ended";
    EXPECT_FALSE(second.windowTitled("Album Already Open"));
    second.stop();
}
