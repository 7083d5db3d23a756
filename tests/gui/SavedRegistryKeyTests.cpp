/*
 * Checks SavedRegistryKey end to end: each test builds or clears a key under HKCU, lets an object
 * snapshot it, changes the key inside the object's scope and inspects the registry after the
 * destructor runs. The helpers here write, read, probe and remove keys with the Win32 calls
 * directly, so the checks do not depend on the class under test. Each test first removes the test
 * key, so leftovers from an earlier run do not change the outcome.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SavedRegistryKey.h"

namespace {
const char TestKey[] = "Software\\Hollowmere Registry Test";

void setValue(const std::string& key, const char* name, DWORD type, const std::string& bytes, REGSAM view = 0) {
    HKEY opened = nullptr;
    // A failed assert here returns only from this helper; the calling test carries on.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &opened,
                              nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(opened, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), DWORD(bytes.size()));
    RegCloseKey(opened);
}

struct Stored {
    DWORD type;
    std::string bytes;
    bool operator==(const Stored&) const = default;
};

std::optional<Stored> storedValue(const std::string& key, const char* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    // Values over 256 bytes fail the query with ERROR_MORE_DATA and come back as nullopt.
    char data[256] = {};
    DWORD size = sizeof data, type = 0;
    LONG result = RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(opened);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    // size is the byte count written, including a string's terminator, which is why the tests
    // store "as it was" with length 10: nine characters plus the null.
    return Stored{type, std::string(data, size)};
}

bool keyExists(const std::string& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

void removeKey(const std::string& key) {
    // Both results are ignored, so removing a key that is not there does nothing.
    RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
}
}  // namespace

// What the fixture relies on to leave a tester's registry as it found it: every value gets its old
// type and bytes back, values and keys a test added go, removed ones come back.
TEST(SavedRegistryKey, PutsBackEveryValueAndKeyAsItWas) {
    const std::string inner = std::string(TestKey) + "\\inner";
    removeKey(TestKey);
    // Values of three types plus a nested key, so that type, bytes and depth are each restored.
    setValue(TestKey, "kept", REG_SZ, std::string("as it was", 10));
    setValue(TestKey, "changed", REG_DWORD, std::string("\x01\x00\x00\x00", 4));
    setValue(TestKey, "removed", REG_BINARY, std::string("\x00\xff\x10", 3));
    setValue(inner, "deep", REG_SZ, std::string("inside", 7));
    {
        // The snapshot is taken only after setup, so the expected state below is exactly what was
        // written above.
        SavedRegistryKey saved(HKEY_CURRENT_USER, TestKey);
        setValue(TestKey, "changed", REG_SZ, std::string("other", 6));
        setValue(TestKey, "added", REG_DWORD, std::string("\x02\x00\x00\x00", 4));
        HKEY opened = nullptr;
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, TestKey, 0, KEY_SET_VALUE, &opened), ERROR_SUCCESS);
        RegDeleteValueA(opened, "removed");
        RegCloseKey(opened);
        removeKey(inner);
        // A subkey created inside the scope must be deleted, not just emptied.
        setValue(std::string(TestKey) + "\\new", "n", REG_SZ, std::string("n", 2));
    }
    EXPECT_EQ(storedValue(TestKey, "kept"), (Stored{REG_SZ, std::string("as it was", 10)}));
    EXPECT_EQ(storedValue(TestKey, "changed"), (Stored{REG_DWORD, std::string("\x01\x00\x00\x00", 4)}));
    EXPECT_EQ(storedValue(TestKey, "removed"), (Stored{REG_BINARY, std::string("\x00\xff\x10", 3)}));
    EXPECT_EQ(storedValue(TestKey, "added"), std::nullopt);
    EXPECT_EQ(storedValue(inner, "deep"), (Stored{REG_SZ, std::string("inside", 7)}));
    EXPECT_FALSE(keyExists(std::string(TestKey) + "\\new"));
    removeKey(TestKey);
}

// A key that was not there before goes again with everything put in it, in the registry view it
// was saved in.
TEST(SavedRegistryKey, AKeyThatWasNotThereGoesAgain) {
    // Each pass starts from a removed key, so the 32-bit pass cannot see what the first pass left.
    for (REGSAM view : {REGSAM(0), REGSAM(KEY_WOW64_32KEY)}) {
        SCOPED_TRACE(view ? "32-bit view" : "own view");
        removeKey(TestKey);
        {
            SavedRegistryKey saved(HKEY_CURRENT_USER, TestKey, view);
            // Two levels of new subkeys under a key that did not exist must all go with it.
            setValue(std::string(TestKey) + "\\made\\deeper", "v", REG_SZ, std::string("v", 2), view);
            setValue(TestKey, "w", REG_SZ, std::string("w", 2), view);
        }
        EXPECT_FALSE(keyExists(TestKey));
    }
}
