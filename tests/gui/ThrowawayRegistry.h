#pragma once
#include <string>

// The GUI tests change the registry of the Windows they run in: the program's settings key
// (HKCU\Software\Hollowmere\Velmora) and the game's registration (HKLM\Software\Maxis\The Sims,
// SIMS_DATA and SIMS_CURRENT_NEIGHBORHOOD_NUM). Each test puts back what it changed, but a run
// that is killed cannot, so they run only where the registry is a throwaway one, as marked by
// VELMORA_THROWAWAY_REGISTRY:
// - under Wine it names the Wine prefix made for the test run (scripts/gui-tests sets it), and
//   must be the prefix the tests run in (WINEPREFIX);
// - on Windows any value says that this Windows is kept for testing (a virtual machine, Windows
//   Sandbox), not a player's.
// Empty when the tests may run; otherwise why not, for the person who started them.
std::string throwawayRegistryRefusal();
