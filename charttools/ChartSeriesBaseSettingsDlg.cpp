/*
 * Edits the base value of the active series in a dialog that also serves as its own popup manager.
 * UpdateWindowObjData loads the edit from the chart, and OnOkClicked copies the number to
 * m_baseValue.
 */
#include "charttools/ChartSeriesBaseSettingsDlg.h"

#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/DataExchange.h"
#include "ribbon/PopupBarBackground.h"

void ChartSeriesBaseSettingsDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kValueId, m_value);
    DDX_Control(exchange, kSeparatorId, m_separator);
}

bool ChartSeriesBaseSettingsDlg::CreateWindowObj(Wnd* parent)
{
    return GetSafeHwnd() != WndHandle{} || Create(kTemplateId, parent);
}

void ChartSeriesBaseSettingsDlg::UpdateWindowObjData()
{
    double value = 0.0;
    int precision = -1;
    // Only the edit is refilled; m_baseValue keeps the last confirmed number and may differ from
    // the one shown.
    if (ActiveObjectsContainer::GetBaseValueActiveSeries(value, precision))
        m_value.SetValue(value, precision);
    else
        m_value.SetWindowText(L"");
    FocusAll(m_value);
}

bool ChartSeriesBaseSettingsDlg::FillWindowObjBackground(Graphics& graphics)
{
    DrawPopupBarBackground(GetClientRect(), graphics);
    return true;
}

void ChartSeriesBaseSettingsDlg::OnOkClicked()
{
    const auto value = m_value.GetValue();
    if (!GetPopupControl() || !value)
        return;
    // Stored before the popup closes, so code that reacts to the closing already reads the new
    // value.
    m_baseValue = *value;
    ClosePopup(true);
}
