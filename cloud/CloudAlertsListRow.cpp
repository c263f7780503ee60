/*
 * Holds the display data of one alert row: column 0 gives the name, column 1 the instrument, and
 * other columns stay empty.
 */
#include "cloud/CloudAlertsListRow.h"

CloudAlertsListRow::CloudAlertsListRow(std::wstring name, std::wstring instrumentText, bool active, int alertId)
    : m_instrumentText(std::move(instrumentText)), m_name(std::move(name)), m_active(active), m_alertId(alertId)
{
}

std::wstring CloudAlertsListRow::GetCellText(int column) const
{
    switch (column) {
    case 0: return m_name;
    case 1: return m_instrumentText;
    default: return {};
    }
}
