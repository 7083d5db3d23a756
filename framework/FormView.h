#pragma once
#include <windows.h>

#include "framework/DialogWindow.h"

namespace fw {

// The single view of the main window: a child window built from a dialog template, with the
// template's controls, placed by the frame between its toolbar and status bar.
class CFormView : public CDialogWindow {
public:
    explicit CFormView(int templateId) : CDialogWindow(templateId) {}

    // Runs onPreCreate, then creates the form's window inside parent. False when it can't.
    bool create(HWND parent, int id);

    // Size of the form as its template gives it, in pixels.
    SIZE formSize() const { return templateSize; }

    // Called once, when the frame first shows the view.
    virtual void onInitialUpdate() {}
    // Menu, toolbar and accelerator commands routed by the frame. True when handled.
    virtual bool onCommand(int /*id*/) { return false; }
    // Whether the frame's commands are held back for now: the view is in the middle of something
    // the user does with the mouse, and a command would pull the ground from under it.
    virtual bool commandsHeld() const { return false; }
    // Keyboard messages the view wants before the controls see them. True when used.
    virtual bool preTranslateKey(const MSG& /*message*/) { return false; }

    // The view's keys first, then keyboard navigation among the form's controls (Tab, arrows,
    // mnemonics).
    bool preTranslateMessage(MSG& message);
    // Remembers the focused control while the main window is inactive, and gives it back.
    void saveFocus();
    void restoreFocus();

protected:
    // Before the window exists.
    virtual void onPreCreate() {}
    // The form scrolls when the frame can't show it whole (a large display scaling on a small
    // screen): its size, its scroll bars and the mouse wheel. Views that handle messages of their
    // own hand the rest on here.
    INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void updateScrollBars();
    void scrollBy(int bar, int code, int wheelDelta);
    void scrollTo(POINT position);

    SIZE templateSize{};
    HWND focusedControl = nullptr;
    // How far the form is scrolled: the form's point shown at the top left of the view.
    POINT scrolled{};
};

}  // namespace fw
