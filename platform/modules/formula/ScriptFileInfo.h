#pragma once
#include <string>

// A script of the formula language as the library keeps it: a file
// "<name>.ofl" in a folder of the scripts folder.
struct ScriptFileInfo {
    std::wstring alias;  // "<folder>/<name>": how the user-indicator gallery lists it
    std::wstring folder;
    std::wstring name;
    std::wstring path;
    bool drawable = false; // parses and has a line to draw

    bool IsDrawable() const { return drawable; }
};
