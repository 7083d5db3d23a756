/*
 * Declares the in-memory Registry: its three overrides work on one nested map, and setString,
 * setValue and clear let tests put in values of any type or empty it between runs.
 */
#pragma once
#include "platform/Registry.h"

#include <map>
#include <tuple>

// An in-memory registry for tests and for the POSIX build. Key paths compare without regard to
// case, as Windows does; value names too.
class MemoryRegistry : public Registry {
public:
    std::optional<RegistryValue> queryValue(RegistryHive hive, const std::string& keyPath,
                                             const std::string& valueName,
                                             std::size_t bufferSize) const override;
    bool writeDword(RegistryHive hive, const std::string& keyPath, const std::string& valueName,
                    std::uint32_t value) override;
    bool writeString(RegistryHive hive, const std::string& keyPath, const std::string& valueName,
                     const std::string& text) override;

    void setString(RegistryHive hive, const std::string& keyPath, const std::string& valueName,
                   const std::string& text);
    void setValue(RegistryHive hive, const std::string& keyPath, const std::string& valueName,
                  RegistryValue value);
    void clear();

private:
    using KeyId = std::tuple<RegistryHive, std::string>;
    static KeyId keyId(RegistryHive hive, const std::string& keyPath);
    // Outer key is the hive with the folded key path, inner key the folded value name; a key
    // exists only once a value has been set in it.
    std::map<KeyId, std::map<std::string, RegistryValue>> keys;
};
