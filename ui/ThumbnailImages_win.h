#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>

#include "framework/ImageList.h"
#include "ui/ThumbnailCache.h"

// The thumbnails of a list control: an image list of thumbnail-sized images, each made when a row
// first needs it and kept (ThumbnailCache), and the mark of a photo flagged for deletion, a red
// cross over the whole thumbnail, as overlay image 1.
class CThumbnailImages {
public:
    // The thumbnails' box at 100 % display scaling; larger scalings make it larger.
    static constexpr int BoxWidth = 64;
    static constexpr int BoxHeight = 48;
    // The overlay that marks a flagged photo (INDEXTOOVERLAYMASK).
    static constexpr int FlagOverlay = 1;

    CThumbnailImages();

    // The image list; made the first time it is asked for.
    HIMAGELIST get();
    int boxWidth() const { return width; }
    int boxHeight() const { return height; }

    // The image of the thumbnail with this key; make runs when there is none yet.
    int imageOf(std::uint64_t key, const std::function<Thumbnail()>& make) { return cache.imageOf(key, make); }
    // Forgets every thumbnail (another album, another neighborhood); the counts go on.
    void clear();
    const ThumbnailCounts& counts() const { return cache.counts(); }
    void resetCounts() { cache.resetCounts(); }

private:
    bool create();
    int store(const Thumbnail& thumbnail);
    void addFlagMark();

    int width;
    int height;
    fw::ImageList images;
    ThumbnailCache cache;
};
