/*
 * Opens the shell's folder browser and turns the item list it returns into a file-system path. The
 * start folder reaches the browser as the callback's lParam, and the callback selects it once the
 * browser reports that it is initialized.
 */
#include "ui/FolderBrowser_win.h"

#include <shlobj.h>

#include <memory>

namespace {

struct ItemListFree {
    void operator()(ITEMIDLIST* items) const { CoTaskMemFree(items); }
};

int CALLBACK onBrowserEvent(HWND browser, UINT message, LPARAM, LPARAM startFolder) {
    if (message == BFFM_INITIALIZED && startFolder)
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, startFolder);
    return 0;
}

}  // namespace

std::optional<std::string> browseForFolder(HWND owner, const std::string& prompt, const std::string& startFolder) {
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.lpszTitle = prompt.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = onBrowserEvent;
    // An empty start passes 0, so the callback selects nothing and the browser opens at its
    // default place.
    info.lParam = startFolder.empty() ? 0 : reinterpret_cast<LPARAM>(startFolder.c_str());
    // The item list is freed with CoTaskMemFree on each return path, including the one where path
    // conversion fails.
    std::unique_ptr<ITEMIDLIST, ItemListFree> chosen(SHBrowseForFolderA(&info));
    if (!chosen)
        return std::nullopt;
    char path[MAX_PATH] = {};
    if (!SHGetPathFromIDListA(chosen.get(), path))
        return std::nullopt;
    return std::string(path);
}
