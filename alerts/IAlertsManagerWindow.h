#pragma once
#include "alerts/IAlertsSelection.h"

#include <string>

class Settings;
class V5Settings;
class Wnd;

// The alerts manager window (dialog 135) as the alerts module reaches it. On
// creation it attaches its two grids to the module's grid models.
class IAlertsManagerWindow : public IAlertsSelection {
public:
    virtual bool HasWindow() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void Show(bool show) = 0;
    virtual Wnd* GetWnd() const = 0;
    // The window's state in its files (".v4AM", ".v5AM").
    virtual void SaveState(Settings& node) const = 0;
    virtual void SaveV5State(V5Settings& node) const = 0;
    virtual void LoadState(const Settings& node, int flag) = 0;
    virtual void Destroy() = 0;
    // Selects the first defined-alerts line of that row kind showing that
    // name, as a click would; nothing when there is none.
    virtual void SelectDefinedAlertRow(const std::wstring& name, int kind) = 0;
};
