#pragma once
#include <functional>
#include <set>
#include <string>

// Saving a desktop file with its folder: refused when the folder that the
// new one replaces was not written by the program; otherwise written whole
// under staging names and then put in place, so a save that fails (or is
// cut off) leaves the previous desktop as it was.
class OwnedDesktopSave {
public:
    // Writes the desktop file (and its folder) at the path it is given.
    using Writer = std::function<bool(const std::wstring& stagingPath)>;

    // `listedEntries`: what the current desktop file lists in its folder.
    // False (logged from `function`) when refused or when anything failed.
    static bool Save(const std::wstring& path, const std::set<std::wstring>& listedEntries, const Writer& write,
                     const wchar_t* function);
};
