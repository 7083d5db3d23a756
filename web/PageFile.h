#pragma once
#include <string>

class FileOperations;

// A scrapbook page being written. Every line is followed by CR LF, and each LF inside a line (from
// a multi-line caption) is written as CR LF as well, so a caption's CR LF reaches the page as
// CR CR LF; the bytes are the same from every build. The page is gathered in memory and written
// through the file operations when it is closed (or goes away).
class PageFile {
public:
    explicit PageFile(FileOperations& fileOps) : files(fileOps) {}
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;
    ~PageFile() { close(); }

    // Starts the page that close() writes, in place of any file under that name.
    void create(const std::string& path);
    void writeLine(const std::string& line);
    // False when the page could not be written (a missing folder, a full disk, for instance).
    bool close();

private:
    FileOperations& files;
    std::string path;
    std::string bytes;
};
