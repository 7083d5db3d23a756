/*
 * Decides, from a CommandContext, which main-window commands are enabled and which one is checked,
 * by fixed rules per command id.
 */
#include "app/CommandAvailability.h"

#include "res/resource.h"

bool commandEnabled(int command, const CommandContext& context) {
    const bool hasRows = context.rowCount >= 1;
    // A selection counts only when it lies among the rows, so an index left over after rows are
    // gone disables the moves.
    const bool hasSelection = context.selectedRow >= 0 && context.selectedRow < context.rowCount;
    const bool selectionIsFirst = hasSelection && context.selectedRow == 0;
    const bool selectionIsLast = hasSelection && context.selectedRow == context.rowCount - 1;
    switch (command) {
    case ID_FILE_OPEN_ALBUM:
    case ID_FILE_CHOOSE_GAME_FOLDER:
    case ID_TOOLS_SHOW_THUMBNAILS:
    case ID_APP_EXIT:
    case ID_TOOLS_OPEN_FOLDER:
    case ID_TOOLS_OPTIONS:
    case ID_HELP_CONTENTS:
    case ID_HELP_INDEX:
    case ID_APP_ABOUT:
        return true;
    case ID_FILE_UPDATE_ALBUM:
    case ID_TOOLS_IMPORT_PHOTOS:
        return hasRows;
    case ID_FILE_VIEW_HTML:
        return hasRows && !context.browserAttached;
    case ID_MOVE_TOP:
    case ID_MOVE_UP:
        // With 5 rows and row 0 selected, Move Top and Up are off while Down and Bottom are on;
        // with one row, all four are off.
        return hasSelection && !selectionIsFirst;
    case ID_MOVE_DOWN:
    case ID_MOVE_BOTTOM:
        return hasSelection && !selectionIsLast;
    case ID_TOOLS_TOGGLE_DELETE:
        return hasSelection;
    default:
        return false;
    }
}

bool commandChecked(int command, const CommandContext& context) {
    return command == ID_TOOLS_SHOW_THUMBNAILS && context.thumbnailsShown;
}
