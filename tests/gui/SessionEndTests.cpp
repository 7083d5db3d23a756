#include <chrono>
#include <future>

#include "PressButton.h"
#include "ProgramFixture.h"
#include "res/resource.h"

using namespace std::chrono_literals;

namespace {
const char DiscardText[] =
    "You have made changes to the current album,\nbut have not applied them. Are you sure you\n"
    "want to discard these changes?";

// Windows' question before it logs off, sent from a thread of its own as the system sends it: the
// program may hold its answer while it asks the player. The answer: TRUE, FALSE, or -1 when none
// came in time.
std::future<int> askToEndSession(HWND frame) {
    return std::async(std::launch::async, [frame] {
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutA(frame, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 30000, &answer))
            return -1;
        return answer ? TRUE : FALSE;
    });
}

// Windows telling the program whether the session ends after all.
bool tellSessionEnds(HWND frame, bool ending) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(frame, WM_ENDSESSION, ending ? TRUE : FALSE, ENDSESSION_LOGOFF, SMTO_NORMAL, 30000,
                               &ignored) != 0;
}
}  // namespace

class SessionEndTest : public ProgramTest {
protected:
    // The sample game's Zarez album open, with a caption typed into.
    void openAlbumAndTypeACaption() {
        ASSERT_TRUE(openAlbumWithShortcut("01", "Zarez", "31"));
        typeIntoCaption();
    }

    // After the session ended: the program shut down as a close does, with every setting stored
    // (only "Show Open" was there before) and the closing log line written.
    void expectNormalShutdown() {
        EXPECT_EQ(program.waitForExit(10s), 0);
        EXPECT_EQ(settingCount(), 5u);
        for (const char* name : {"Delete Only", "Enable HTML", "Enable Logging", "Show Open", "Show Thumbnails"})
            EXPECT_TRUE(storedSetting(name)) << name;
        EXPECT_TRUE(startsWith(lastLine(logText()), "LOG: Log file closed at ")) << logText();
    }
};

// Logging off over unapplied changes asks "Discard Changes?" as closing does. No keeps the program
// running and tells Windows not to end the session; Yes lets the session end, and the program then
// shuts down as a close does.
TEST_F(SessionEndTest, EndingTheSessionOverChangesAsksAndNoKeepsItRunning) {
    useSampleGame();
    writeSetting("Show Open", 0);
    ASSERT_TRUE(startProgram());
    openAlbumAndTypeACaption();
    if (HasFatalFailure())
        return;

    struct Answer {
        int button;
        int toWindows;
    } answers[] = {{IDNO, FALSE}, {IDYES, TRUE}};
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.button == IDNO ? "No" : "Yes");
        std::future<int> reply = askToEndSession(mainWindow());
        HWND box = program.waitForWindow("Discard Changes?", 10s);
        ASSERT_TRUE(box) << "the end of the session did not ask";
        EXPECT_EQ(gui::windowText(GetDlgItem(box, gui::MessageBoxTextId)), DiscardText);
        EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr) << "only Yes and No";
        ASSERT_TRUE(gui::pressButton(GetDlgItem(box, answer.button)));
        EXPECT_EQ(reply.get(), answer.toWindows);
        EXPECT_TRUE(program.running());
    }
    ASSERT_TRUE(tellSessionEnds(mainWindow(), true));
    expectNormalShutdown();
}

// Without changes Windows gets its yes at once, with no question. A session end that another
// program stopped leaves this one running; the one that comes through shuts it down.
TEST_F(SessionEndTest, EndingTheSessionWithoutChangesShutsDownWithoutAsking) {
    useSampleGame();
    writeSetting("Show Open", 0);
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(openAlbumWithShortcut("01", "Zarez", "31"));

    EXPECT_EQ(askToEndSession(mainWindow()).get(), TRUE);
    EXPECT_EQ(program.windowTitled("Discard Changes?"), nullptr);
    ASSERT_TRUE(tellSessionEnds(mainWindow(), false));
    gui::pause(500ms);
    EXPECT_TRUE(program.running());
    EXPECT_EQ(settingCount(), 1u) << "the settings are stored only at shutdown";

    EXPECT_EQ(askToEndSession(mainWindow()).get(), TRUE);
    ASSERT_TRUE(tellSessionEnds(mainWindow(), true));
    expectNormalShutdown();
}

// While a dialog is open, the command that opened it is halfway through (an update may wait at a
// prompt): the session is not let end, and the window is not closed under the dialog. Once the
// dialog is closed the program goes on and closes normally.
TEST_F(SessionEndTest, ADialogThatIsOpenKeepsTheSessionFromEnding) {
    useSampleGame();
    writeSetting("Show Open", 0);
    ASSERT_TRUE(startProgram());
    gui::pressKey(mainWindow(), 'O', {VK_CONTROL});
    HWND openDialog = program.waitForWindow("Open Photo Album", 5s);
    ASSERT_TRUE(openDialog);

    EXPECT_EQ(askToEndSession(mainWindow()).get(), FALSE);
    ASSERT_TRUE(tellSessionEnds(mainWindow(), true));
    gui::pause(500ms);
    EXPECT_TRUE(program.running());
    EXPECT_TRUE(IsWindowVisible(openDialog));
    EXPECT_EQ(program.windowTitled("Discard Changes?"), nullptr);

    ASSERT_TRUE(gui::pressButton(GetDlgItem(openDialog, IDCANCEL)));
    exitThroughMenu();
    expectNormalShutdown();
}
