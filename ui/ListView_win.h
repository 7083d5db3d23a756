#pragma once
#include <windows.h>

#include <optional>
#include <string>

// Small operations on the list views of the main form and the dialogs.

// One column with this heading, centred, as wide as the list less a vertical scroll bar, and
// selection of whole rows: the album list and the two lists of Import Photos.
void setUpSingleColumnList(HWND list, const char* heading);

int listItemCount(HWND list);
// Inserts an item with this text; a sorted list places it itself. Its index, or -1.
// With an image key, the item keeps it as its data and the list asks for the item's image when it
// shows the item (LVN_GETDISPINFO).
int insertListItem(HWND list, const std::string& text, std::optional<LPARAM> imageKey = std::nullopt);
std::string listItemText(HWND list, int index);
// The first item whose text equals text byte for byte, or -1.
int findListItem(HWND list, const std::string& text);
// Selects and focuses the item and scrolls it into view.
void selectListItem(HWND list, int index);
// The selected item, or -1.
int selectedListItem(HWND list);
// The item under the position of the message being handled (its icon, label or state icon), or -1.
int listItemAtMessagePos(HWND list);
