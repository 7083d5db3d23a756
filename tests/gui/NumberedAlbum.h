#pragma once
#include <string>
#include <vector>

// The bytes of one photo's three files.
struct PhotoBytes {
    std::string image;
    std::string caption;
    std::string thumbnail;
};

// Removes every file of the family with this file header from albumFolder.
void removeFamilyFiles(const std::string& albumFolder, const std::string& fileHeader);

// Puts count photos numbered 0000, 0001, ... of the family with this file header into albumFolder,
// in place of the family's photos there. Each photo's files hold bytes of their own: the given
// image and thumbnail (whole JPEGs) with the photo's number after their end marker, so that a
// decoder still reads the picture, and a caption of two lines naming the photo. Element n holds
// the files of photo n.
std::vector<PhotoBytes> writeNumberedAlbum(const std::string& albumFolder, const std::string& fileHeader, int count,
                                           const std::string& image, const std::string& thumbnail);
