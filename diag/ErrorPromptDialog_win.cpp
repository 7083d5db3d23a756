/*
 * Shows the Program Error prompt and turns its two "to all" buttons into flags, alongside the
 * usual IDOK or IDCANCEL ending.
 */
#include "diag/ErrorPromptDialog_win.h"

#include "framework/DataExchange.h"
#include "res/resource.h"

ErrorPromptDialog::ErrorPromptDialog(HWND owner) : fw::CDialog(IDD_ERROR_PROMPT), parent(owner) {}

INT_PTR ErrorPromptDialog::doModal() { return runModal(parent); }

void ErrorPromptDialog::exchangeData(fw::DataExchange& exchange) { exchange.text(IDC_ERROR_DETAILS, details); }

bool ErrorPromptDialog::onControlCommand(int id, int code, HWND) {
    if (code != BN_CLICKED)
        return false;
    // The flag is set before onOk, so the caller finds both the IDOK result and the flag;
    // exchangeData copies back only the details.
    if (id == IDC_ERROR_YES_TO_ALL) {
        yesToAll = 1;
        onOk();
        return true;
    }
    if (id == IDC_ERROR_NO_TO_ALL) {
        noToAll = 1;
        onCancel();
        return true;
    }
    return false;
}
