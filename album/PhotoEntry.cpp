/*
 * Takes a row's photo number from a base name, writes a photo number as at least four digits, and
 * hands each PhotoEntry its id.
 */
#include "album/PhotoEntry.h"

#include <atomic>

std::string photoNumberOf(const std::string& baseName) {
    auto underscore = baseName.find_last_of('_');
    return underscore == std::string::npos ? baseName : baseName.substr(underscore + 1);
}

std::string photoNumberText(long long number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

// Starts at 1: 0 stands for no photo.
std::uint64_t PhotoEntry::newPhotoId() {
    static std::atomic<std::uint64_t> lastId{0};
    return ++lastId;
}
