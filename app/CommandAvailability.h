#pragma once

// What the enable rules of the main window's commands look at.
struct CommandContext {
    int rowCount = 0;
    int selectedRow = -1;          // -1 when no row is selected
    bool browserAttached = false;  // a browser window opened by View HTML Pages is still open
    bool thumbnailsShown = false;  // the album list shows the photos' thumbnails
};

// Whether a command of the main window is enabled. The menu, the toolbar and the accelerators all
// ask this; a command the program doesn't know is disabled.
bool commandEnabled(int command, const CommandContext& context);
// Whether a command's menu item shows a check mark: Show Thumbnails while thumbnails are shown.
bool commandChecked(int command, const CommandContext& context);
