/*
 * Gathers a page's bytes between create and close and writes them in one call; without a path,
 * writes and close do nothing.
 */
#include "web/PageFile.h"

#include "platform/ShellFileOps.h"

void PageFile::create(const std::string& pagePath) {
    close();
    path = pagePath;
    bytes.clear();
}

void PageFile::writeLine(const std::string& line) {
    if (path.empty())
        return;
    for (char byte : line) {
        if (byte == '\n')
            bytes += '\r';
        bytes += byte;
    }
    bytes += "\r\n";
}

bool PageFile::close() {
    if (path.empty())
        return true;
    int result = files.writeFile(path, bytes);
    // The path is cleared even when writing fails, so the destructor does not write again.
    path.clear();
    bytes.clear();
    return result == 0;
}
