#pragma once
#include <windows.h>

#include <string>

// Values the GUI tests write into the throwaway registry of the test run. A test that writes one
// keeps a SavedRegistryKey of its key, which puts the key back as it was.

// A REG_SZ value holding text and its terminating NUL.
bool setRegistryText(HKEY root, const std::string& key, const std::string& name, const std::string& text);
// A REG_SZ value holding exactly these bytes: a terminating NUL only when they end in one.
bool setRegistryBytes(HKEY root, const std::string& key, const std::string& name, const std::string& bytes);
bool setRegistryDword(HKEY root, const std::string& key, const std::string& name, DWORD value);
void removeRegistryValue(HKEY root, const std::string& key, const std::string& name);
