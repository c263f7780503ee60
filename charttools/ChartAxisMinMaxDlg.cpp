/*
 * Passes the axis range from the chart to two edits as text and reads it back as numbers.
 * GetMinMax is the one check of the range, and OnOkClicked closes the popup only when it yields a
 * pair.
 */
#include "charttools/ChartAxisMinMaxDlg.h"

#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/VirtualKeys.h"

void ChartAxisMinMaxDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kMinId, m_min);
    DDX_Control(exchange, kMaxId, m_max);
    DDX_Control(exchange, kSeparatorId, m_separator);
}

void ChartAxisMinMaxDlg::FillFromChart()
{
    std::wstring minimum;
    std::wstring maximum;
    ActiveObjectsContainer::GetMinMaxFromAxisValue(minimum, maximum);
    SetMinMax(minimum, maximum);
}

void ChartAxisMinMaxDlg::SetMinMax(const std::wstring& minimum, const std::wstring& maximum)
{
    m_min.SetWindowText(minimum);
    m_max.SetWindowText(maximum);
    m_separator.SetLinePos(Separator::kLineMiddle);
    m_focusOnMin = true;
    FocusStep();
}

// m_focusOnMin names the edit the next step will focus. SetMinMax sets it and steps once, so the
// minimum gets the keyboard and the first Tab goes to the maximum.
void ChartAxisMinMaxDlg::FocusStep()
{
    FocusAll(m_focusOnMin ? static_cast<Wnd&>(m_min) : m_max);
    m_focusOnMin = !m_focusOnMin;
}

std::optional<std::pair<double, double>> ChartAxisMinMaxDlg::GetMinMax() const
{
    const auto minimum = m_min.GetValue();
    const auto maximum = m_max.GetValue();
    // Equal numbers are refused too: 5 and 5 make no range. The negated comparison also turns away
    // a NaN.
    if (!minimum || !maximum || !(*minimum < *maximum))
        return std::nullopt;
    return std::pair{*minimum, *maximum};
}

void ChartAxisMinMaxDlg::OnOkClicked()
{
    if (GetMinMax())
        ClosePopup(true);
}

bool ChartAxisMinMaxDlg::OnPopupKey(unsigned key)
{
    if (key == VK_TAB) {
        FocusStep();
        return true;
    }
    return ChartPopupDlg::OnPopupKey(key);
}
