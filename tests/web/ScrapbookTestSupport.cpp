/*
 * Implements the test doubles. RecordingFileOps logs each call as a text line naming the operation
 * and its arguments. It does real file work only for remove, move, copy, writeFile and exists; the
 * other operations only record the call and return 5. ScrapbookGame builds a game folder tree in a
 * temporary folder, adds photo files with their album rows, writes templates, and runs
 * GenerateHTML over its rows, album, settings, feedback and file operations. Its event log stays
 * open from construction until logText or destruction.
 */
#include "tests/web/ScrapbookTestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "diag/EventLog.h"
#include "platform/NativePath.h"

namespace fs = std::filesystem;

int RecordingFileOps::remove(const std::string& path, bool permanently) {
    calls.push_back("remove|" + path + "|" + (permanently ? "1" : "0"));
    // A path in unremovable fails with 1026 without touching the disk, though the call is still
    // recorded.
    if (unremovable.count(path))
        return 1026;
    std::error_code error;
    // remove_all returns how many entries it removed, so a missing path reports 2, as does an
    // error.
    return fs::remove_all(nativePath(path), error) > 0 ? 0 : 2;
}

int RecordingFileOps::move(const std::string& from, const std::string& to) {
    calls.push_back("move|" + from + "|" + to);
    std::error_code error;
    fs::rename(nativePath(from), nativePath(to), error);
    return error ? 2 : 0;
}

int RecordingFileOps::copy(const std::string& from, const std::string& to) {
    calls.push_back("copy|" + from + "|" + to);
    // A source listed in failingCopies returns its chosen result before anything on disk is done.
    if (auto failing = failingCopies.find(from); failing != failingCopies.end())
        return failing->second;
    std::error_code error;
    // An existing target is never overwritten: the copy reports ResultFileExists instead.
    if (fs::exists(nativePath(to), error))
        return ResultFileExists;
    // Creates the target's parent folders first, so a copy into a folder not yet made succeeds.
    fs::create_directories(fs::path(nativePath(to)).parent_path(), error);
    fs::copy_file(nativePath(from), nativePath(to), fs::copy_options::none, error);
    return error ? 2 : 0;
}

// The page generator writes only pages; these are not its business.
int RecordingFileOps::writeNewFile(const std::string& path, const std::string&) {
    calls.push_back("write|" + path);
    return 5;
}

int RecordingFileOps::replaceFile(const std::string& replacement, const std::string& replaced) {
    calls.push_back("replace|" + replacement + "|" + replaced);
    return 5;
}

int RecordingFileOps::writeFile(const std::string& path, const std::string& bytes) {
    calls.push_back("page|" + path);
    if (unwritable.count(path))
        return 5;
    // Binary mode keeps CR LF exactly as written, so tests can compare pages byte for byte.
    std::ofstream out(nativePath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    // A stream failure on open, write or close reports 3.
    return out ? 0 : 3;
}

int RecordingFileOps::createFolder(const std::string& path) {
    calls.push_back("create|" + path);
    return 5;
}

int RecordingFileOps::removeFolder(const std::string& path) {
    calls.push_back("rmdir|" + path);
    return 5;
}

int RecordingFileOps::clearReadOnly(const std::string& path) {
    calls.push_back("writable|" + path);
    return 5;
}

bool RecordingFileOps::exists(const std::string& path) {
    calls.push_back("exists|" + path);
    std::error_code error;
    return fs::exists(nativePath(path), error);
}

// A call matches when its text starts with the prefix, so a prefix also matches any longer tag
// that begins with it.
std::vector<std::string> RecordingFileOps::callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const auto& call : calls)
        if (call.compare(0, prefix.size(), prefix) == 0)
            matching.push_back(call);
    return matching;
}

ScrapbookGame::ScrapbookGame() {
    // Every path lives under the temporary folder and goes away with it.
    game = temp.file("game");
    album.gamePath = game;
    album.familyName = "Smith";
    album.familyId = "12";
    album.familyLot = "12 Elm";
    album.fileHeader = fileHeaderOf(album.familyName, album.familyId);
    album.albumPath = game + "\\UserData\\PhotoAlbum";
    makeFolders(album.albumPath);
    makeFolders(familyFolder());
    // Folders beside the Scrapbook template set that the template search is expected to pass over.
    makeFolders(game + "\\UserData\\Web Templates\\gfx");
    makeFolders(game + "\\UserData\\Web Templates\\Old Web Templates");
    makeFolders(templateFolder());
    // The log file sits beside the game folder, not inside it.
    EXPECT_TRUE(eventLog.open(temp.file("velmora.log")));
}

ScrapbookGame::~ScrapbookGame() { eventLog.close(); }

void ScrapbookGame::addPhoto(const std::string& number, const std::string& caption, bool withThumbnail) {
    std::string base = albumPrefix() + number;
    writeFile(base + ".jpg", "image " + number);
    if (withThumbnail)
        writeFile(base + "_thumb.jpg", "thumbnail " + number);
    // Each photo gets one kept row whose entry names the file header plus the number and carries
    // the caption.
    rows.append(number, RowKept, std::make_unique<PhotoEntry>(album.fileHeader + number, caption));
}

void ScrapbookGame::writeTemplate(const std::string& name, const std::string& bytes) {
    writeFile(templateFolder() + "\\" + name, bytes);
}

void ScrapbookGame::generate() { GenerateHTML(albumPrefix(), {rows, album, settings, feedback, files}); }

std::string ScrapbookGame::logText() {
    // Closed first so that everything written reaches the file before it is read.
    eventLog.close();
    return readFile(temp.file("velmora.log"));
}

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}
