#pragma once
#include "alerts/IGeneratedAlertListRow.h"
#include "alerts/RowHighlight.h"
#include "platform/core/NDateTime.h"

#include <memory>
#include <string>

// The history row of a fired local alert. It keeps the names as the alert
// shares them with its other rows, and the value and the time as numbers,
// written as texts when shown: a firing then copies no text.
class BLGeneratedAlertDescription : public IGeneratedAlertListRow {
public:
    using SharedText = std::shared_ptr<const std::wstring>;

    BLGeneratedAlertDescription(SharedText argumentName, int precision, SharedText alertName, const NDateTime& time,
                                int side, int alertId, double value);

    bool HasIcon(int column) const override { return column == 0; }
    std::wstring GetName() const override { return GetCellText(0); }
    std::wstring GetCellText(int column) const override;
    int GetCellAlignment(int column) const override { return column == 2 || column == 3 ? 2 : 0; }
    int GetSide() const override { return m_side; }
    // The value column as a plain number; the cell text keeps "PKC" and "PCR".
    std::wstring GetDisplayText(int column) const override;
    int GetAlertId() const override { return m_alertId; }
    bool IsCloudEvent() const override { return false; }
    bool IsHighlightOver() override { return m_highlight.IsOver(RowHighlight::NowTicks()); }

private:
    SharedText m_argumentName;
    SharedText m_alertName;
    NDateTime m_time;
    double m_value;
    int m_precision;
    int m_side;
    int m_alertId;
    RowHighlight m_highlight;
};
