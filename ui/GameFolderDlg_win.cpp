/*
 * A dialog for choosing the game folder, with its edit box bound to folder through exchangeData.
 * Browse first reads the box, then opens the folder browser at the cleaned text or at browseStart,
 * and writes the choice back into the box. OK cleans and checks the folder and logs the check when
 * logging is set. It then either shows the reason for refusing and keeps the dialog open, or
 * stores the cleaned path and ends with IDOK.
 */
#include "ui/GameFolderDlg_win.h"

#include "album/GameSearch.h"
#include "diag/EventLog.h"
#include "framework/DataExchange.h"
#include "res/resource.h"
#include "ui/FolderBrowser_win.h"

namespace {

const char BrowserPrompt[] = "Choose the folder where The Sims is installed: the folder that holds its UserData folder.";

// NotGiven only asks for a folder. The other refusals quote the folder and say whether it is
// missing or holds no UserData folder.
std::string refusalText(const std::string& folder, GameFolderCheck check) {
    if (check == GameFolderCheck::NotGiven)
        return "Type or paste the folder where The Sims is installed,\nor choose it with Browse.";
    std::string why = check == GameFolderCheck::Missing
                          ? "does not exist."
                          : "holds no neighborhood folder (UserData), so it is\nnot the folder of The Sims.";
    return "The folder\n\n" + folder + "\n\n" + why + " Please choose the folder\nthat holds the game's UserData folder.";
}

}  // namespace

CGameFolderDlg::CGameFolderDlg() : fw::CDialog(IDD_GAME_FOLDER) {}

void CGameFolderDlg::exchangeData(fw::DataExchange& exchange) { exchange.text(IDC_GAME_FOLDER_PATH, folder); }

bool CGameFolderDlg::onControlCommand(int id, int, HWND) {
    if (id != IDC_GAME_FOLDER_BROWSE)
        return false;
    OnBrowse();
    return true;
}

void CGameFolderDlg::OnBrowse() {
    // Reading the box first makes Browse start from what the player typed, not from the last value
    // stored.
    updateData(true);
    std::string start = cleanedFolderPath(folder);
    if (auto chosen = browseForFolder(handle(), BrowserPrompt, start.empty() ? browseStart : start)) {
        folder = *chosen;
        updateData(false);
    }
}

void CGameFolderDlg::onOk() {
    updateData(true);
    std::string chosen = cleanedFolderPath(folder);
    GameFolderCheck check = checkGameFolder(chosen);
    // Found folders are logged as well; only an empty box goes unlogged.
    if (logging && check != GameFolderCheck::NotGiven)
        eventLog.writeMessage(gameFolderReport("the Choose Game Folder dialog", chosen, check, true));
    if (check != GameFolderCheck::Found) {
        const char* title = check == GameFolderCheck::NoNeighborhood ? "No Neighborhood Found"
                            : check == GameFolderCheck::Missing      ? "Folder Not Found"
                                                                      : "No Folder Chosen";
        MessageBoxA(handle(), refusalText(chosen, check).c_str(), title, MB_OK | MB_ICONEXCLAMATION);
        // Focus returns to the path box so the player can correct it while the dialog stays open.
        SetFocus(GetDlgItem(handle(), IDC_GAME_FOLDER_PATH));
        return;
    }
    // The caller reads the cleaned path, not the raw text typed into the box.
    folder = chosen;
    endDialog(IDOK);
}
