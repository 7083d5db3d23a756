#pragma once
#include <windows.h>

#include <string>

#include "platform/UserFeedback.h"

// How the core reaches the player in the Windows program: message boxes and the "Program Error"
// prompt owned by the main window, the status bar's message pane, the form's progress bar and the
// wait cursor.
class ViewFeedback : public UserFeedback {
public:
    void attach(HWND progressBar) { progress = progressBar; }

    int messageBox(const std::string& title, const std::string& text, unsigned style) override;
    PromptAnswer errorPrompt(const std::string& details) override;
    void setStatusText(const std::string& text) override;
    void setProgressRange(int low, int high) override;
    void setProgressPosition(int position) override;
    void setProgressStep(int step) override;
    void stepProgress() override;
    void beginWaitCursor() override;
    void endWaitCursor() override;

private:
    HWND progress = nullptr;
};
