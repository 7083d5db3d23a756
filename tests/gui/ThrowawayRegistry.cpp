/*
 * Decides whether the GUI tests may change this machine's registry, from the marker variable and
 * the platform. On Windows any non-empty marker allows the run; under Wine the marker must equal
 * WINEPREFIX. Otherwise it returns the reason shown to whoever started the tests.
 */
#include "ThrowawayRegistry.h"

#include <windows.h>

#include <cstdlib>

namespace {
const char MarkName[] = "VELMORA_THROWAWAY_REGISTRY";

// Wine is recognised by ntdll exporting wine_get_version.
bool underWine() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, the same as one set to nothing.
    return value ? value : "";
}
}  // namespace

std::string throwawayRegistryRefusal() {
    std::string mark = environmentValue(MarkName);
    const std::string changes =
        "The GUI tests change HKCU\\Software\\Hollowmere\\Velmora and the game's registration under "
        "HKLM\\Software\\Maxis\\The Sims.";
    if (!underWine()) {
        if (!mark.empty())
            return "";
        return changes + " They run only on a Windows kept for testing (a virtual machine or Windows Sandbox), never "
                         "on a player's: set " + MarkName + "=1 there to run them, or run scripts/gui-tests, which "
                         "runs them under Wine in a throwaway prefix.";
    }
    std::string prefix = environmentValue("WINEPREFIX");
    // A non-empty marker is required, so the default prefix never passes.
    if (!mark.empty() && mark == prefix)
        return "";
    return changes + " Under Wine they run only in a throwaway prefix, through scripts/gui-tests (which sets " +
           MarkName + " to the prefix it made for them); this run's prefix is " +
           (prefix.empty() ? std::string("the default one (~/.wine)") : prefix) + ".";
}
