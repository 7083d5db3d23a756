/*
 * Keeps the in-memory registry as a map from hive and lowercased key path to a map from lowercased
 * value name to the stored value. Every lookup and store runs names through folded first, so
 * "Software\X" and "SOFTWARE\x" reach the same entry. The hive is not folded, so each hive,
 * LocalMachine and LocalMachine64 included, keeps its own keys.
 */
#include "platform/MemoryRegistry.h"

#include <algorithm>
#include <cctype>

namespace {
// The cast to unsigned char keeps bytes above 127 valid for std::tolower.
std::string folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
}  // namespace

MemoryRegistry::KeyId MemoryRegistry::keyId(RegistryHive hive, const std::string& keyPath) {
    return {hive, folded(keyPath)};
}

std::optional<RegistryValue> MemoryRegistry::queryValue(RegistryHive hive, const std::string& keyPath,
                                                        const std::string& valueName,
                                                        std::size_t bufferSize) const {
    auto key = keys.find(keyId(hive, keyPath));
    if (key == keys.end())
        return std::nullopt;
    auto value = key->second.find(folded(valueName));
    // Data longer than bufferSize gives nothing, as a too-small buffer does for the Win32
    // registry.
    if (value == key->second.end() || value->second.data.size() > bufferSize)
        return std::nullopt;
    return value->second;
}

bool MemoryRegistry::writeDword(RegistryHive hive, const std::string& keyPath,
                                const std::string& valueName, std::uint32_t value) {
    // Stores the value little-endian, as REG_DWORD data is laid out: 0x01020304 becomes the bytes
    // 04 03 02 01.
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    setValue(hive, keyPath, valueName, {regtype::Dword, bytes});
    return true;
}

bool MemoryRegistry::writeString(RegistryHive hive, const std::string& keyPath,
                                 const std::string& valueName, const std::string& text) {
    setString(hive, keyPath, valueName, text);
    return true;
}

void MemoryRegistry::setString(RegistryHive hive, const std::string& keyPath,
                               const std::string& valueName, const std::string& text) {
    // The terminating NUL is stored with the text, matching what a Win32 REG_SZ write keeps.
    setValue(hive, keyPath, valueName, {regtype::String, text + '\0'});
}

void MemoryRegistry::setValue(RegistryHive hive, const std::string& keyPath,
                              const std::string& valueName, RegistryValue value) {
    keys[keyId(hive, keyPath)][folded(valueName)] = std::move(value);
}

void MemoryRegistry::clear() { keys.clear(); }
