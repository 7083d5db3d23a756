#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A registry key with everything under it, as it was when the object was made, put back when the
// object goes: values the test changed get their old type and bytes again, values and keys it
// added go, and a key that did not exist goes with all it holds. view is 0 or KEY_WOW64_32KEY.
class SavedRegistryKey {
public:
    SavedRegistryKey(HKEY root, std::string path, REGSAM view = 0);
    SavedRegistryKey(const SavedRegistryKey&) = delete;
    SavedRegistryKey& operator=(const SavedRegistryKey&) = delete;
    ~SavedRegistryKey();

    struct Value {
        std::string name;
        DWORD type = 0;
        std::string bytes;
    };
    struct Tree {
        std::vector<Value> values;
        std::vector<std::pair<std::string, Tree>> keys;
    };

private:
    HKEY root;
    std::string path;
    REGSAM view;
    bool existed = false;
    Tree saved;
};
