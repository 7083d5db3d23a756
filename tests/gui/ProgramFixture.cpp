/*
 * Fixture that gives each GUI test its own copy of the program and its help file in a fresh
 * temporary folder, a game folder registered in the registry, and an empty settings key. SetUp
 * saves the settings and game registry keys before changing them, and TearDown restores them only
 * after the program has stopped. The test methods in between start the program, drive it with
 * keys, clicks and window messages through the gui helpers, and read back its registry values, log
 * and controls. startProgram must run first, because most helpers work from the main window it
 * records in frame.
 */
#include "ProgramFixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PressButton.h"
#include "framework/FrameworkIds.h"
#include "res/resource.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Settings and game keys that SetUp writes; the game key lives in the 32-bit registry view.
const char SettingsKey[] = "Software\\Hollowmere\\Velmora";
const char GameKey[] = "Software\\Maxis\\The Sims";
// The outermost keys the fixture may create on the way to those.
const char CompanyKey[] = "Software\\Hollowmere";
// Saving from these outer keys means keys created on the way to the inner ones are removed again
// too.
const char GameMakerKey[] = "Software\\Maxis";

// The program under test: VELMORA_EXE, or the one built beside this test in the build tree.
std::string builtProgram() {
    // An empty VELMORA_EXE counts as unset.
    if (const char* given = std::getenv("VELMORA_EXE"); given && *given)
        return given;
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    // From the test's own path, such as build\tests\gui\t.exe, three parent_path calls reach
    // build, giving build\app\velmora.exe.
    return (fs::path(self).parent_path().parent_path().parent_path() / "app" / "velmora.exe").string();
}

std::string freshFolder(const std::string& name) {
    // The process id and this per-process counter keep names apart across concurrent test runs and
    // repeated calls: the third call in process 4120 gives velmora-gui-4120-3-program.
    static int counter = 0;
    fs::path folder = fs::temp_directory_path() /
                      ("velmora-gui-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) + "-" + name);
    // Clears anything left from an earlier run that had the same name.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

}  // namespace

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string photoNumber(int n) {
    char text[16];
    // At least four digits, more for larger numbers: 7 gives "0007" and 12345 gives "12345"; 16
    // bytes hold any int.
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

// rfind from position 0 can only match at the start, so it never scans the rest of the text.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string lastLine(const std::string& text) {
    // Drops one trailing CR LF first, so "a\r\nb\r\n" gives "b" rather than an empty last line;
    // text without a CR LF is returned whole.
    std::string trimmed = text.substr(0, text.size() >= 2 && text.ends_with("\r\n") ? text.size() - 2 : text.size());
    std::size_t start = trimmed.rfind("\r\n");
    return start == std::string::npos ? trimmed : trimmed.substr(start + 2);
}

void ProgramTest::SetUp() {
    programFolder = freshFolder("program");
    gameFolder = freshFolder("game");
    exePath = programFolder + "\\velmora.exe";
    // ASSERT stops SetUp here, before any registry key is saved or changed.
    ASSERT_TRUE(CopyFileA(builtProgram().c_str(), exePath.c_str(), FALSE)) << "no program at " << builtProgram();
    // The help file the build puts beside the program goes along; tests of a missing one remove it.
    fs::path builtHelp = fs::path(builtProgram()).parent_path() / "velmora.chm";
    if (fs::exists(builtHelp))
        fs::copy_file(builtHelp, programFolder + "\\velmora.chm");

    // The keys are saved before anything below changes them, so TearDown can put back exactly what
    // was there.
    savedSettings.emplace(HKEY_CURRENT_USER, CompanyKey);
    savedGameKey.emplace(HKEY_LOCAL_MACHINE, GameMakerKey, KEY_WOW64_32KEY);
    // The game needs one neighborhood folder to be taken for the game.
    fs::create_directories(gameFolder + "\\UserData");
    // Deleting the settings tree makes the program start with no stored settings.
    RegDeleteTreeA(HKEY_CURRENT_USER, SettingsKey);
    HKEY game = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, GameKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr,
                              &game, nullptr),
              ERROR_SUCCESS);
    // The length counts the terminating NUL of the folder path.
    RegSetValueExA(game, "SIMS_DATA", 0, REG_SZ, reinterpret_cast<const BYTE*>(gameFolder.c_str()),
                   DWORD(gameFolder.size() + 1));
    // Two bytes: "1" and its NUL.
    RegSetValueExA(game, "SIMS_CURRENT_NEIGHBORHOOD_NUM", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
    RegCloseKey(game);
}

void ProgramTest::TearDown() {
    if (program.running()) {
        ADD_FAILURE() << "the program was still running at the end of the test";
    }
    // Stopped even after a failure, so the restored keys below are not rewritten by a program that
    // is still running.
    program.stop();
    // Reset in the reverse order of SetUp, after the program has stopped.
    savedGameKey.reset();
    savedSettings.reset();
    // The error_code form keeps a folder that is still in use from throwing during teardown.
    std::error_code ignored;
    fs::remove_all(programFolder, ignored);
    fs::remove_all(gameFolder, ignored);
}

void ProgramTest::writeSetting(const std::string& name, DWORD value) {
    HKEY key = nullptr;
    // Creates the key if the program has not made it yet.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

std::optional<ProgramTest::StoredSetting> ProgramTest::storedSetting(const std::string& name) const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    StoredSetting stored{};
    DWORD size = sizeof stored.value;
    LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &stored.type, reinterpret_cast<BYTE*>(&stored.value),
                                   &size);
    RegCloseKey(key);
    // Only a four-byte value counts: a longer one fails the query and a shorter one fails the size
    // check. The type is returned for the caller to check.
    if (result != ERROR_SUCCESS || size != sizeof stored.value)
        return std::nullopt;
    return stored;
}

std::optional<std::string> ProgramTest::storedText(const std::string& name) const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    // The buffer is one byte longer than the size given, so a value stored without a NUL still
    // ends in one.
    char text[MAX_PATH + 1] = {};
    DWORD type = 0;
    DWORD size = MAX_PATH;
    LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    return std::string(text);
}

std::size_t ProgramTest::settingCount() const {
    HKEY key = nullptr;
    // A missing key counts as zero settings; only values are counted, not subkeys.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;
    DWORD values = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    return values;
}

HWND ProgramTest::startProgram() {
    // Timed from before the launch, so the printed figure includes process creation.
    auto started = std::chrono::steady_clock::now();
    if (!program.start(exePath)) {
        ADD_FAILURE() << "could not start " << exePath;
        return nullptr;
    }
    // The predicate stores the window in frame while it polls, so frame is set once the wait
    // succeeds.
    gui::waitFor([&] { return (frame = program.mainWindow()) != nullptr; }, 20s);
    if (!frame) {
        ADD_FAILURE() << "no main window appeared";
        return nullptr;
    }
    WaitForInputIdle(program.process(), 20000);
    auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    std::printf("[ timing   ] start-up to a visible, idle main window: %.0f ms\n", elapsed.count());
    std::fflush(stdout);
    return frame;
}

// Another window of the program (a browser window it has just opened) may come to the front while
// the menu opens and close it again: the menu is opened until it stays open for the X.
void ProgramTest::exitThroughMenu() {
    for (int attempt = 0; attempt < 3; ++attempt) {
        gui::pressKey(frame, 'F', {VK_MENU});
        // A menu counts as opened only while the main window is also in front; after three tries X
        // is pressed anyway.
        if (gui::waitFor([&] { return program.inMenu(); }, 2s) && GetForegroundWindow() == frame)
            break;
    }
    gui::pressKey(frame, 'X');
}

void ProgramTest::closeProgram() {
    if (!program.running())
        return;
    // A dialog closes as its Cancel button would close it.
    for (HWND window : program.topLevelWindows())
        if (window != frame)
            PostMessageA(window, WM_CLOSE, 0, 0);
    // Waits until at most the main window is left before opening the File menu.
    gui::waitFor([&] { return program.topLevelWindows().size() <= 1; }, 5s);
    exitThroughMenu();
    HWND discardPrompt = nullptr;
    // Stops waiting either when the program has exited without a prompt or when the prompt
    // appears.
    gui::waitFor([&] { return !program.running() || (discardPrompt = program.windowTitled("Discard Changes?")); }, 3s);
    if (discardPrompt)
        gui::pressButton(GetDlgItem(discardPrompt, IDYES));
    // The program must exit with code 0 within ten seconds.
    EXPECT_EQ(program.waitForExit(10s), 0);
}

// Under Wine the viewer's window shows a moment before it has its title.
HWND ProgramTest::waitForHelpViewer(std::chrono::milliseconds timeout) const {
    auto started = std::chrono::steady_clock::now();
    HWND viewer = nullptr;
    gui::waitFor(
        [&] {
            for (HWND window : program.topLevelWindows())
                if (gui::className(window) == "HH Parent" && !gui::windowText(window).empty())
                    viewer = window;
            return viewer != nullptr;
        },
        timeout);
    if (!viewer) {
        // On a timeout, lists every top-level window with its class and title to help diagnose the
        // failure.
        for (HWND window : program.topLevelWindows())
            std::printf("top-level window: class \"%s\", title \"%s\"\n", gui::className(window).c_str(),
                        gui::windowText(window).c_str());
        return nullptr;
    }
    auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    std::printf("[ timing   ] help viewer shown after: %.0f ms\n", elapsed.count());
    std::fflush(stdout);
    return viewer;
}

// Alt+F4 can reach the viewer before it takes keyboard input: it is given again, up to three times.
void ProgramTest::closeHelpViewer(HWND viewer) {
    // Stops as soon as the window is gone, so a viewer that closed on the first try gets no more
    // keys.
    for (int attempt = 0; attempt < 3 && IsWindow(viewer); ++attempt) {
        gui::pressKey(viewer, VK_F4, {VK_MENU});
        gui::waitFor([&] { return !IsWindow(viewer); }, 3s);
    }
    EXPECT_FALSE(IsWindow(viewer)) << "the help viewer stayed open";
}

bool ProgramTest::logExists() const { return fs::exists(programFolder + "\\velmora.log"); }

std::string ProgramTest::logText() const { return fileBytes(programFolder + "\\velmora.log"); }

HWND ProgramTest::statusBar() const { return FindWindowExA(frame, nullptr, "msctls_statusbar32", nullptr); }

HWND ProgramTest::toolBar() const { return FindWindowExA(frame, nullptr, "ToolbarWindow32", nullptr); }

// Controls of the view sit inside the frame's first pane, so the lookup goes through that pane.
HWND ProgramTest::viewControl(int id) const { return GetDlgItem(GetDlgItem(frame, fw::FirstPaneId), id); }

HWND ProgramTest::albumList() const { return viewControl(IDC_ALBUM_LIST); }

std::vector<std::string> ProgramTest::albumRows() const { return gui::listRows(program.process(), albumList(), 1); }

void ProgramTest::useSampleGame() {
    // Overwrites what SetUp put in the game folder, such as the empty UserData folder.
    fs::copy(VELMORA_SAMPLE_GAME, gameFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

int ProgramTest::thumbnailsMadeLogged() const {
    const std::string marker = "LOG: Thumbnails made for the album: ";
    std::string log = logText();
    // rfind takes the last such line; stoi reads only the leading digits, so "12, ..." gives 12.
    auto found = log.rfind(marker);
    return found == std::string::npos ? -1 : std::stoi(log.substr(found + marker.size()));
}

std::string ProgramTest::albumFolder(int neighborhood) const {
    // Neighborhood 1 has no number in its folder: 1 gives UserData\PhotoAlbum, 3 gives
    // UserData3\PhotoAlbum.
    return gameFolder + "\\UserData" + (neighborhood > 1 ? std::to_string(neighborhood) : "") + "\\PhotoAlbum";
}

bool ProgramTest::openFamilyIn(const gui::RunningProgram& copy, HWND openDialog, const std::string& neighborhood,
                               const std::string& name, const std::string& lot) {
    HWND box = GetDlgItem(openDialog, IDC_OPEN_NEIGHBORHOOD);
    HWND families = GetDlgItem(openDialog, IDC_OPEN_FAMILIES);
    // The combo is changed only when another neighborhood is shown.
    if (gui::comboSelectedText(box) != neighborhood && !gui::chooseComboItem(box, neighborhood)) {
        ADD_FAILURE() << "no neighborhood " << neighborhood;
        return false;
    }
    int row = -1;
    // Both the name column and the lot column must match; the last matching row is used.
    for (int item = 0; item < gui::listItemCount(families); ++item)
        if (gui::listItemText(copy.process(), families, item, 0) == name &&
            gui::listItemText(copy.process(), families, item, 1) == lot)
            row = item;
    if (row < 0) {
        ADD_FAILURE() << "no family " << name << " on lot " << lot;
        return false;
    }
    gui::clickAt(gui::listItemCentre(copy.process(), families, row));
    HWND openButton = GetDlgItem(openDialog, IDOK);
    // Open is enabled only after the click has selected a row, so the code waits for that before
    // pressing it.
    if (!gui::waitFor([&] { return IsWindowEnabled(openButton) != FALSE; }, 3s)) {
        ADD_FAILURE() << "Open stayed disabled";
        return false;
    }
    return gui::pressButton(openButton);
}

void ProgramTest::typeIntoCaption() {
    HWND captionBox = viewControl(IDC_CAPTION);
    ASSERT_TRUE(gui::waitFor([&] { return IsWindowEnabled(captionBox) != FALSE; }, 3s));
    // The caption is read first so the check below can prove the typed "x" landed at its end.
    std::string caption = gui::windowText(captionBox);
    gui::click(captionBox);
    // Ctrl+End puts the caret at the end of the text before typing.
    gui::pressKey(mainWindow(), VK_END, {VK_CONTROL});
    gui::typeText(mainWindow(), "x");
    ASSERT_TRUE(gui::waitFor([&] { return gui::windowText(captionBox) == caption + "x"; }, 3s))
        << "the typing did not reach the caption box";
}

bool ProgramTest::openAlbumWithShortcut(const std::string& neighborhood, const std::string& name,
                                        const std::string& lot) {
    gui::pressKey(frame, 'O', {VK_CONTROL});
    HWND openDialog = program.waitForWindow("Open Photo Album", 5s);
    if (!openDialog) {
        ADD_FAILURE() << "Ctrl+O showed no Open Photo Album dialog";
        return false;
    }
    // Success requires the frame title to name the family's album within ten seconds.
    return openFamily(openDialog, neighborhood, name, lot) &&
           gui::waitFor([&] { return gui::windowText(frame) == "Velmora - " + name + " Family Photo Album"; }, 10s);
}
