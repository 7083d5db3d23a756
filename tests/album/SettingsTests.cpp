/*
 * Tests of loading and saving the settings under the current user's settings key, each on a fresh
 * in-memory registry so no value passes from one test to the next. They check the defaults that
 * fill in missing values, the on/off settings written as DWORDs, any non-zero stored value read as
 * on, and the chosen game folder kept only as a string value.
 */
#include <gtest/gtest.h>

#include "album/Settings.h"
#include "platform/MemoryRegistry.h"

TEST(Settings, MissingValuesKeepTheirDefaultsOthersAreRead) {
    MemoryRegistry registry;
    // Only "Enable HTML" is written, so every other field must keep its default: enableLogging and
    // showOpen 1, deleteOnly and showThumbnails 0.
    registry.writeDword(RegistryHive::CurrentUser, SettingsKeyPath, "Enable HTML", 1);
    Settings settings = loadSettings(registry);
    EXPECT_EQ(settings.enableLogging, 1);
    EXPECT_EQ(settings.deleteOnly, 0);
    EXPECT_EQ(settings.enableHtml, 1);
    EXPECT_EQ(settings.showOpen, 1);
    EXPECT_EQ(settings.showThumbnails, 0) << "thumbnails are off until the player turns them on";
}

TEST(Settings, SaveWritesEveryOnOffSettingAsADword) {
    MemoryRegistry registry;
    // Show Thumbnails is set after construction, and the checks below expect Delete Only as the
    // only setting that reads back as 1 from this initializer.
    Settings settings{0, 1, 0, 0, ""};
    settings.showThumbnails = 1;
    ASSERT_TRUE(saveSettings(registry, settings));
    EXPECT_EQ(registry.readDword(RegistryHive::CurrentUser, SettingsKeyPath, "Show Thumbnails"), 1u);
    EXPECT_EQ(registry.readDword(RegistryHive::CurrentUser, SettingsKeyPath, "Enable Logging"), 0u);
    EXPECT_EQ(registry.readDword(RegistryHive::CurrentUser, SettingsKeyPath, "Delete Only"), 1u);
    EXPECT_EQ(registry.readDword(RegistryHive::CurrentUser, SettingsKeyPath, "Enable HTML"), 0u);
    EXPECT_EQ(registry.readDword(RegistryHive::CurrentUser, SettingsKeyPath, "Show Open"), 0u);
}

// A stored value other than 0 or 1 (written by hand, or by another tool) is on, wherever it is
// read: the program acts on the same state the Options dialog shows.
TEST(Settings, AnyValueButZeroIsOn) {
    // The cases run from 0 and 1 through small values to all bits set and only the top bit set;
    // 0x80000000 would be negative as a signed 32-bit number, so a greater-than-zero test would
    // turn it off.
    const std::pair<std::uint32_t, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {7, 1}, {0xFFFFFFFFu, 1}, {0x80000000u, 1}};
    for (const auto& [stored, state] : cases) {
        SCOPED_TRACE(stored);
        // The conversion is checked alone and again through loadSettings, so both ways of reading
        // a stored value must agree.
        EXPECT_EQ(settingState(stored), state);
        MemoryRegistry registry;
        // All five names get the same stored value, so every field is expected to come out as the
        // same state.
        for (const char* name : {"Delete Only", "Enable HTML", "Enable Logging", "Show Open", "Show Thumbnails"})
            registry.writeDword(RegistryHive::CurrentUser, SettingsKeyPath, name, stored);
        Settings settings = loadSettings(registry);
        EXPECT_EQ(settings.deleteOnly, state);
        EXPECT_EQ(settings.enableHtml, state);
        EXPECT_EQ(settings.enableLogging, state);
        EXPECT_EQ(settings.showOpen, state);
        EXPECT_EQ(settings.showThumbnails, state);
    }
}

// The game folder the player chose is text, kept only once there is one; a value of another type
// under its name (written by hand) is no folder.
TEST(Settings, GameFolderIsKeptAsTextOnceChosen) {
    MemoryRegistry registry;
    ASSERT_TRUE(saveSettings(registry, Settings{}));
    // Saving the default Settings, with no folder chosen, must leave no "Game Folder" value at
    // all; 260 is the size limit passed to the query.
    EXPECT_FALSE(registry.queryValue(RegistryHive::CurrentUser, SettingsKeyPath, "Game Folder", 260));
    EXPECT_EQ(loadSettings(registry).gameFolder, "");

    Settings chosen;
    chosen.gameFolder = "D:\\Games\\The Sims Legacy Collection";
    ASSERT_TRUE(saveSettings(registry, chosen));
    auto stored = registry.queryValue(RegistryHive::CurrentUser, SettingsKeyPath, "Game Folder", 260);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, regtype::String);
    EXPECT_EQ(loadSettings(registry).gameFolder, chosen.gameFolder);

    // A DWORD under the folder's name gives an empty folder rather than a number turned into text.
    registry.writeDword(RegistryHive::CurrentUser, SettingsKeyPath, "Game Folder", 7);
    EXPECT_EQ(loadSettings(registry).gameFolder, "");
    // The 260-character path gives an empty folder, not a shortened one.
    registry.setString(RegistryHive::CurrentUser, SettingsKeyPath, "Game Folder", std::string(260, 'x'));
    EXPECT_EQ(loadSettings(registry).gameFolder, "") << "261 bytes do not fit the buffer";
}
