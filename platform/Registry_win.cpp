/*
 * Implements Registry over the Win32 registry API. Each call maps the hive to a root key and a
 * WOW64 view flag, opens or creates the key through a ScopedKey that closes it on every return,
 * and does one query or set. One static Win32Registry is handed out by systemRegistry.
 */
#include "platform/Registry.h"

#include <windows.h>

namespace {

// Both LocalMachine views share one root; only viewFlag tells them apart. CurrentUser falls to the
// default.
HKEY rootKey(RegistryHive hive) {
    switch (hive) {
    case RegistryHive::LocalMachine:
    case RegistryHive::LocalMachine64: return HKEY_LOCAL_MACHINE;
    case RegistryHive::ClassesRoot: return HKEY_CLASSES_ROOT;
    default: return HKEY_CURRENT_USER;
    }
}

// The game is a 32-bit program: on 64-bit Windows its HKLM key lives in the 32-bit view, so a
// 64-bit reader has to ask for that view explicitly. 32-bit Windows ignores both flags.
REGSAM viewFlag(RegistryHive hive) {
    switch (hive) {
    case RegistryHive::LocalMachine: return KEY_WOW64_32KEY;
    case RegistryHive::LocalMachine64: return KEY_WOW64_64KEY;
    default: return 0;
    }
}

// Owns an HKEY that the open or create call fills in through out(); it starts null, so a key never
// opened is not closed.
class ScopedKey {
public:
    ScopedKey() = default;
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;
    ~ScopedKey() {
        if (key)
            RegCloseKey(key);
    }
    HKEY* out() { return &key; }
    HKEY get() const { return key; }

private:
    HKEY key = nullptr;
};

class Win32Registry : public Registry {
public:
    std::optional<RegistryValue> queryValue(RegistryHive hive, const std::string& keyPath,
                                             const std::string& valueName,
                                             std::size_t bufferSize) const override {
        ScopedKey key;
        if (RegOpenKeyExA(rootKey(hive), keyPath.c_str(), 0, KEY_QUERY_VALUE | viewFlag(hive),
                          key.out()) != ERROR_SUCCESS)
            return std::nullopt;
        // Data that does not fit bufferSize bytes makes RegQueryValueExA fail with
        // ERROR_MORE_DATA, which gives nothing.
        std::string buffer(bufferSize, '\0');
        DWORD type = 0;
        DWORD size = DWORD(bufferSize);
        if (RegQueryValueExA(key.get(), valueName.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
            return std::nullopt;
        // On success size holds the bytes written, so only those are kept: a REG_DWORD read
        // through a 64-byte buffer comes back 4 bytes long.
        buffer.resize(size);
        return RegistryValue{type, buffer};
    }

    bool writeDword(RegistryHive hive, const std::string& keyPath, const std::string& valueName,
                    std::uint32_t value) override {
        DWORD data = value;
        return writeValue(hive, keyPath, valueName, REG_DWORD, &data, sizeof data);
    }

    bool writeString(RegistryHive hive, const std::string& keyPath, const std::string& valueName,
                     const std::string& text) override {
        // size() + 1 stores the NUL that c_str() supplies after the text, as REG_SZ data carries
        // it.
        return writeValue(hive, keyPath, valueName, REG_SZ, text.c_str(), text.size() + 1);
    }

private:
    static bool writeValue(RegistryHive hive, const std::string& keyPath, const std::string& valueName,
                           DWORD type, const void* data, std::size_t size) {
        ScopedKey key;
        // Opens the key when it exists, and otherwise creates it along with any missing parent
        // keys.
        if (RegCreateKeyExA(rootKey(hive), keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_SET_VALUE | viewFlag(hive), nullptr, key.out(),
                            nullptr) != ERROR_SUCCESS)
            return false;
        return RegSetValueExA(key.get(), valueName.c_str(), 0, type, static_cast<const BYTE*>(data),
                              DWORD(size)) == ERROR_SUCCESS;
    }
};

}  // namespace

Registry& systemRegistry() {
    // Built on the first call; it holds no state, since every call opens its own key.
    static Win32Registry registry;
    return registry;
}
