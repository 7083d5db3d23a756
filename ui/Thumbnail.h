#pragma once
#include <cstdint>
#include <string>
#include <vector>

class PreviewImage;

// A small picture of a photo for a row of a list: blue-green-red pixels, top row first, three bytes
// a pixel and no padding between rows.
struct Thumbnail {
    enum class Source { GameThumbnail, Photo, Placeholder };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    Source source = Source::Placeholder;
};

// The largest size with the picture's aspect that fits the box (at least one pixel each way).
struct PictureSize {
    int width;
    int height;
};
PictureSize fitIntoBox(int width, int height, int boxWidth, int boxHeight);

// The decoded image scaled to fit the box, the aspect kept: each pixel the average of the pixels it
// covers when it shrinks, the nearest pixel when it grows. Nothing for an image without pixels or
// of another layout than three or four bytes a pixel (BGR, BGRA).
bool scaleIntoThumbnail(const PreviewImage& image, int boxWidth, int boxHeight, Thumbnail& thumbnail);

// A plain picture for a photo that cannot be decoded: a light grey box with a darker frame.
Thumbnail placeholderThumbnail(int boxWidth, int boxHeight);

// The thumbnail of a photo: the game's own small picture of it when that can be decoded, else the
// photo itself scaled down, else the placeholder.
Thumbnail makeThumbnail(const std::string& thumbnailPath, const std::string& photoPath, int boxWidth,
                        int boxHeight);
// The same for a photo of an album ("...\Smith_2_0003.jpg"), whose game thumbnail stands beside it
// ("...\Smith_2_0003_thumb.jpg").
Thumbnail thumbnailOfPhoto(const std::string& photoPath, int boxWidth, int boxHeight);
