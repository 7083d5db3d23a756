/*
 * Passes the core's feedback to Windows. Message boxes are owned by the main frame's window, and
 * the error prompt is a modal dialog. Status text goes to the frame, and progress messages go to
 * the bar handle given to attach.
 */
#include "app/ViewFeedback_win.h"

#include <commctrl.h>

#include "app/MainFrame_win.h"
#include "diag/ErrorPromptDialog_win.h"
#include "framework/WaitCursor.h"

int ViewFeedback::messageBox(const std::string& title, const std::string& text, unsigned style) {
    return MessageBoxA(mainFrame().handle(), text.c_str(), title.c_str(), style);
}

// The prompt has no parent, so the main window owns it. A prompt that can't be shown stops the
// pass, as No does.
PromptAnswer ViewFeedback::errorPrompt(const std::string& details) {
    ErrorPromptDialog dialog(nullptr);
    dialog.details = details;
    INT_PTR answer = dialog.doModal();
    // Both Yes and Yes to All end the dialog with IDOK, so the flag is what tells them apart.
    if (answer == IDOK)
        return dialog.yesToAll ? PromptAnswer::YesToAll : PromptAnswer::Yes;
    // IDCANCEL and the -1 of a dialog that failed to open both land here, and only the No to All
    // flag turns them into NoToAll.
    return dialog.noToAll ? PromptAnswer::NoToAll : PromptAnswer::No;
}

void ViewFeedback::setStatusText(const std::string& text) { mainFrame().setStatusText(text); }

void ViewFeedback::setProgressRange(int low, int high) {
    // PBM_SETRANGE packs each bound into a 16-bit word, so only 0 to 65535 fit: a high of 70000
    // arrives as 4464.
    SendMessageA(progress, PBM_SETRANGE, 0, MAKELPARAM(WORD(low), WORD(high)));
}

void ViewFeedback::setProgressPosition(int position) { SendMessageA(progress, PBM_SETPOS, WPARAM(position), 0); }

void ViewFeedback::setProgressStep(int step) { SendMessageA(progress, PBM_SETSTEP, WPARAM(step), 0); }

void ViewFeedback::stepProgress() { SendMessageA(progress, PBM_STEPIT, 0, 0); }

void ViewFeedback::beginWaitCursor() { fw::beginWaitCursor(); }

void ViewFeedback::endWaitCursor() { fw::endWaitCursor(); }
