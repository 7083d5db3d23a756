/*
 * Builds a temporary photo album for update tests, writing each photo's files and its row together
 * so that disk and rows agree, and gives helpers to read back the event log and a folder's files.
 */
#include "tests/update/TestAlbum.h"

#include "diag/EventLog.h"
#include "platform/FileSystem.h"

// Every photo gets an image file, but a thumbnail and a caption file only when asked; a photo
// without a caption file gets an empty caption in its row.
TestAlbum::TestAlbum(const std::vector<TestPhoto>& photos) {
    album.gamePath = temp.path();
    album.albumPath = temp.path() + "\\UserData\\PhotoAlbum";
    album.familyName = "Smith";
    album.familyId = "2";
    album.familyLot = "20";
    album.fileHeader = fileHeaderOf(album.familyName, album.familyId);
    makeFolders(album.albumPath);
    for (const auto& photo : photos) {
        std::string base = prefix() + photo.number;
        writeFile(base + ".jpg", imageBytes(photo.number));
        if (photo.thumbnail)
            writeFile(base + "_thumb.jpg", thumbnailBytes(photo.number));
        if (photo.captionFile)
            writeFile(base + ".txt", captionBytes(photo.number));
        rows.append(photo.number, photo.flagged ? RowFlagged : RowKept,
                    std::make_unique<PhotoEntry>(album.fileHeader + photo.number,
                                                 photo.captionFile ? captionOf(photo.number) : ""));
    }
    // The last listed photo becomes the last photo number, not the highest one. An empty list
    // leaves that number untouched.
    if (!photos.empty())
        album.lastPhotoNumber = photos.back().number;
}

int TestAlbum::rowOf(const std::string& number) const {
    for (int i = 0; i < rows.count(); ++i)
        if (rows.text(i) == number)
            return i;
    return -1;
}

LogCapture::LogCapture(const std::string& logPath) : path(logPath) {
    eventLog.close();
    eventLog.open(path);
}

LogCapture::~LogCapture() { eventLog.close(); }

std::string LogCapture::text() {
    // Closes the log first so that every line written so far is in the file; the log stays closed
    // afterwards.
    eventLog.close();
    return readFile(path);
}

std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : findEntries(folder + "\\*.*"))
        if (!entry.isFolder)
            files[entry.name] = readFile(folder + "\\" + entry.name);
    return files;
}
