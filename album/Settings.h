#pragma once
#include <cstdint>
#include <string>

class Registry;

inline constexpr const char* SettingsKeyPath = "Software\\Hollowmere\\Velmora";

// The program's settings, kept per user in the registry: five on/off settings as 32-bit values,
// 0 or 1 each, and the game folder the player chose, as text.
struct Settings {
    int enableLogging = 1;   // "Enable Logging"
    int deleteOnly = 0;      // "Delete Only"
    int enableHtml = 0;      // "Enable HTML"
    int showOpen = 1;        // "Show Open"
    std::string gameFolder;  // "Game Folder": empty until the player chooses one
    int showThumbnails = 0;  // "Show Thumbnails": the album lists show each photo's thumbnail
};

// A stored setting as the program uses it: any value but 0 is on (1). Everything that reads a
// setting goes through here, so that what a box shows and what the program does always agree.
int settingState(std::uint32_t stored);

// Reads the on/off values, each as 0 or 1, and the game folder (a text value, read through a buffer
// of 260 bytes); a missing or unreadable value keeps its default.
Settings loadSettings(const Registry& registry);
// Writes all on/off values, then the game folder once the player has chosen one, creating the key
// when needed. Returns false when a value could not be written.
bool saveSettings(Registry& registry, const Settings& settings);
