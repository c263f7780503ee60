#pragma once
#include "app/DesktopContent.h"

#include <functional>
#include <string>
#include <vector>

// Saving a desktop file with its folder: refused when the folder that the
// new one replaces was not written by the program; otherwise written whole
// under staging names and then put in place, so a save that fails (or is
// cut off) leaves the previous desktop as it was. Only what the previous
// desktop wrote is replaced: anything else in its folder stays there.
class OwnedDesktopSave {
public:
    // Writes the desktop file (and its folder) at the path it is given.
    using Writer = std::function<bool(const std::wstring& stagingPath)>;
    // What the desktop file at the path wrote into its folder.
    using ContentOf = std::function<DesktopContent(const std::wstring& path)>;

    // False (logged from `function`) when refused or when anything failed.
    // `keptAside` gets what had to be kept under another name, one line
    // each, in words for the user.
    static bool Save(const std::wstring& path, const ContentOf& contentOf, const Writer& write,
                     const wchar_t* function, std::vector<std::wstring>& keptAside);
};
