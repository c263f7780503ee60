/*
 * Turns the stored names, value and time of a fired alert into cell texts on request, in two forms
 * that differ only in the value column.
 */
#include "alerts/BLGeneratedAlertDescription.h"

#include "alerts/AlertTexts.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

// Both names must be non-null, since GetCellText dereferences them without a test.
BLGeneratedAlertDescription::BLGeneratedAlertDescription(SharedText argumentName, int precision,
                                                         SharedText alertName, const NDateTime& time, int side,
                                                         int alertId, double value)
    : m_argumentName(std::move(argumentName)),
      m_alertName(std::move(alertName)),
      m_time(time),
      m_value(value),
      m_precision(precision),
      m_side(side),
      m_alertId(alertId)
{
}

std::wstring BLGeneratedAlertDescription::GetCellText(int column) const
{
    switch (column) {
    case 0:
        return *m_alertName;
    case 1:
        return *m_argumentName;
    case 2:
        return FormatAlertValue(m_precision, m_value);
    case 3:
        return FormatTimeText(m_time);
    default:
        return {};
    }
}

std::wstring BLGeneratedAlertDescription::GetDisplayText(int column) const
{
    // Caught before the general case, which would return the value as FormatAlertValue writes it.
    // Columns outside 0 to 3 are empty in both forms.
    if (column == 2)
        return PolishNumber::Format(m_value, m_precision);
    if (column >= 0 && column <= 3)
        return GetCellText(column);
    return {};
}
