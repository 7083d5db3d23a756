#pragma once
#include <windows.h>

#include <optional>
#include <string>

// The main form's caption box (edit box 1018): the caption of the selected photo, which the player
// edits there. The text typed is handed over once, to be stored with the photo it was typed for.
class CCaptionBox {
public:
    void attach(HWND form, int id);
    HWND handle() const { return box; }

    // Shows a caption; what the player types from now on is new.
    void show(const std::string& caption);
    // The text in the box when the player has typed since it was shown or last handed over;
    // nothing otherwise.
    std::optional<std::string> takeTypedText();
    // The box edits the selected photo's caption: without a selected photo it is disabled.
    void enable(bool enabled);

private:
    HWND box = nullptr;
};
