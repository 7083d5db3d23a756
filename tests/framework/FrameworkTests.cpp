/*
 * Tests three framework pieces: isIdleMessage deciding which messages start a new idle pass,
 * promptPart splitting a command prompt at its line break, and the message guard that catches a
 * window handler's exception and passes its text to the fatal error handler. The first two are
 * table-driven, and each case runs under SCOPED_TRACE so a failure names it.
 */
#include "framework/App.h"
#include "framework/FrameWnd.h"
#include "framework/MessageGuard.h"
#include "framework/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(IdleMessages, OnlyRealActivityStartsANewIdlePass) {
    struct Case {
        UINT message;
        const char* name;
        bool startsIdle;
    };
    const Case cases[] = {
        {WM_MOUSEMOVE, "mouse move", false}, {WM_NCMOUSEMOVE, "mouse move over the frame", false},
        {WM_PAINT, "paint", false},          {0x0118, "caret blink timer", false},
        {WM_KEYDOWN, "key", true},           {WM_LBUTTONDOWN, "click", true},
        {WM_COMMAND, "command", true},       {WM_TIMER, "program timer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rest of the MSG is zeroed, so only the message code differs between cases.
        MSG message{};
        message.message = c.message;
        EXPECT_EQ(fw::isIdleMessage(message), c.startsIdle);
    }
}

TEST(CommandPrompts, StatusTextComesBeforeTheLineBreakAndTheToolTipAfterIt) {
    struct Case {
        const char* prompt;
        const char* status;
        const char* tip;
    };
    const Case cases[] = {
        {"Open a family photo album.\nOpen Album... (Ctrl+O)", "Open a family photo album.", "Open Album... (Ctrl+O)"},
        {"Display the index to the program's documentation.", "Display the index to the program's documentation.",
         ""},
        {"", "", ""},
        {"\nTip only", "", "Tip only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        // Part 0 is the text before the line break and part 1 the text after it; with no break the
        // tip is empty, and with a leading break the status is empty.
        EXPECT_EQ(fw::promptPart(c.prompt, 0), c.status);
        EXPECT_EQ(fw::promptPart(c.prompt, 1), c.tip);
    }
}

namespace {
// recordFatalError keeps the text here so the test can read back what the handler was given.
std::string fatalErrorSeen;
void recordFatalError(const char* what) { fatalErrorSeen = what; }

// A window whose handler runs into a fault of the program.
class FaultyFrame : public fw::CFrameWnd {
protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_APP)
            throw std::out_of_range("row 9 of 8");
        // Every other message goes to the base class, so the frame is created and destroyed as
        // usual.
        return fw::CFrameWnd::handleMessage(message, wParam, lParam);
    }
};
}  // namespace

// An exception never unwinds through the system's code that called a window procedure: it stops
// there, and the program's fatal error handler hears what it was.
TEST(MessageGuard, AnExceptionStopsAtTheWindowProcedureAndIsReported) {
    fw::setFatalErrorHandler(recordFatalError);
    {
        FaultyFrame frame;
        ASSERT_TRUE(frame.create(1, nullptr));
        EXPECT_EQ(SendMessageA(frame.handle(), WM_APP, 0, 0), 0);
        EXPECT_EQ(fatalErrorSeen, "row 9 of 8");
        DestroyWindow(frame.handle());
    }
    // Cleared so that no later test reports into fatalErrorSeen.
    fw::setFatalErrorHandler(nullptr);
    // Closing the frame ends the message loop; this test has none.
    MSG quit{};
    // Removes the quit message left behind by destroying the frame, so it cannot reach later
    // tests.
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}
