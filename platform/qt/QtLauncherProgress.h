#pragma once

// The taskbar progress on the launcher-entry D-Bus interface
// ("com.canonical.Unity.LauncherEntry") that the docks of KDE, GNOME and
// others read: sent when a session bus is there, else nothing.
class QtLauncherProgress {
public:
    static void Install();
    static void Uninstall();
};
