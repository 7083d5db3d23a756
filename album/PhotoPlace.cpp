/*
 * Builds a photo's paths from the album folder; the work folder is always the album path plus
 * "\VLM_TEMP".
 */
#include "album/PhotoPlace.h"

std::string workFolderPath(const std::string& albumPath) { return albumPath + "\\VLM_TEMP"; }

std::string folderPathOf(PhotoFolder folder, const std::string& albumPath) {
    return folder == PhotoFolder::Work ? workFolderPath(albumPath) : albumPath;
}

std::string basePathOf(const PhotoPlace& place, const std::string& albumPath) {
    return folderPathOf(place.folder, albumPath) + "\\" + place.baseName;
}
