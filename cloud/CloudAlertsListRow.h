#pragma once
#include "alerts/IAlertListRow.h"

#include <string>

// A cloud alert definition in the defined-alerts grid.
class CloudAlertsListRow : public IAlertListRow {
public:
    CloudAlertsListRow(std::wstring name, std::wstring instrumentText, bool active, int alertId);

    std::wstring GetCellText(int column) const override;
    // The grid rebuilds cloud rows instead.
    void Refresh() override {}
    int GetAlertId() const override { return m_alertId; }
    bool IsEditable() const override { return true; }
    bool IsActive() const override { return m_active; }
    int GetKind() const override { return kCloud; }

private:
    std::wstring m_instrumentText;
    std::wstring m_name;
    bool m_active;
    int m_alertId;
};
