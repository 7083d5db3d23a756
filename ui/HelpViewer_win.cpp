#include "ui/HelpViewer_win.h"

#include <htmlhelp.h>

#include "platform/System.h"

namespace {
// The viewer's own system-menu item that this program does not offer.
constexpr UINT HelpViewerMenuItem = 0xEFFF;
}  // namespace

std::string helpFilePath() { return programFolder() + "\\velmora.chm"; }

bool showHelp(const std::string& path, UINT command) {
    HWND viewer = HtmlHelpA(nullptr, path.c_str(), command, 0);
    if (!viewer)
        return false;
    DeleteMenu(GetSystemMenu(viewer, FALSE), HelpViewerMenuItem, MF_BYCOMMAND);
    return true;
}
