#pragma once
#include <string>

// The names the game gives a family's scrapbook, the only files the page generator may remove:
// pages "scrapbookN.html" and "scrapbook_popupN.html" in the family folder, images
// "scrapbookN.jpg" and "scrapbookN_thumb.jpg" in its FamilyGFX folder, N a run of decimal digits.
// Letters compare without regard to case, as Windows compares file names; anything else in
// those folders (the player's own files, any folder) is not the generator's.
bool isScrapbookPageName(const std::string& name);
bool isScrapbookImageName(const std::string& name);
