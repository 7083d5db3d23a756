/*
 * Loads the photos of one family's album folder into AlbumRows. findAlbumPhotos lists the base
 * names of the folder's .jpg files that contain the family's file header and are not thumbnails.
 * loadAlbumRows first snapshots the family's files, then appends one kept row per photo with its
 * caption text and caption file. It then sorts the rows by base name and drives the status text
 * and progress bar of UserFeedback from start to end.
 */
#include "album/AlbumLoader.h"

#include <memory>

#include "album/AlbumRows.h"
#include "album/CaptionFile.h"
#include "album/PhotoEntry.h"
#include "album/PhotoFileName.h"
#include "diag/EventLog.h"
#include "platform/FileSystem.h"
#include "platform/UserFeedback.h"

bool isAlbumPhotoName(const std::string& baseName, const std::string& fileHeader) {
    // A name containing "_thumb" is rejected even when it also holds the header, so
    // "Smith_2_0003_thumb" never becomes a row of its own.
    return baseName.find("_thumb") == std::string::npos && baseName.find(fileHeader) != std::string::npos;
}

std::vector<std::string> findAlbumPhotos(const std::string& albumPath, const std::string& fileHeader,
                                         bool logging) {
    std::vector<std::string> names;
    for (const auto& entry : findEntries(albumPath + "\\*.jpg")) {
        // The wildcard match alone is not relied on: each name must also pass hasJpgExtension, and
        // folders are skipped.
        if (entry.isFolder || !hasJpgExtension(entry.name))
            continue;
        std::string baseName = baseNameOf(entry.name);
        if (!isAlbumPhotoName(baseName, fileHeader))
            continue;
        if (logging)
            eventLog.writeLabeled("LOADING:", baseName + ".jpg");
        names.push_back(std::move(baseName));
    }
    return names;
}

std::string loadAlbumRows(const std::string& albumPath, const std::string& fileHeader, bool logging,
                          AlbumRows& rows, UserFeedback& feedback) {
    // Looked at before anything is read: a file changed while loading reads as changed later on.
    rows.setFilesAsLoaded(familyFilesOf(albumPath, fileHeader));
    std::vector<std::string> names = findAlbumPhotos(albumPath, fileHeader, logging);

    feedback.setStatusText(LoadingStatusText);
    feedback.setProgressRange(0, int(names.size()));
    feedback.setProgressStep(1);
    // Rows go in unsorted and are sorted once at the end.
    {
        // The observer is told a bulk change begins before the first append and ends when this
        // block closes, which comes before the size warning and the sort.
        AlbumRows::BulkChange bulk(rows);
        for (auto& baseName : names) {
            std::optional<KnownFile> captionFile;
            std::string caption = readCaptionFile(albumPath + "\\" + baseName + ".txt", captionFile);
            std::string number = photoNumberOf(baseName);
            rows.append(std::move(number), RowKept,
                        std::make_unique<PhotoEntry>(std::move(baseName), std::move(caption)));
            // count() - 1 is the row appended just above, so the caption file read for this photo
            // lands on its own row.
            rows.setCaptionFile(rows.count() - 1, std::move(captionFile));
            feedback.stepProgress();
        }
    }

    // The warning only informs: every photo stays loaded, and the logged text is fixed whatever
    // the limit is.
    if (rows.count() > ScrapbookCaptionLimit) {
        feedback.messageBox(AlbumSizeWarningTitle, AlbumSizeWarningText, msgbox::IconExclamation | msgbox::Ok);
        if (logging)
            eventLog.writeLabeled("WARNING:", "Photo album size greater than 200 entries!");
    }
    // sortByBaseName opens its own BulkChange and ends with rowsReset, so the rows' final order
    // reaches the observer only once.
    rows.sortByBaseName();

    feedback.setStatusText("");
    feedback.setProgressPosition(0);
    // The text of the last row after sorting, which is the photo number of the greatest base name;
    // an empty album gives "".
    return rows.empty() ? std::string() : rows.text(rows.count() - 1);
}
