#pragma once
#include <windows.h>

#include <optional>
#include <string>

// The drop-down box of neighborhoods in Open Photo Album and Import Photos.

// Lists the game folder's neighborhoods ("01", "02", "10", ...; the box sorts them) and selects the
// given one by the start of its text, or the first entry when it is not there.
void fillNeighborhoodBox(HWND box, const std::string& gamePath, int neighborhood);

// The number of the selected neighborhood; nothing when none is selected.
std::optional<int> chosenNeighborhood(HWND box);
