#pragma once
#include <string>

#include "platform/UserFeedback.h"

// A UserFeedback for benchmarks: answers at once and records nothing, so that it adds no time of its
// own to the figures. Ok boxes answer IdOk, Yes/No boxes yesNoAnswer, error prompts promptAnswer.
class SilentFeedback : public UserFeedback {
public:
    int yesNoAnswer = msgbox::IdYes;
    PromptAnswer promptAnswer = PromptAnswer::No;

    int messageBox(const std::string&, const std::string&, unsigned style) override {
        return (style & 0xF) == msgbox::YesNo ? yesNoAnswer : msgbox::IdOk;
    }
    PromptAnswer errorPrompt(const std::string&) override { return promptAnswer; }
    void setStatusText(const std::string&) override {}
    void setProgressRange(int, int) override {}
    void setProgressPosition(int) override {}
    void setProgressStep(int) override {}
    void stepProgress() override {}
    void beginWaitCursor() override {}
    void endWaitCursor() override {}
};
