/*
 * Tests of commandEnabled and commandChecked, which decide each command's state from a
 * CommandContext holding the row count, the selected row (-1 for none), whether a browser window
 * is held, and whether thumbnails show. Tables pair a command ID with a readable name that is used
 * as the trace, so a failing entry names its command. The cases cover no album, the place of the
 * selected row, a held browser window, unknown IDs and the one checked command.
 */
#include "app/CommandAvailability.h"

#include <gtest/gtest.h>

#include <string>

#include "res/resource.h"

namespace {

// One expected state; the name only labels a failure.
struct Expected {
    int command;
    const char* name;
    bool enabled;
};

// Every entry is checked against the same context, and EXPECT_EQ lets the loop go on after a
// mismatch, so one run reports all wrong states.
void expectStates(const CommandContext& context, std::initializer_list<Expected> table) {
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(commandEnabled(expected.command, context), expected.enabled);
    }
}

// The row count, the selected index (-1 for none) and whether a browser window is held, in the
// order CommandContext takes them.
CommandContext rowsWithSelection(int rows, int selected, bool browser = false) {
    return CommandContext{rows, selected, browser};
}

}  // namespace

TEST(CommandAvailability, WithoutAlbumOnlyTheAlwaysCommandsAreEnabled) {
    // A default context stands for no open album: commands that need rows or a selection are off,
    // while opening, choosing the folder, the neighborhood folder, options, thumbnails, help and
    // exit stay on.
    expectStates(CommandContext{},
                 {{ID_FILE_OPEN_ALBUM, "Open Album", true},
                  {ID_FILE_CHOOSE_GAME_FOLDER, "Choose Game Folder", true},
                  {ID_FILE_UPDATE_ALBUM, "Update Album", false},
                  {ID_FILE_VIEW_HTML, "View HTML Pages", false},
                  {ID_APP_EXIT, "Exit", true},
                  {ID_MOVE_TOP, "Top of List", false},
                  {ID_MOVE_UP, "Up One", false},
                  {ID_MOVE_DOWN, "Down One", false},
                  {ID_MOVE_BOTTOM, "Bottom of List", false},
                  {ID_TOOLS_IMPORT_PHOTOS, "Import Photos", false},
                  {ID_TOOLS_TOGGLE_DELETE, "Toggle Delete Flag", false},
                  {ID_TOOLS_OPEN_FOLDER, "Open Neighborhood Folder", true},
                  {ID_TOOLS_OPTIONS, "Options", true},
                  {ID_TOOLS_SHOW_THUMBNAILS, "Show Thumbnails", true},
                  {ID_HELP_CONTENTS, "Help Contents", true},
                  {ID_HELP_INDEX, "Help Contents by F1", true},
                  {ID_APP_ABOUT, "About", true}});
}

TEST(CommandAvailability, MovesFollowThePlaceOfTheSelectedRow) {
    struct Case {
        const char* name;
        CommandContext context;
        bool upwards;    // Top of List, Up One
        bool downwards;  // Down One, Bottom of List
        bool toggle;
    };
    // With five rows and row 4 selected, only the upward moves are on; a selection of 2 among 2
    // rows lies past the last row, so even Toggle Delete is off.
    const Case cases[] = {
        {"rows, none selected", rowsWithSelection(5, -1), false, false, false},
        {"first of five", rowsWithSelection(5, 0), false, true, true},
        {"middle of five", rowsWithSelection(5, 2), true, true, true},
        {"last of five", rowsWithSelection(5, 4), true, false, true},
        {"the only row", rowsWithSelection(1, 0), false, false, true},
        {"selection beyond the rows", rowsWithSelection(2, 2), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commandEnabled(ID_MOVE_TOP, c.context), c.upwards);
        EXPECT_EQ(commandEnabled(ID_MOVE_UP, c.context), c.upwards);
        EXPECT_EQ(commandEnabled(ID_MOVE_DOWN, c.context), c.downwards);
        EXPECT_EQ(commandEnabled(ID_MOVE_BOTTOM, c.context), c.downwards);
        EXPECT_EQ(commandEnabled(ID_TOOLS_TOGGLE_DELETE, c.context), c.toggle);
    }
}

TEST(CommandAvailability, AlbumCommandsNeedRowsAndViewHtmlNeedsNoOpenBrowser) {
    // One row and no selection already enable Update, Import and View HTML, so these need rows,
    // not a selected row.
    expectStates(rowsWithSelection(1, -1), {{ID_FILE_UPDATE_ALBUM, "Update Album", true},
                                            {ID_TOOLS_IMPORT_PHOTOS, "Import Photos", true},
                                            {ID_FILE_VIEW_HTML, "View HTML Pages", true}});
    // A held browser window turns off View HTML but leaves Update on.
    expectStates(rowsWithSelection(3, 1, true), {{ID_FILE_UPDATE_ALBUM, "Update Album", true},
                                                 {ID_FILE_VIEW_HTML, "View HTML Pages with a browser open", false}});
}

TEST(CommandAvailability, UnknownCommandsAreDisabled) {
    // 0 is no command, and the indicator ID is off even with rows and a selection.
    EXPECT_FALSE(commandEnabled(0, CommandContext{}));
    EXPECT_FALSE(commandEnabled(ID_INDICATOR_PHOTOS, rowsWithSelection(3, 1)));
}

// The states F12 now leads to: a browser window the program holds disables View HTML Pages and
// nothing else; a page handed to the default browser leaves nothing held.
TEST(CommandAvailability, ViewHtmlPagesWaitsForTheHeldBrowserWindowToClose) {
    struct Case {
        const char* name;
        CommandContext context;
        bool viewHtml;
    };
    // The last case has no rows at all, so there View HTML is off both because of the held window
    // and because there is nothing to show.
    const Case cases[] = {
        {"album open, nothing held (or the page went to the default browser)", rowsWithSelection(8, 0), true},
        {"browser window held", rowsWithSelection(8, 0, true), false},
        {"browser window held, no row selected", rowsWithSelection(8, -1, true), false},
        {"browser window held, every photo deleted by an update", rowsWithSelection(0, -1, true), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commandEnabled(ID_FILE_VIEW_HTML, c.context), c.viewHtml);
        // The other expected states come from the context itself: Update and Import follow whether
        // any rows exist, Toggle Delete needs a selection and rows, and Open Album is on whatever
        // is held.
        const bool hasRows = c.context.rowCount >= 1;
        EXPECT_EQ(commandEnabled(ID_FILE_UPDATE_ALBUM, c.context), hasRows);
        EXPECT_EQ(commandEnabled(ID_TOOLS_IMPORT_PHOTOS, c.context), hasRows);
        EXPECT_TRUE(commandEnabled(ID_FILE_OPEN_ALBUM, c.context));
        EXPECT_EQ(commandEnabled(ID_TOOLS_TOGGLE_DELETE, c.context), c.context.selectedRow >= 0 && hasRows);
    }
}

// Show Thumbnails carries a check mark while the album list shows thumbnails; no other command has one.
TEST(CommandAvailability, OnlyShowThumbnailsIsCheckedAndOnlyWhileThumbnailsShow) {
    // The fourth value says whether thumbnails show; the two contexts differ only in it.
    CommandContext shown{3, 1, false, true};
    CommandContext hidden{3, 1, false, false};
    EXPECT_TRUE(commandChecked(ID_TOOLS_SHOW_THUMBNAILS, shown));
    EXPECT_FALSE(commandChecked(ID_TOOLS_SHOW_THUMBNAILS, hidden));
    // Commands that this context enables, such as Toggle Delete and Up One, still carry no check
    // mark.
    for (int command : {ID_FILE_OPEN_ALBUM, ID_TOOLS_OPTIONS, ID_TOOLS_TOGGLE_DELETE, ID_MOVE_UP})
        EXPECT_FALSE(commandChecked(command, shown)) << command;
}
