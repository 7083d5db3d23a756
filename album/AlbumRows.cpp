/*
 * Implements AlbumRows' changes: each edits the row vector first and then, when an observer is
 * set, reports the change. Single-row edits report by index, while sorting and clearing run inside
 * a BulkChange and finish with rowsReset.
 */
#include "album/AlbumRows.h"

#include <algorithm>
#include <utility>

void AlbumRows::insert(int index, std::string text, int image, std::unique_ptr<PhotoEntry> entry) {
    AlbumRow row;
    row.text = std::move(text);
    row.image = image;
    row.entry = std::move(entry);
    insert(index, std::move(row));
}

void AlbumRows::insert(int index, AlbumRow row) {
    // Out-of-range indexes are clamped instead of rejected: with 3 rows, -5 inserts at 0 and 99
    // appends at 3.
    index = std::clamp(index, 0, count());
    rows.insert(rows.begin() + index, std::move(row));
    if (observer)
        observer->rowInserted(index);
}

void AlbumRows::append(std::string text, int image, std::unique_ptr<PhotoEntry> entry) {
    insert(count(), std::move(text), image, std::move(entry));
}

int AlbumRows::indexOf(std::uint64_t photoId) const {
    // A linear scan that returns the first match; every row must hold an entry, since each one is
    // dereferenced.
    for (int index = 0; index < count(); ++index)
        if (rows[std::size_t(index)].entry->id() == photoId)
            return index;
    return -1;
}

void AlbumRows::remove(int index) { take(index); }

AlbumRow AlbumRows::take(int index) {
    // at() throws std::out_of_range on a bad index before anything is erased or reported.
    AlbumRow taken = std::move(rows.at(std::size_t(index)));
    rows.erase(rows.begin() + index);
    if (observer)
        observer->rowRemoved(index);
    return taken;
}

void AlbumRows::swapRows(int i, int j) {
    // Whole rows change places, so folder and caption file travel with text, image and entry.
    std::swap(rows.at(std::size_t(i)), rows.at(std::size_t(j)));
    if (observer) {
        observer->rowChanged(i);
        observer->rowChanged(j);
    }
}

void AlbumRows::setText(int index, std::string text) {
    rows.at(std::size_t(index)).text = std::move(text);
    if (observer)
        observer->rowChanged(index);
}

void AlbumRows::setPlace(int index, const PhotoPlace& place) {
    AlbumRow& changed = rows.at(std::size_t(index));
    changed.folder = place.folder;
    changed.entry->setBaseName(place.baseName);
    // The text is derived again from the new base name; the row's caption file is left as it was.
    changed.text = photoNumberOf(place.baseName);
    if (observer)
        observer->rowChanged(index);
}

void AlbumRows::setImage(int index, int image) {
    rows.at(std::size_t(index)).image = image;
    if (observer)
        observer->rowChanged(index);
}

void AlbumRows::sortByBaseName() {
    BulkChange bulk(*this);
    // std::string compares char_traits<char>, which orders bytes as unsigned characters.
    std::stable_sort(rows.begin(), rows.end(), [](const AlbumRow& a, const AlbumRow& b) {
        // stable_sort keeps rows with equal base names in their previous relative order.
        return a.entry->baseName() < b.entry->baseName();
    });
    if (observer)
        observer->rowsReset();
}

void AlbumRows::clear() {
    BulkChange bulk(*this);
    rows.clear();
    // After clear, filesAsLoaded() holds nothing until loading sets it again.
    loadedFiles.reset();
    if (observer)
        observer->rowsReset();
}
