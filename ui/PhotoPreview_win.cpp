/*
 * Keeps one decoded photo for the form's preview frame and its label: show decodes it and records
 * its id, clear empties both, and either one has the form repaint the frame, which paint draws
 * from the kept image.
 */
#include "ui/PhotoPreview_win.h"

#include "framework/WaitCursor.h"
#include "ui/PreviewPainter_win.h"

void CPhotoPreview::attach(HWND form, int frameId, int labelId) {
    frame = GetDlgItem(form, frameId);
    label = GetDlgItem(form, labelId);
}

// A photo the painter can't show (pixels of an unusual depth) counts as one that can't be decoded.
bool CPhotoPreview::show(const PhotoEntry& photo, const std::string& path) {
    fw::CWaitCursor wait;
    shownPhoto = photo.id();
    // Set before decoding, so a photo that fails still shows its name.
    showLabel("Current Preview Image: " + photo.baseName() + ".jpg");
    previewFailed = 0;
    if (!previewImage.load(path) || !isPaintablePreview(previewImage)) {
        previewImage.clear();
        previewFailed = 1;
    }
    repaint();
    return !failed();
}

void CPhotoPreview::clear() {
    shownPhoto = 0;
    previewFailed = 0;
    showLabel("");
    previewImage.clear();
    repaint();
}

void CPhotoPreview::paint(HDC formDc) const {
    if (frame)
        paintPreviewInFrame(formDc, frame, previewImage);
}

void CPhotoPreview::showLabel(const std::string& text) {
    if (label)
        SetWindowTextA(label, text.c_str());
}

void CPhotoPreview::repaint() {
    if (!frame)
        return;
    invalidatePreviewFrame(frame);
    // UpdateWindow makes the form paint the invalidated frame at once.
    UpdateWindow(GetParent(frame));
}
