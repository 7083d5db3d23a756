/*
 * Creates and clears families of test photos in an album folder. writeNumberedAlbum first clears
 * the family through removeFamilyFiles. It then writes each photo's image, caption and thumbnail
 * files, and returns their bytes so that tests can compare what the program saved or showed.
 */
#include "NumberedAlbum.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

void removeFamilyFiles(const std::string& albumFolder, const std::string& fileHeader) {
    std::vector<fs::path> family;
    // The paths are collected before any removal, so the directory isn't changed while it is being
    // iterated. The match is a plain prefix of the file name.
    for (const auto& entry : fs::directory_iterator(albumFolder))
        if (entry.path().filename().string().starts_with(fileHeader))
            family.push_back(entry.path());
    for (const fs::path& path : family)
        fs::remove(path);
}

std::vector<PhotoBytes> writeNumberedAlbum(const std::string& albumFolder, const std::string& fileHeader, int count,
                                           const std::string& image, const std::string& thumbnail) {
    removeFamilyFiles(albumFolder, fileHeader);

    std::vector<PhotoBytes> photos;
    for (int n = 0; n < count; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%04d", n);
        // For n = 7 and the header Okafor_6_, the number is 0007 and the files are
        // Okafor_6_0007.jpg, Okafor_6_0007.txt and Okafor_6_0007_thumb.jpg, each image ending in
        // its own mark.
        std::string mark = "\r\nphoto " + fileHeader + number + "\r\n";
        PhotoBytes photo{image + mark, "Photo " + std::string(number) + " of the album\r\nsecond line of " + number,
                         thumbnail + mark};
        fs::path base = fs::path(albumFolder) / (fileHeader + number);
        writeFile(base.string() + ".jpg", photo.image);
        writeFile(base.string() + ".txt", photo.caption);
        writeFile(base.string() + "_thumb.jpg", photo.thumbnail);
        photos.push_back(std::move(photo));
    }
    return photos;
}
