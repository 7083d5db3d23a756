#include "ui/Thumbnail.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/TempFolder.h"
#include "ui/PreviewImage.h"
#include "ui/ThumbnailCache.h"

namespace {

// A decoded picture made by hand: width by height pixels of three bytes (blue, green, red), each row
// padded to four bytes as the decoder pads it.
void fillImage(PreviewImage& image, int width, int height, const std::vector<std::uint8_t>& bgr) {
    std::memset(&image.properties, 0, sizeof image.properties);
    image.properties.bitmapWidth = std::uint32_t(width);
    image.properties.bitmapHeight = height;
    image.properties.bitmapChannels = 3;
    std::size_t rowBytes = std::size_t(width) * 3;
    image.properties.bitmapRowPadding = std::uint32_t((4 - rowBytes % 4) % 4);
    image.pixels = std::make_unique<std::uint8_t[]>(image.rowBytes() * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(image.pixels.get() + std::size_t(y) * image.rowBytes(), bgr.data() + std::size_t(y) * rowBytes,
                    rowBytes);
}

std::vector<std::uint8_t> pixelOf(const Thumbnail& thumbnail, int x, int y) {
    auto at = thumbnail.pixels.begin() + (std::ptrdiff_t(y) * thumbnail.width + x) * 3;
    return {at, at + 3};
}

}  // namespace

TEST(Thumbnail, APictureFitsTheBoxWithItsAspectKept) {
    struct Case {
        int width, height, boxWidth, boxHeight;
        PictureSize expected;
    } cases[] = {
        {400, 300, 64, 48, {64, 48}},  // the game's 4:3 photos fill the box
        {128, 96, 64, 48, {64, 48}},   // its thumbnails too
        {300, 400, 64, 48, {36, 48}},  // upright: as tall as the box
        {1000, 10, 64, 48, {64, 1}},   // a sliver keeps one row
        {1, 1, 64, 48, {48, 48}},      // a tiny picture grows to the box
        {96, 72, 96, 72, {96, 72}},    // at 150 % display scaling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PictureSize size = fitIntoBox(c.width, c.height, c.boxWidth, c.boxHeight);
        EXPECT_EQ(size.width, c.expected.width);
        EXPECT_EQ(size.height, c.expected.height);
    }
}

// Shrinking averages the pixels each thumbnail pixel covers; growing repeats the nearest one. Rows
// padded to four bytes are read without skew.
TEST(Thumbnail, EachPixelIsTheAverageOfThePixelsItCovers) {
    PreviewImage image;
    // 6 by 2: three 2-by-2 blocks, of which the middle one is half black, half white.
    std::vector<std::uint8_t> bgr;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) {
            std::uint8_t value = x < 2 ? 10 : x < 4 ? (y == 0 ? 0 : 255) : 200;
            bgr.insert(bgr.end(), {value, std::uint8_t(value / 2), 7});
        }
    fillImage(image, 6, 2, bgr);
    Thumbnail thumbnail;
    ASSERT_TRUE(scaleIntoThumbnail(image, 3, 3, thumbnail));
    ASSERT_EQ(thumbnail.width, 3);
    ASSERT_EQ(thumbnail.height, 1);
    EXPECT_EQ(pixelOf(thumbnail, 0, 0), (std::vector<std::uint8_t>{10, 5, 7}));
    EXPECT_EQ(pixelOf(thumbnail, 1, 0), (std::vector<std::uint8_t>{128, 64, 7}));
    EXPECT_EQ(pixelOf(thumbnail, 2, 0), (std::vector<std::uint8_t>{200, 100, 7}));

    PreviewImage dot;
    fillImage(dot, 1, 1, {1, 2, 3});
    ASSERT_TRUE(scaleIntoThumbnail(dot, 64, 48, thumbnail));
    EXPECT_EQ(thumbnail.width, 48);
    EXPECT_EQ(pixelOf(thumbnail, 47, 47), (std::vector<std::uint8_t>{1, 2, 3}));

    EXPECT_FALSE(scaleIntoThumbnail(PreviewImage(), 64, 48, thumbnail)) << "an empty image made a thumbnail";
}

// The game's thumbnail when it can be decoded, else the photo, else the placeholder, always within the
// box. The sample's thumbnails are the photos made small, so both ways give nearly the same picture.
TEST(Thumbnail, TheGamesThumbnailThenThePhotoThenAPlaceholder) {
    TempFolder folder;
    const std::string album = VELMORA_SOURCE_DIR "/sample/game/UserData/PhotoAlbum/";
    const std::string thumb = album + "Smith_2_0000_thumb.jpg";
    const std::string photo = album + "Smith_2_0000.jpg";
    const std::string broken = folder.file("broken.jpg");
    writeFile(broken, "not a photo");
    const std::string missing = folder.file("missing.jpg");
    struct Case {
        const char* name;
        std::string thumbnailPath, photoPath;
        Thumbnail::Source expected;
    } cases[] = {
        {"both there", thumb, photo, Thumbnail::Source::GameThumbnail},
        {"no thumbnail", missing, photo, Thumbnail::Source::Photo},
        {"a thumbnail that is no JPEG", broken, photo, Thumbnail::Source::Photo},
        {"nothing that decodes", broken, missing, Thumbnail::Source::Placeholder},
    };
    std::vector<Thumbnail> made;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Thumbnail thumbnail = makeThumbnail(c.thumbnailPath, c.photoPath, 64, 48);
        EXPECT_EQ(thumbnail.source, c.expected);
        EXPECT_EQ(thumbnail.width, 64);
        EXPECT_EQ(thumbnail.height, 48);
        EXPECT_EQ(thumbnail.pixels.size(), 64u * 48u * 3u);
        made.push_back(thumbnail);
    }
    long difference = 0;
    for (std::size_t i = 0; i < made[0].pixels.size(); ++i)
        difference += std::abs(int(made[0].pixels[i]) - int(made[1].pixels[i]));
    EXPECT_LT(double(difference) / double(made[0].pixels.size()), 12.0)
        << "the thumbnail made from the photo shows another picture";
    EXPECT_EQ(made[3].pixels, placeholderThumbnail(64, 48).pixels);
    EXPECT_EQ(thumbnailOfPhoto(photo, 64, 48).pixels, made[0].pixels) << "the game's thumbnail beside the photo";
}

// A thumbnail is made once for its key, however often it is asked for; another album starts afresh.
TEST(ThumbnailCache, EachPhotoIsMadeOnceAndCounted) {
    std::vector<Thumbnail::Source> stored;
    ThumbnailCache cache([&](const Thumbnail& thumbnail) {
        stored.push_back(thumbnail.source);
        return int(stored.size()) - 1;
    });
    auto made = [](Thumbnail::Source source) {
        return [source] {
            Thumbnail thumbnail = placeholderThumbnail(4, 3);
            thumbnail.source = source;
            return thumbnail;
        };
    };
    EXPECT_EQ(cache.imageOf(7, made(Thumbnail::Source::GameThumbnail)), 0);
    EXPECT_EQ(cache.imageOf(9, made(Thumbnail::Source::Photo)), 1);
    EXPECT_EQ(cache.imageOf(7, made(Thumbnail::Source::Photo)), 0);
    EXPECT_EQ(cache.imageOf(11, made(Thumbnail::Source::Placeholder)), 2);
    EXPECT_EQ(cache.counts().made, 3);
    EXPECT_EQ(cache.counts().fromPhoto, 1);
    EXPECT_EQ(cache.counts().placeholders, 1);
    cache.clear();
    EXPECT_FALSE(cache.has(7));
    EXPECT_EQ(cache.imageOf(7, made(Thumbnail::Source::GameThumbnail)), 3);
    EXPECT_EQ(cache.counts().made, 4);
}
