#pragma once
#include <cstdint>
#include <string>

// One photo of the open album: its caption (lines joined by CR LF, no line break after the last)
// and its base name (the JPEG's file name without folder and without ".jpg").
class PhotoEntry {
public:
    PhotoEntry(std::string baseName, std::string caption)
        : captionText(std::move(caption)), name(std::move(baseName)) {}
    virtual ~PhotoEntry() = default;

    std::string caption() const { return captionText; }
    std::string baseName() const { return name; }
    void setCaption(std::string text) { captionText = std::move(text); }
    void setBaseName(std::string baseName) { name = std::move(baseName); }

    // Tells this photo from every other one the program has held in this run, even from one that
    // later takes the memory this one had: a window that shows a photo remembers it by this. A
    // renumbering keeps it.
    std::uint64_t id() const { return identity; }

private:
    std::string captionText;
    std::string name;
    std::uint64_t identity = newPhotoId();

    static std::uint64_t newPhotoId();
};

// The photo number a row shows: the text after the last underscore of the base name, or the whole
// name when it has none.
std::string photoNumberOf(const std::string& baseName);

// A photo number as this program writes it: decimal, padded with zeros to four digits, never cut.
std::string photoNumberText(long long number);
