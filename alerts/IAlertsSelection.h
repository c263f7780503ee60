#pragma once

// What the alert commands read of the alerts manager window: the selected
// row of the defined-alerts grid and the active tab. The window implements
// it; tests fake it.
class IAlertsSelection {
public:
    virtual ~IAlertsSelection() = default;
    // The selected row of the defined-alerts grid; -1 when none.
    virtual int GetSelectedAlertRow() const = 0;
    // Whether the defined-alerts tab ("Zdefiniowane") is the active one.
    virtual bool IsDefinedAlertsTabActive() const = 0;
};
