#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "MouseDragDriver.h"
#include "PressButton.h"
#include "ProgramFixture.h"
#include "RegistryValues.h"
#include "SavedRegistryKey.h"
#include "res/resource.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const COLORREF LinkColour = RGB(0, 0, 255);
const COLORREF HoverColour = RGB(255, 0, 0);

const char WineBrowserKey[] = "Software\\Wine\\WineBrowser";
// The web site link's protocol class, through which the shell opens it.
const char SiteProtocolCommandKey[] = "https\\shell\\open\\command";
const char WineBrowserCommand[] = "\"C:\\windows\\system32\\winebrowser.exe\" \"%1\"";

// The cursor the program in the foreground shows. A cursor handle of another process can't be
// looked into, but it can be compared.
HCURSOR foregroundCursor() {
    CURSORINFO info{};
    info.cbSize = sizeof info;
    return GetCursorInfo(&info) ? info.hCursor : nullptr;
}

// A window of another program (this test's) that comes to the front beside the About box.
class OtherProgramWindow {
public:
    OtherProgramWindow() {
        window = CreateWindowExA(WS_EX_TOOLWINDOW, "Static", "another program", WS_POPUP | WS_VISIBLE | WS_BORDER, 0,
                                 0, 120, 40, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(window);
    }
    OtherProgramWindow(const OtherProgramWindow&) = delete;
    OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;
    ~OtherProgramWindow() { DestroyWindow(window); }
    bool inFront() const { return GetForegroundWindow() == window; }
    static void handleMessages() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

private:
    HWND window = nullptr;
};

// The About box's two links. Wine's browser launcher is pointed at a script of the test's own, so
// the test sees what the program asked to open.
class AboutBoxTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeSetting("Show Open", 0);
        unixFolder = "/tmp/velmora-gui-links-" + std::to_string(GetCurrentProcessId());
        windowsFolder = "Z:" + unixFolder;
        for (char& c : windowsFolder)
            if (c == '/')
                c = '\\';
        fs::remove_all(windowsFolder);
        fs::create_directories(windowsFolder);
        std::ofstream script(windowsFolder + "\\record.sh", std::ios::binary);
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << unixFolder << "/opened.txt\n";
        script.close();
        std::string launcher = "/bin/sh " + unixFolder + "/record.sh";
        setRegistryText(HKEY_CURRENT_USER, WineBrowserKey, "Browsers", launcher);
        setRegistryText(HKEY_CURRENT_USER, WineBrowserKey, "Mailers", launcher);
    }
    void TearDown() override {
        closeProgram();
        std::error_code ignored;
        fs::remove_all(windowsFolder, ignored);
        ProgramTest::TearDown();
    }

    // What the browser launcher was asked to open, one target a line.
    std::vector<std::string> opened() const {
        std::ifstream file(windowsFolder + "\\opened.txt", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    bool waitForOpened(std::size_t count) const {
        return gui::waitFor([&] { return opened().size() >= count; }, 15s);
    }

    // Waits until the window stands still in front, so that points on it stay where they are.
    static bool comesToRest(HWND window) {
        gui::bringToFront(window);
        RECT previous{};
        GetWindowRect(window, &previous);
        return gui::waitFor(
            [&] {
                gui::pause(100ms);
                RECT now{};
                GetWindowRect(window, &now);
                bool still = EqualRect(&now, &previous) != FALSE;
                previous = now;
                return still && GetForegroundWindow() == window;
            },
            3s);
    }
    // Moves the pointer until the link shows the colour. While the pointer rests on a link, the
    // link holds the mouse: the moves go in as input only, and under Wine one can be overtaken by
    // an older position, so a lost move is made again, a pixel further on.
    static bool pointTo(POINT target, HWND link, COLORREF colour) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            gui::moveHeldMouseTo(POINT{target.x + 2 * attempt, target.y});
            if (linkShows(link, colour, 1500ms))
                return true;
        }
        return false;
    }
    // Help, About from the keyboard, and the box once it stands still in front; null when none came.
    HWND openAbout() {
        gui::pressKey(mainWindow(), 'H', {VK_MENU});
        gui::pressKey(mainWindow(), 'A');
        HWND about = program.waitForWindow("About Velmora", 5s);
        return about && comesToRest(about) ? about : nullptr;
    }
    // Whether the link's text is drawn in this colour.
    static bool linkDrawnIn(HWND link, COLORREF colour) {
        RECT area{};
        GetWindowRect(link, &area);
        int count = 0;
        for (COLORREF pixel : gui::screenPixels(area))
            count += pixel == colour;
        return count >= 5;
    }
    static bool linkShows(HWND link, COLORREF colour, std::chrono::milliseconds timeout = 3s) {
        COLORREF other = colour == LinkColour ? HoverColour : LinkColour;
        return gui::waitFor([&] { return linkDrawnIn(link, colour) && !linkDrawnIn(link, other); }, timeout);
    }

    std::string unixFolder;
    std::string windowsFolder;
    SavedRegistryKey wineBrowser{HKEY_CURRENT_USER, WineBrowserKey};
};

}  // namespace

// Each link shows the hand over it and turns red while the pointer rests on it; moving off, or
// another program coming to the front while the pointer is still there, gives it back its blue. A
// click opens its target through the shell, and when the shell can't, through the browser
// registered for ".htm" pages.
TEST_F(AboutBoxTest, LinksShowTheHandHoverInRedAndOpenTheirTargets) {
    ASSERT_TRUE(startProgram());
    HWND about = openAbout();
    ASSERT_TRUE(about) << "Help, About did not open the About box, or it did not come to rest";
    HWND mailLink = GetDlgItem(about, IDC_ABOUT_MAIL_LINK);
    HWND siteLink = GetDlgItem(about, IDC_ABOUT_SITE_LINK);
    HWND label = FindWindowExA(about, nullptr, "Static", "Visit the Website:");
    ASSERT_TRUE(mailLink && siteLink && label);
    // The pointer starts off the links (and away from a tool tip that would cover one).
    auto started = std::chrono::steady_clock::now();
    gui::moveMouseTo(gui::centreOf(label));
    EXPECT_TRUE(linkShows(mailLink, LinkColour));
    EXPECT_TRUE(linkShows(siteLink, LinkColour));
    HCURSOR arrow = foregroundCursor();
    EXPECT_NE(arrow, nullptr);
    const struct Step {
        const char* name;
        HWND to;
        HWND link;  // the link whose colour the step changes
        COLORREF colour;
        bool hand;
    } steps[] = {
        {"onto the web site link", siteLink, siteLink, HoverColour, true},
        {"off the web site link", label, siteLink, LinkColour, false},
        {"onto the mail link", mailLink, mailLink, HoverColour, true},
        {"off the mail link", label, mailLink, LinkColour, false},
    };
    HCURSOR hand = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(pointTo(gui::centreOf(step.to), step.link, step.colour)) << "the colour did not follow";
        // The cursor follows at the next move message, shortly after the colour; a hand on a mouse
        // never keeps it quite still, and on a busy machine that next message is what brings it.
        POINT resting = gui::centreOf(step.to);
        int nudge = 0;
        auto cursorIs = [&](auto wanted) {
            if (wanted(foregroundCursor()))
                return true;
            gui::moveHeldMouseTo(POINT{resting.x + (++nudge % 2), resting.y});
            return false;
        };
        if (!step.hand) {
            EXPECT_TRUE(gui::waitFor([&] { return cursorIs([&](HCURSOR c) { return c == arrow; }); }, 3s))
                << foregroundCursor();
        } else if (!hand) {
            EXPECT_TRUE(gui::waitFor([&] { return cursorIs([&](HCURSOR c) { return c != arrow; }); }, 3s))
                << "the link shows the dialog's arrow";
            hand = foregroundCursor();
        } else {
            EXPECT_TRUE(gui::waitFor([&] { return cursorIs([&](HCURSOR c) { return c == hand; }); }, 3s))
                << "one hand for every link";
        }
    }

    // Another program comes to the front while the pointer rests on the link: the link is no
    // longer lit, and the pointer moving on it doesn't light it behind the other program.
    POINT onSite = gui::centreOf(siteLink);
    ASSERT_TRUE(pointTo(onSite, siteLink, HoverColour));
    {
        OtherProgramWindow other;
        auto shownInBlue = [&] {
            OtherProgramWindow::handleMessages();
            return linkDrawnIn(siteLink, LinkColour) && !linkDrawnIn(siteLink, HoverColour);
        };
        EXPECT_TRUE(gui::waitFor([&] { OtherProgramWindow::handleMessages(); return other.inFront(); }, 3s));
        EXPECT_TRUE(gui::waitFor(shownInBlue, 3s)) << "the link stayed red behind another program";
        gui::moveHeldMouseTo(POINT{onSite.x + 2, onSite.y});
        gui::pause(300ms);
        EXPECT_TRUE(shownInBlue()) << "the link lit up behind another program";
    }
    auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    std::printf("[ timing   ] About box: cursor and hover checks took %.0f ms\n", elapsed.count());

    gui::bringToFront(about);
    gui::clickExactly(gui::centreOf(siteLink));
    ASSERT_TRUE(waitForOpened(1)) << "the web site link opened nothing";
    gui::clickExactly(gui::centreOf(mailLink));
    ASSERT_TRUE(waitForOpened(2)) << "the mail link opened nothing";
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://hollowmere.example/", "mailto:support@hollowmere.example"}));

    {
        // The shell can't open web addresses any more: the link falls back on the browser of the
        // ".htm" page class. A class name of exactly 260 bytes without a NUL is read as those
        // bytes; no key of that name can exist, so the link says it can't open the target.
        SavedRegistryKey protocol(HKEY_CLASSES_ROOT, SiteProtocolCommandKey);
        setRegistryText(HKEY_CLASSES_ROOT, SiteProtocolCommandKey, "", "\"C:\\no such folder\\browser.exe\" \"%1\"");
        SavedRegistryKey htm(HKEY_CLASSES_ROOT, ".htm");
        SavedRegistryKey testPageClass(HKEY_CLASSES_ROOT, "VelmoraTestPage");
        setRegistryText(HKEY_CLASSES_ROOT, "VelmoraTestPage\\shell\\open\\command", "", WineBrowserCommand);
        struct Case {
            std::string pageClass;
            const char* failure;  // the message's text, or null when the target opens
        } cases[] = {
            {"VelmoraTestPage", nullptr},
            {std::string(260, 'P'), "Can't open link:\n\nThe specified file was not found."},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.pageClass.size());
            setRegistryBytes(HKEY_CLASSES_ROOT, ".htm", "", c.pageClass);
            std::size_t before = opened().size();
            gui::bringToFront(about);
            gui::clickExactly(gui::centreOf(siteLink));
            HWND message = nullptr;
            gui::waitFor(
                [&] {
                    // The link's tool tip is a window of its own too; under Wine a message box shows a
                    // moment before it has its title.
                    for (HWND window : program.topLevelWindows())
                        if (window != about && gui::className(window) == "#32770" && !gui::windowText(window).empty())
                            message = window;
                    return message != nullptr || opened().size() > before;
                },
                15s);
            if (c.failure) {
                ASSERT_TRUE(message) << "no message";
                EXPECT_EQ(gui::windowText(GetDlgItem(message, gui::MessageBoxTextId)), c.failure);
                EXPECT_EQ(gui::windowText(message), "Velmora");
                ASSERT_TRUE(gui::pressButton(GetDlgItem(message, IDOK)));
                EXPECT_EQ(opened().size(), before);
            } else {
                EXPECT_EQ(message, nullptr) << gui::windowText(GetDlgItem(message, gui::MessageBoxTextId));
                ASSERT_TRUE(waitForOpened(before + 1)) << "the fallback opened nothing";
                EXPECT_EQ(opened().back(), "https://hollowmere.example/");
            }
        }
    }

    ASSERT_TRUE(gui::pressButton(GetDlgItem(about, IDOK)));
}

// The links take the keyboard focus with Tab after OK, which has it when the box opens; the space
// bar or Return opens the focused link's target, and Return on OK closes the box.
TEST_F(AboutBoxTest, TheKeyboardReachesAndOpensTheLinks) {
    ASSERT_TRUE(startProgram());
    HWND about = openAbout();
    ASSERT_TRUE(about) << "Help, About did not open the About box, or it did not come to rest";
    HWND ok = GetDlgItem(about, IDOK);
    auto focusIs = [&](HWND control) {
        return gui::waitFor([&] { return gui::focusedWindow(program.threadId()) == control; }, 3s);
    };
    EXPECT_TRUE(focusIs(ok));
    const struct Step {
        const char* name;
        int link;
        WORD key;
        const char* target;
    } steps[] = {
        {"Tab, space bar", IDC_ABOUT_MAIL_LINK, VK_SPACE, "mailto:support@hollowmere.example"},
        {"Tab, Return", IDC_ABOUT_SITE_LINK, VK_RETURN, "https://hollowmere.example/"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::size_t before = opened().size();
        gui::pressKey(about, VK_TAB);
        ASSERT_TRUE(focusIs(GetDlgItem(about, step.link))) << "Tab did not reach the link";
        gui::pressKey(about, step.key);
        ASSERT_TRUE(waitForOpened(before + 1)) << "the key opened nothing";
        EXPECT_EQ(opened().back(), step.target);
        EXPECT_TRUE(IsWindow(about)) << "the key closed the box";
    }
    gui::pressKey(about, VK_TAB);
    ASSERT_TRUE(focusIs(ok));
    gui::pressKey(about, VK_RETURN);
    EXPECT_TRUE(gui::waitFor([&] { return !IsWindow(about); }, 3s)) << "Return on OK kept the box open";
}
