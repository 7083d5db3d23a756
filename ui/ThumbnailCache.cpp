/*
 * Looks the key up first; on a miss it runs make, counts the result by source (a game thumbnail
 * counts only as made), hands it to the store and keeps the store's answer under the key.
 */
#include "ui/ThumbnailCache.h"

int ThumbnailCache::imageOf(std::uint64_t key, const std::function<Thumbnail()>& make) {
    if (auto found = images.find(key); found != images.end())
        return found->second;
    Thumbnail thumbnail = make();
    ++madeSoFar.made;
    if (thumbnail.source == Thumbnail::Source::Photo)
        ++madeSoFar.fromPhoto;
    else if (thumbnail.source == Thumbnail::Source::Placeholder)
        ++madeSoFar.placeholders;
    int image = storeThumbnail(thumbnail);
    images.emplace(key, image);
    return image;
}
