/*
 * Lets the user pick an interval kind, its multiplicity and a number of sessions for the chart.
 * FillFromChart reads the chart's present values, and SetChartInterval stores them and selects
 * them in the controls. Each change of kind runs OnIntervalChanged, which rebuilds the
 * multiplicity list and then adjusts the sessions to the kind's limit. OnOkClicked closes the
 * popup only when both numbers are correct, and the window manager reads the results from the
 * dialog's controls.
 */
#include "charttools/ChangeIntervalMultiplicityDlg.h"

#include "platform/core/IntervalLimits.h"
#include "platform/core/IntervalTranslator.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartIntervalLimits.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>

namespace {

constexpr int kKinds = 8;
constexpr int kMinuteKind = 3;
constexpr int kTickKind = 1;

}   // namespace

// An unknown kind, such as the 0 that GetSelectedInterval gives without a selection, has no
// presets and leaves the list empty.
std::vector<unsigned> ChangeIntervalMultiplicityDlg::Presets(int interval)
{
    if (interval == kMinuteKind)
        return {1, 5, 10, 15, 20, 25, 30};
    if (interval >= 1 && interval <= kKinds)
        return {1, 2, 3, 4, 5, 6, 10};
    return {};
}

void ChangeIntervalMultiplicityDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kIntervalId, m_interval);
    DDX_Control(exchange, kMultiplicityId, m_multiplicity);
    DDX_Control(exchange, kSessionsId, m_sessions);
    for (std::size_t i = 0; i < m_separators.size(); ++i)
        DDX_Control(exchange, kSeparatorIds[i], m_separators[i]);
}

bool ChangeIntervalMultiplicityDlg::OnInitDialog()
{
    ChartPopupDlg::OnInitDialog();
    m_sessions.SetLimits(1, IntervalLimits::kMaxSessions);
    for (int kind = 1; kind <= kKinds; ++kind) {
        const int index = m_interval.AddString(IntervalTranslator::TranslateInterwalToLabel(EInterval(kind)));
        // The kind travels as item data, so a selection is read back and searched by kind and not
        // by its position in the list.
        m_interval.SetItemData(index, static_cast<std::uintptr_t>(kind));
    }
    m_interval.SetCurSel(0);
    // The first kind is selected by code here, so the multiplicity list and the limits that depend
    // on it are set up by a direct call.
    OnIntervalChanged();
    return false;
}

void ChangeIntervalMultiplicityDlg::FillFromChart()
{
    int interval = 0;
    unsigned multiplicity = 0;
    bool multiplyTicks = true;
    unsigned sessions = 1;
    // A result of 0 means there is nothing to change: OK goes off, OnOkClicked does nothing, and
    // the controls keep what they showed before.
    m_enabled = ActiveObjectsContainer::GetMaxIntervalMultiplicity(interval, multiplicity, multiplyTicks, sessions) != 0;
    if (Wnd* ok = GetDlgItem(kOkId))
        ok->EnableWindow(m_enabled);
    if (m_enabled)
        SetChartInterval(interval, multiplicity, multiplyTicks, sessions);
    // The popup takes the keys as it drops down.
    m_interval.SetFocus();
}

void ChangeIntervalMultiplicityDlg::SetChartInterval(int interval, unsigned multiplicity, bool multiplyTicks,
                                                     unsigned sessions)
{
    if (interval == 0 || multiplicity == 0)
        return;
    for (int i = 0; i < m_interval.GetCount(); ++i) {
        if (static_cast<int>(m_interval.GetItemData(i)) == interval) {
            m_interval.SetCurSel(i);
            break;
        }
    }
    // These three are stored before OnIntervalChanged, which reads them to enable the
    // multiplicity, pick the preset and restore the sessions. The chart's own session count is set
    // after it, as the call may have put another number there.
    m_currentMultiplicity = multiplicity;
    m_multiplyTicks = multiplyTicks;
    m_storedSessions = sessions;
    OnIntervalChanged();
    m_sessions.SetValue(sessions);
    m_sessions.CheckCorrectness();
}

int ChangeIntervalMultiplicityDlg::GetSelectedInterval() const
{
    const int selected = m_interval.GetCurSel();
    return selected < 0 ? 0 : static_cast<int>(m_interval.GetItemData(selected));
}

bool ChangeIntervalMultiplicityDlg::OnCommand(WParam wParam, LParam lParam)
{
    if (LoWord(wParam) == kIntervalId && HiWord(wParam) == CBN_SELCHANGE) {
        OnIntervalChanged();
        return true;
    }
    return ChartPopupDlg::OnCommand(wParam, lParam);
}

void ChangeIntervalMultiplicityDlg::OnIntervalChanged()
{
    const int kind = GetSelectedInterval();
    // The tick kind takes a multiplicity only when m_multiplyTicks allows it; the other kinds
    // always do.
    m_multiplicity.EnableWindow(kind != kTickKind || m_multiplyTicks);
    m_multiplicity.SetLimits(1, IntervalLimits::GetLimitMultiplicity(EInterval(kind)));
    m_multiplicity.ResetContent();
    int matched = -1;
    for (const unsigned preset : Presets(kind)) {
        const int index = m_multiplicity.AddString(std::to_wstring(preset));
        // The chart's multiplicity stays remembered across changes of kind. With 15 on a minute
        // chart, the tick kind has no such preset and falls back to 1, and going back to minutes
        // selects 15 again.
        if (preset == m_currentMultiplicity)
            matched = index;
    }
    if (matched < 0 && m_multiplicity.GetCount() > 0)
        matched = 0;
    if (matched >= 0)
        m_multiplicity.SetCurSel(matched);
    m_multiplicity.Validate();
    ApplySessionLimit();
}

void ChangeIntervalMultiplicityDlg::ApplySessionLimit()
{
    unsigned limit = 1;
    // With a day limit, a wrong or too large number is cut to it: 30 sessions under a limit of 10
    // become 10, while 5 stays. For a kind without one, the stored number replaces whatever the
    // edit holds.
    if (ChartIntervalLimits::GetDaysLimit(EInterval(GetSelectedInterval()), limit)) {
        if (!m_sessions.IsValueValid() || m_sessions.GetValue() > limit)
            m_sessions.SetValue(limit);
    } else {
        m_sessions.SetValue(m_storedSessions);
    }
}

void ChangeIntervalMultiplicityDlg::OnOkClicked()
{
    if (!m_enabled)
        return;
    // The answer is kept before the correction: a wrong multiplicity is set to the minimum, yet
    // the popup stays open to show it, and the next OK can accept it.
    const bool multiplicityCorrect = m_multiplicity.ValueIsCorrect();
    if (!multiplicityCorrect)
        m_multiplicity.SetMinValue();
    if (!m_sessions.IsValueValid()) {
        unsigned limit = IntervalLimits::kMaxSessions;
        ChartIntervalLimits::GetDaysLimit(EInterval(GetSelectedInterval()), limit);
        // The text names the lower of the kind's day limit and the general maximum. The edit is
        // corrected only after the message.
        MessageBox(this, IntervalLimits::SessionsOutOfRangeText(std::min(limit, IntervalLimits::kMaxSessions)),
                   L"Interwał", MB_OK | MB_ICONWARNING);
        ApplySessionLimit();
        return;
    }
    if (multiplicityCorrect)
        ClosePopup(true);
}

bool ChangeIntervalMultiplicityDlg::HitTestDroppedLists(CPoint screenPoint) const
{
    // A dropped list can reach beyond the popup's own rectangle, so a point on either list counts
    // as inside too.
    return GetWindowRect().PtInRect(screenPoint) || m_interval.GetDroppedControlRect().PtInRect(screenPoint) ||
           m_multiplicity.GetDroppedControlRect().PtInRect(screenPoint);
}

unsigned ChangeIntervalMultiplicityWindowManager::GetMultiplicity() const
{
    // The answer is 0 both without a dialog and when the combo holds no value, so callers must not
    // take 0 for a multiplicity.
    return GetDialog() ? GetDialog()->GetMultiplicityCombo().GetValue().value_or(0) : 0;
}

unsigned ChangeIntervalMultiplicityWindowManager::GetSessions() const
{
    return GetDialog() ? GetDialog()->GetSessionsEdit().GetValue() : 0;
}

bool ChangeIntervalMultiplicityWindowManager::OnMouseHitTest(CPoint screenPoint)
{
    return GetDialog() && GetDialog()->HitTestDroppedLists(screenPoint);
}
