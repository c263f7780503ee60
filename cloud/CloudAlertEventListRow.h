#pragma once
#include "alerts/IGeneratedAlertListRow.h"
#include "alerts/RowHighlight.h"

#include <cstdint>
#include <string>

// A fired cloud alert in the history grid.
class CloudAlertEventListRow : public IGeneratedAlertListRow {
public:
    // `time` in seconds since 1970 (UTC), shown in Warsaw time; `side` 0 buy, 1 sell.
    CloudAlertEventListRow(int alertId, std::wstring name, std::wstring instrumentText, double value,
                           std::int64_t time, int precision, int side);

    bool HasIcon(int column) const override { return column == 0; }
    std::wstring GetName() const override { return GetCellText(0); }
    std::wstring GetCellText(int column) const override;
    int GetCellAlignment(int column) const override { return column == 2 || column == 3 ? 2 : 0; }
    int GetSide() const override;
    std::wstring GetDisplayText(int column) const override;
    int GetAlertId() const override { return m_alertId; }
    bool IsCloudEvent() const override { return true; }
    bool IsHighlightOver() override { return m_highlight.IsOver(RowHighlight::NowTicks()); }

    // The time column in Warsaw time: "HH:MM:SS" for an event of the day of
    // `today`, else "YYYY-MM-DD" (both in seconds since 1970, UTC).
    static std::wstring FormatEventTime(std::int64_t time, std::int64_t today);

private:
    int m_alertId;
    double m_value;
    std::wstring m_name;
    std::wstring m_instrumentText;
    std::int64_t m_time;
    int m_precision;
    int m_side;
    RowHighlight m_highlight;
};
