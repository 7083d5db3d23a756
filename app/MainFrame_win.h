#pragma once
#include <string>

#include "framework/FrameWnd.h"

class CVelmoraView;

// The fixed-size main window around the form: menu, flat toolbar, status bar with the photo
// count. It asks before closing over changes not yet applied, whether the player closes the window
// or Windows ends the session.
class CMainFrame : public fw::CFrameWnd {
public:
    // The open album's flag of changes not yet applied, which the album session keeps.
    int isAlbumChanged() const;
    void setAlbumChanged(int flag);

    // Asks "Discard Changes?"; true when the user answers Yes.
    bool discardChangesConfirmed();

    // A progress text in the message pane at once; an empty text brings "Ready" back.
    void setStatusText(const std::string& text);

    bool isCommandEnabled(int id) override;
    bool isCommandChecked(int id) override;

protected:
    void preCreateWindow(DWORD& style) override;
    bool onCreate() override;
    std::string indicatorText(int indicator) override;
    bool canClose() override;

private:
    CVelmoraView* velmoraView() const;
};

// The main frame of the running program.
CMainFrame& mainFrame();
