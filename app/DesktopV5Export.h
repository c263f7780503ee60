#pragma once
#include "app/DesktopSave.h"

#include <string>
#include <vector>

class PanelFrame;
class PulpitFrame;
class V5Settings;

// Writes the desktop for version 5 of the product: "X" plus the folder "X"
// beside it, one ".v5p" file per panel with its windows' version-5 files,
// as every desktop is saved (DesktopSave): only what the last export wrote
// there is replaced, and a save that fails leaves the previous one as it
// was. UI thread only.
class DesktopV5Export {
public:
    // The names of the windows a save left out (each logged), when asked for.
    using SkippedWindows = std::vector<std::wstring>;

    // The desktop with the modules' version-5 states; false (logged) when
    // a panel could not be written or the file not saved. A window that
    // cannot be written is left out of its panel.
    static bool SaveDesktop(PulpitFrame& frame, const std::wstring& path, SkippedWindows* skipped = nullptr);
    // The panels in tab order into the folder of `path`, their entries into
    // `node`.
    static bool SavePanels(PulpitFrame& frame, const std::wstring& path, V5Settings& node,
                           SkippedWindows* skipped = nullptr);
    // One panel's windows into the folder of `path`, the list into `path`.
    static bool SavePanel(PanelFrame& panel, const std::wstring& path, SkippedWindows* skipped = nullptr);

    // What an export of an older version names in its folder: its panel
    // files with their folders and module folders.
    static DesktopSave::Adopted OlderVersionFiles(const std::wstring& desktopPath);
};
