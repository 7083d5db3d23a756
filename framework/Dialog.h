#pragma once
#include <windows.h>

#include "framework/DialogWindow.h"

namespace fw {

// A modal dialog on a dialog template of the program. It runs its own modal loop, in which the
// application's idle work goes on (the main window's toolbar and status bar follow what happens
// while the dialog is open) and the dialog gets idle passes of its own (onIdleUpdate) to enable
// its buttons.
class CDialog : public CDialogWindow {
public:
    explicit CDialog(int templateId) : CDialogWindow(templateId) {}

    // Runs the dialog over owner (the main window when none is given). Returns the value given to
    // endDialog (IDOK, IDCANCEL, ...), or -1 when the dialog could not be created.
    INT_PTR runModal(HWND owner = nullptr);
    void endDialog(INT_PTR value);

protected:
    // Copies the members into the controls. Returns true to let the system set the focus.
    bool onInitDialog() override;
    // OK: copies the controls into the members and ends the dialog with IDOK.
    void onOk() override;
    void onCancel() override { endDialog(IDCANCEL); }
    // Called whenever the modal loop has emptied its queue.
    virtual void onIdleUpdate() {}
    // A message of the dialog's thread before the dialog's keyboard navigation sees it (Return is
    // the default button's there). True when the dialog used it.
    virtual bool preTranslateMessage(const MSG& /*message*/) { return false; }

private:
    void runModalLoop();
    // Dialogs open centred over their owner.
    void centerOver(HWND owner);

    bool ended = false;
    INT_PTR modalResult = IDCANCEL;
};

}  // namespace fw
