#pragma once
#include <windows.h>

#include <string>

#include "framework/Dialog.h"

// Choose Game Folder (dialog 140): the folder where the game is installed, typed or pasted into the
// box or picked with Browse (the system's folder browser). OK takes it only when it holds the
// game (checkGameFolder); otherwise a message says why and the dialog stays open. The caller sets
// folder (the folder in use, or empty) and, on IDOK, reads the folder chosen.
class CGameFolderDlg : public fw::CDialog {
public:
    CGameFolderDlg();

    std::string folder;
    // Whether a refused folder is written to the event log.
    bool logging = false;
    // Where Browse opens when the box is empty.
    std::string browseStart;

protected:
    void onOk() override;
    bool onControlCommand(int id, int code, HWND control) override;
    void exchangeData(fw::DataExchange& exchange) override;

private:
    void OnBrowse();
};
