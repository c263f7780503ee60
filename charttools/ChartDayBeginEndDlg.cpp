#include "charttools/ChartDayBeginEndDlg.h"

#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/VirtualKeys.h"

#include <cmath>
#include <cwchar>

namespace {

constexpr int kMinutesADay = 24 * 60;

}   // namespace

void ChartDayBeginEndDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kBeginId, m_begin);
    DDX_Control(exchange, kEndId, m_end);
}

void ChartDayBeginEndDlg::FillFromChart()
{
    const auto [begin, end] = ActiveObjectsContainer::GetLinearScaleDayBeginEnd();
    SetDayBeginEnd(begin, end);
}

void ChartDayBeginEndDlg::SetDayBeginEnd(double begin, double end)
{
    m_set = {begin, end};
    m_begin.SetWindowText(FormatTime(begin));
    m_end.SetWindowText(FormatTime(end));
    m_focusOnBegin = true;
    FocusAll(m_begin);
    m_focusOnBegin = false;
}

std::pair<double, double> ChartDayBeginEndDlg::GetDayBeginEnd() const
{
    return {ParseTime(m_begin.GetWindowText()).value_or(m_set.first),
            ParseTime(m_end.GetWindowText()).value_or(m_set.second)};
}

bool ChartDayBeginEndDlg::OnPopupKey(unsigned key)
{
    if (key == VK_TAB) {
        FocusAll(m_focusOnBegin ? m_begin : m_end);
        m_focusOnBegin = !m_focusOnBegin;
        return true;
    }
    return ChartPopupDlg::OnPopupKey(key);
}

std::wstring ChartDayBeginEndDlg::FormatTime(double dayFraction)
{
    const int minutes = static_cast<int>(std::lround(dayFraction * kMinutesADay)) % kMinutesADay;
    wchar_t text[8];
    std::swprintf(text, 8, L"%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

std::optional<double> ChartDayBeginEndDlg::ParseTime(const std::wstring& text)
{
    unsigned hours = 0;
    unsigned minutes = 0;
    wchar_t rest = 0;
    if (std::swscanf(text.c_str(), L"%u:%u%lc", &hours, &minutes, &rest) != 2 || hours > 23 || minutes > 59)
        return std::nullopt;
    return static_cast<double>(hours * 60 + minutes) / kMinutesADay;
}

std::pair<double, double> ChartDayBeginEndManager::GetDayBeginEnd() const
{
    return GetDialog() ? GetDialog()->GetDayBeginEnd() : ActiveObjectsContainer::GetLinearScaleDayBeginEnd();
}
