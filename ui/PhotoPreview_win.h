#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "album/PhotoEntry.h"
#include "ui/PreviewImage.h"

// The main form's preview of the selected photo (hidden frame 1022, label 1028 above it): the photo
// decoded once and repainted from memory, scaled down to fit, with its file name above. The
// preview remembers which photo it shows by the photo's id, so that a photo that takes the memory
// of one that went is never mistaken for it.
class CPhotoPreview {
public:
    void attach(HWND form, int frameId, int labelId);

    // Decodes the photo's image at path and shows it with its file name. False when it can't be
    // shown: the preview is blank then, and the name stays.
    bool show(const PhotoEntry& photo, const std::string& path);
    // Nothing shown, no name.
    void clear();
    bool shows(const PhotoEntry& photo) const { return shownPhoto == photo.id(); }
    // Whether the photo shown last could not be decoded.
    bool failed() const { return previewFailed != 0; }

    // The form's WM_PAINT.
    void paint(HDC formDc) const;

private:
    void showLabel(const std::string& text);
    void repaint();

    HWND frame = nullptr;
    HWND label = nullptr;
    PreviewImage previewImage;
    std::uint64_t shownPhoto = 0;
    int previewFailed = 0;
};
