/*
 * Fills and reads the neighborhood combo box: a number goes to its entry text through
 * neighborhoodTextOf and comes back from the selected text through neighborhoodNumberOf.
 */
#include "ui/NeighborhoodBox_win.h"

#include "album/GameLocations.h"

void fillNeighborhoodBox(HWND box, const std::string& gamePath, int neighborhood) {
    for (const std::string& text : neighborhoodTexts(gamePath))
        SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    std::string shown = neighborhoodTextOf(neighborhood);
    // With -1 the search starts at the first entry and matches the start of an entry's text.
    LRESULT found = SendMessageA(box, CB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(shown.c_str()));
    SendMessageA(box, CB_SETCURSEL, found == CB_ERR ? 0 : WPARAM(found), 0);
}

std::optional<int> chosenNeighborhood(HWND box) {
    LRESULT selected = SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR)
        return std::nullopt;
    LRESULT length = SendMessageA(box, CB_GETLBTEXTLEN, WPARAM(selected), 0);
    if (length == CB_ERR)
        return std::nullopt;
    // One extra character holds the terminating null that CB_GETLBTEXT writes, trimmed off next.
    std::string text(std::size_t(length) + 1, '\0');
    SendMessageA(box, CB_GETLBTEXT, WPARAM(selected), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::size_t(length));
    if (text.empty())
        return std::nullopt;
    return neighborhoodNumberOf(text);
}
