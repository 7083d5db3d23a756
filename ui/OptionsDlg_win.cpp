#include "ui/OptionsDlg_win.h"

#include "album/Settings.h"
#include "framework/DataExchange.h"
#include "res/resource.h"

COptionsDlg::COptionsDlg() : fw::CDialog(IDD_OPTIONS) {}

// The view's settings are 0 or 1, read as the registry reader reads them: a box is checked exactly
// when its setting is on, and gives back 0 or 1.
void COptionsDlg::exchangeData(fw::DataExchange& exchange) {
    struct Box {
        int controlId;
        int& value;
    };
    for (Box box : {Box{IDC_OPTION_DELETE_ONLY, deleteOnly}, Box{IDC_OPTION_SHOW_OPEN, showOpen},
                    Box{IDC_OPTION_ENABLE_HTML, enableHtml}, Box{IDC_OPTION_ENABLE_LOGGING, enableLogging},
                    Box{IDC_OPTION_SHOW_THUMBNAILS, showThumbnails}}) {
        if (!exchange.isSaving())
            box.value = settingState(std::uint32_t(box.value));
        exchange.check(box.controlId, box.value);
    }
}
