/*
 * Turns a decoded image into a packed three-byte-a-pixel thumbnail that fits a box: fitIntoBox
 * picks the size and scaleIntoThumbnail averages source pixels into it. makeThumbnail tries the
 * game's thumbnail file, then the photo, then falls back to the placeholder; thumbnailOfPhoto only
 * derives the thumbnail's path from the photo's.
 */
#include "ui/Thumbnail.h"

#include <algorithm>
#include <string_view>

#include "ui/PreviewImage.h"

PictureSize fitIntoBox(int width, int height, int boxWidth, int boxHeight) {
    if (width <= 0 || height <= 0)
        return {boxWidth, boxHeight};
    // The side that meets the box first sets the scale; the other follows, rounded to the nearest pixel.
    if (std::int64_t(width) * boxHeight >= std::int64_t(height) * boxWidth) {
        // Example: 100 × 50 into 64 × 48 is wider than the box (4800 ≥ 3200), so the width is 64
        // and the height (6400 + 100) / 200 = 32; the products are 64-bit so large pictures can't
        // overflow them.
        int scaledHeight = int((std::int64_t(height) * boxWidth * 2 + width) / (2 * std::int64_t(width)));
        // The clamp keeps a thin picture visible: 1000 × 1 into 64 × 48 rounds to height 0 and
        // becomes 1.
        return {boxWidth, std::clamp(scaledHeight, 1, boxHeight)};
    }
    int scaledWidth = int((std::int64_t(width) * boxHeight * 2 + height) / (2 * std::int64_t(height)));
    return {std::clamp(scaledWidth, 1, boxWidth), boxHeight};
}

bool scaleIntoThumbnail(const PreviewImage& image, int boxWidth, int boxHeight, Thumbnail& thumbnail) {
    int channels = image.channels();
    if (image.isEmpty() || image.width() <= 0 || image.height() <= 0 || (channels != 3 && channels != 4))
        return false;
    const int sourceWidth = image.width();
    const int sourceHeight = image.height();
    PictureSize size = fitIntoBox(sourceWidth, sourceHeight, boxWidth, boxHeight);
    thumbnail.width = size.width;
    thumbnail.height = size.height;
    thumbnail.pixels.assign(std::size_t(size.width) * std::size_t(size.height) * 3, 0);
    const std::uint8_t* source = image.pixelData();
    const std::size_t rowBytes = image.rowBytes();
    // Each target pixel covers source columns [x0, x1) and rows [y0, y1), at least one of each.
    auto span = [](int index, int sourceLength, int targetLength) {
        // Example: 800 source columns into 64 give column 0 the span [0, 12) and column 1 [12,
        // 25); when enlarging, 10 into 64 gives column 0 [0, 0), widened to [0, 1).
        int first = int(std::int64_t(index) * sourceLength / targetLength);
        int last = int(std::int64_t(index + 1) * sourceLength / targetLength);
        return std::pair{first, std::max(last, first + 1)};
    };
    std::uint8_t* target = thumbnail.pixels.data();
    for (int y = 0; y < size.height; ++y) {
        auto [y0, y1] = span(y, sourceHeight, size.height);
        for (int x = 0; x < size.width; ++x) {
            auto [x0, x1] = span(x, sourceWidth, size.width);
            unsigned sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                // Rows are reached through rowBytes, so padding at the end of a source row is
                // skipped; with four channels only the first three bytes of each pixel are summed
                // and alpha is dropped.
                const std::uint8_t* pixel = source + std::size_t(sy) * rowBytes + std::size_t(x0) * std::size_t(channels);
                for (int sx = x0; sx < x1; ++sx, pixel += channels)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += pixel[c];
            }
            unsigned count = unsigned((y1 - y0) * (x1 - x0));
            // Adding half the count rounds the average to the nearest value.
            for (int c = 0; c < 3; ++c)
                *target++ = std::uint8_t((sum[c] + count / 2) / count);
        }
    }
    return true;
}

Thumbnail placeholderThumbnail(int boxWidth, int boxHeight) {
    constexpr std::uint8_t Inside = 0xD8;
    constexpr std::uint8_t Frame = 0x90;
    Thumbnail thumbnail;
    // A box of zero or less still gives a one-pixel picture.
    thumbnail.width = std::max(boxWidth, 1);
    thumbnail.height = std::max(boxHeight, 1);
    thumbnail.pixels.assign(std::size_t(thumbnail.width) * std::size_t(thumbnail.height) * 3, Inside);
    for (int y = 0; y < thumbnail.height; ++y)
        for (int x = 0; x < thumbnail.width; ++x)
            if (x == 0 || y == 0 || x == thumbnail.width - 1 || y == thumbnail.height - 1)
                std::fill_n(thumbnail.pixels.begin() + (std::ptrdiff_t(y) * thumbnail.width + x) * 3, 3, Frame);
    thumbnail.source = Thumbnail::Source::Placeholder;
    return thumbnail;
}

Thumbnail makeThumbnail(const std::string& thumbnailPath, const std::string& photoPath, int boxWidth,
                        int boxHeight) {
    const struct {
        const std::string& path;
        Thumbnail::Source source;
    } tries[] = {{thumbnailPath, Thumbnail::Source::GameThumbnail}, {photoPath, Thumbnail::Source::Photo}};
    for (const auto& attempt : tries) {
        PreviewImage image;
        Thumbnail thumbnail;
        // Each try starts from a fresh image and thumbnail, so a failed one leaves nothing behind;
        // an empty path is skipped without loading.
        if (!attempt.path.empty() && image.load(attempt.path) &&
            scaleIntoThumbnail(image, boxWidth, boxHeight, thumbnail)) {
            thumbnail.source = attempt.source;
            return thumbnail;
        }
    }
    return placeholderThumbnail(boxWidth, boxHeight);
}

Thumbnail thumbnailOfPhoto(const std::string& photoPath, int boxWidth, int boxHeight) {
    constexpr std::string_view Extension = ".jpg";
    // The ending is matched case-sensitively; a path without ".jpg" gets "_thumb.jpg" appended to
    // the whole path.
    std::string base = photoPath.ends_with(Extension) ? photoPath.substr(0, photoPath.size() - Extension.size())
                                                      : photoPath;
    return makeThumbnail(base + "_thumb.jpg", photoPath, boxWidth, boxHeight);
}
