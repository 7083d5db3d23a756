#pragma once
#include <windows.h>

#include <string>

// The program's help file, velmora.chm in the program's folder.
std::string helpFilePath();

// Shows the help file (or a topic of it, "velmora.chm::/topic.html") in the HTML Help viewer, with
// no owner window. command is HH_DISPLAY_TOC or HH_DISPLAY_TOPIC. False when the viewer showed
// nothing; each caller says so in its own words.
bool showHelp(const std::string& path, UINT command);
