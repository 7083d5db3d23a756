/*
 * Empties the test's Trash and, through UnusableTrash, swaps the Trash folder for a plain file for
 * one object's lifetime, putting the folder back on destruction. Each filesystem call takes an
 * error_code, so a missing folder or failed step is passed over rather than thrown.
 */
#include "tests/support/TestTrash.h"

#include <filesystem>
#include <fstream>

#include "platform/NativePath.h"

void TestTrash::empty() const {
    if (!visible())
        return;
    std::error_code error;
    std::filesystem::path files = nativePath(filesFolder);
    // The sibling info folder holds the Trash's record of each file, so it is cleared along with
    // the files.
    for (const auto& folder : {files, files.parent_path() / "info"})
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            std::filesystem::remove_all(entry.path(), error);
}

UnusableTrash::UnusableTrash(const TestTrash& trash) {
    if (!trash.visible())
        return;
    std::error_code error;
    std::filesystem::path trashPath = std::filesystem::path(nativePath(trash.files())).parent_path();
    trashFolder = trashPath.string();
    // The folder goes to "<Trash>.aside" and a file takes its name; the destructor removes that
    // file and renames the folder back.
    std::filesystem::rename(trashPath, trashFolder + ".aside", error);
    std::filesystem::create_directories(trashPath.parent_path(), error);
    std::ofstream(trashPath) << "not a folder";
}

UnusableTrash::~UnusableTrash() {
    if (trashFolder.empty())
        return;
    std::error_code error;
    std::filesystem::remove(trashFolder, error);
    std::filesystem::rename(trashFolder + ".aside", trashFolder, error);
}
