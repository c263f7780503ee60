#pragma once

#include <string>

class Settings;
class V5Settings;
class Wnd;

// What version 5 keeps of every module window besides the module's own
// state: its place in the panel, whether it shows, and the bounds of its
// client's size (0: no bound).
struct V5ClientSizeBounds {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
};

void SaveModuleWindowStateToV5(V5Settings& node, const Wnd& window, const V5ClientSizeBounds& bounds);

// The version-5 file of a module window that keeps its state as a settings
// tree: that tree under "WindowState", beside what every window keeps, under
// the root `moduleName` (its version-5 name). False when it cannot be written.
bool SaveModuleWindowToV5File(const std::wstring& path, const std::wstring& moduleName, const Wnd& window,
                              const Settings& state);
