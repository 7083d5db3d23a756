/*
 * Saves a registry key with all its values and subkeys, and restores it later. The constructor
 * reads the whole tree into memory, and the destructor clears the key and writes the saved tree
 * back, or deletes the key when it did not exist. Every call passes the given registry view, so
 * 32-bit and 64-bit keys are saved and restored in the same view.
 */
#include "SavedRegistryKey.h"

#include <utility>

namespace {
using Tree = SavedRegistryKey::Tree;

Tree readTree(HKEY key, REGSAM view) {
    Tree tree;
    // The longest names and largest value reported here size the buffers, so one pair of buffers
    // fits every entry.
    DWORD keyCount = 0, longestKeyName = 0, valueCount = 0, longestValueName = 0, largestValue = 0;
    if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &keyCount, &longestKeyName, nullptr, &valueCount,
                         &longestValueName, &largestValue, nullptr, nullptr) != ERROR_SUCCESS)
        return tree;
    for (DWORD i = 0; i < valueCount; ++i) {
        // One extra byte leaves room for the name's NUL; nameLength then returns the length
        // without it.
        std::string name(longestValueName + 1, '\0');
        std::string bytes(largestValue, '\0');
        DWORD nameLength = DWORD(name.size()), size = DWORD(bytes.size()), type = 0;
        if (RegEnumValueA(key, i, name.data(), &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()),
                          &size) != ERROR_SUCCESS)
            continue;
        name.resize(nameLength);
        bytes.resize(size);
        tree.values.push_back({name, type, bytes});
    }
    for (DWORD i = 0; i < keyCount; ++i) {
        std::string name(longestKeyName + 1, '\0');
        DWORD nameLength = DWORD(name.size());
        if (RegEnumKeyExA(key, i, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            continue;
        name.resize(nameLength);
        HKEY subkey = nullptr;
        if (RegOpenKeyExA(key, name.c_str(), 0, KEY_READ | view, &subkey) != ERROR_SUCCESS)
            continue;
        // Subkeys are read recursively, each in the same registry view.
        tree.keys.emplace_back(name, readTree(subkey, view));
        RegCloseKey(subkey);
    }
    return tree;
}

void writeTree(HKEY key, const Tree& tree, REGSAM view) {
    for (const auto& value : tree.values)
        RegSetValueExA(key, value.name.c_str(), 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                       DWORD(value.bytes.size()));
    for (const auto& [name, subtree] : tree.keys) {
        HKEY subkey = nullptr;
        if (RegCreateKeyExA(key, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &subkey, nullptr) !=
            ERROR_SUCCESS)
            continue;
        writeTree(subkey, subtree, view);
        RegCloseKey(subkey);
    }
}
}  // namespace

SavedRegistryKey::SavedRegistryKey(HKEY hive, std::string keyPath, REGSAM registryView)
    : root(hive), path(std::move(keyPath)), view(registryView) {
    HKEY key = nullptr;
    // Whether the key existed decides below between restoring it and deleting it.
    existed = RegOpenKeyExA(root, this->path.c_str(), 0, KEY_READ | view, &key) == ERROR_SUCCESS;
    if (existed) {
        saved = readTree(key, view);
        RegCloseKey(key);
    }
}

// The key itself stays when it existed, so that whatever else the system keeps with it (its
// security) stays too; only what it holds is written anew.
SavedRegistryKey::~SavedRegistryKey() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_ALL_ACCESS | view, &key) == ERROR_SUCCESS) {
        // Deleting with a null subkey clears everything the key holds but keeps the key itself.
        RegDeleteTreeA(key, nullptr);
        if (existed)
            writeTree(key, saved, view);
        RegCloseKey(key);
        // A key that did not exist is deleted only after its handle is closed.
        if (!existed)
            RegDeleteKeyExA(root, path.c_str(), view, 0);
    } else if (existed) {
        if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &key, nullptr) ==
            ERROR_SUCCESS) {
            writeTree(key, saved, view);
            RegCloseKey(key);
        }
    }
}
