#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "ui/Thumbnail.h"

// How many thumbnails a cache has made, and from what.
struct ThumbnailCounts {
    int made = 0;
    int fromPhoto = 0;     // the game had no thumbnail that could be decoded
    int placeholders = 0;  // neither could be decoded
};

// The thumbnails a list shows, made when a row first needs one and kept: a photo is known by a key
// that stays with it (its id in the album), so moving rows or renumbering the photos never makes one
// again. Each thumbnail is handed to a store (the list's image list) once; the cache keeps what the
// store gave back for it.
class ThumbnailCache {
public:
    using Store = std::function<int(const Thumbnail& thumbnail)>;

    explicit ThumbnailCache(Store store) : storeThumbnail(std::move(store)) {}

    // What the store gave back for the thumbnail of key; make runs when there is none yet.
    int imageOf(std::uint64_t key, const std::function<Thumbnail()>& make);
    bool has(std::uint64_t key) const { return images.count(key) != 0; }
    // Forgets every thumbnail (another album is opened); the counts go on.
    void clear() { images.clear(); }

    const ThumbnailCounts& counts() const { return madeSoFar; }
    void resetCounts() { madeSoFar = {}; }

private:
    Store storeThumbnail;
    std::unordered_map<std::uint64_t, int> images;
    ThumbnailCounts madeSoFar;
};
