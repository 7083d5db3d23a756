/*
 * Reads and writes the per-user settings under SettingsKeyPath. A table pairs each on/off value's
 * registry name with its Settings member, so one loop serves loading and another saving, while the
 * game folder is handled apart as a text value.
 */
#include "album/Settings.h"

#include "platform/Registry.h"

namespace {
struct SettingValue {
    const char* name;
    // A pointer to member: settings.*member reaches that setting in any Settings object.
    int Settings::*member;
};
// The order in which the values are read and written.
const SettingValue settingValues[] = {
    {"Delete Only", &Settings::deleteOnly},
    {"Enable HTML", &Settings::enableHtml},
    {"Enable Logging", &Settings::enableLogging},
    {"Show Open", &Settings::showOpen},
    {"Show Thumbnails", &Settings::showThumbnails},
};
const char GameFolderValue[] = "Game Folder";
constexpr std::size_t GameFolderSize = 260;
}  // namespace

int settingState(std::uint32_t stored) { return stored != 0 ? 1 : 0; }

Settings loadSettings(const Registry& registry) {
    Settings settings;
    for (const auto& value : settingValues)
        if (auto stored = registry.readDword(RegistryHive::CurrentUser, SettingsKeyPath, value.name))
            settings.*value.member = settingState(*stored);
    auto folder = registry.queryValue(RegistryHive::CurrentUser, SettingsKeyPath, GameFolderValue, GameFolderSize);
    // A value of another type under this name is ignored, and the folder stays empty.
    if (folder && folder->type == regtype::String)
        settings.gameFolder = registryText(*folder);
    return settings;
}

bool saveSettings(Registry& registry, const Settings& settings) {
    bool allWritten = true;
    for (const auto& value : settingValues)
        allWritten &= registry.writeDword(RegistryHive::CurrentUser, SettingsKeyPath, value.name,
                                          std::uint32_t(settings.*value.member));
    // An empty folder is not written, so a folder stored earlier stays in the registry.
    if (!settings.gameFolder.empty())
        allWritten &= registry.writeString(RegistryHive::CurrentUser, SettingsKeyPath, GameFolderValue,
                                           settings.gameFolder);
    return allWritten;
}
