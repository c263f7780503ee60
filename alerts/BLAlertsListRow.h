#pragma once
#include "alerts/IAlertListRow.h"

#include <string>

class AlertModule;

// The defined-alerts row of a local alert; its texts are read from the alert
// list by Refresh.
class BLAlertsListRow : public IAlertListRow {
public:
    BLAlertsListRow(AlertModule* module, int alertId);

    std::wstring GetCellText(int column) const override;
    void Refresh() override;
    int GetAlertId() const override { return m_alertId; }
    bool IsEditable() const override { return m_editable; }
    bool IsActive() const override { return m_active; }
    int GetKind() const override { return kLocal; }

private:
    std::wstring m_argumentName;
    std::wstring m_alertName;
    bool m_editable = false;
    bool m_active = false;
    AlertModule* m_module;
    int m_alertId;
};
