/*
 * Writes and removes single registry values for GUI tests, with setValue creating the key as
 * needed. Text and byte values are REG_SZ, with full control over whether a NUL terminator is
 * stored.
 */
#include "RegistryValues.h"

namespace {

bool setValue(HKEY root, const std::string& key, const std::string& name, DWORD type, const BYTE* data, DWORD size) {
    HKEY opened = nullptr;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return false;
    // An empty name addresses the key's default value.
    bool set = RegSetValueExA(opened, name.empty() ? nullptr : name.c_str(), 0, type, data, size) == ERROR_SUCCESS;
    RegCloseKey(opened);
    return set;
}

}  // namespace

bool setRegistryText(HKEY root, const std::string& key, const std::string& name, const std::string& text) {
    // The appended NUL becomes part of the stored bytes.
    return setRegistryBytes(root, key, name, text + '\0');
}

bool setRegistryBytes(HKEY root, const std::string& key, const std::string& name, const std::string& bytes) {
    // The registry counts in a NUL that directly follows the given bytes: none follows here.
    const std::string buffer = bytes + '#';
    return setValue(root, key, name, REG_SZ, reinterpret_cast<const BYTE*>(buffer.data()), DWORD(bytes.size()));
}

bool setRegistryDword(HKEY root, const std::string& key, const std::string& name, DWORD value) {
    return setValue(root, key, name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

void removeRegistryValue(HKEY root, const std::string& key, const std::string& name) {
    HKEY opened = nullptr;
    // A missing key leaves nothing to remove.
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_SET_VALUE, &opened) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(opened, name.empty() ? nullptr : name.c_str());
    RegCloseKey(opened);
}
