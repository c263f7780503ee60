#pragma once

class ApplicationThemesHost;
class IMonitorLayout;

// What the window layer gives the main frame the edition factory makes:
// the monitors (may be null), the "--extended" switch and the themes (may
// be null).
struct MainFrameSetup {
    const IMonitorLayout* monitors = nullptr;
    bool extended = false;
    ApplicationThemesHost* themes = nullptr;
};
