/*
 * Ties the date pickers, the session count and their radios to a rules object that the owning
 * dialog supplies. A message enters through OnMessage, OnCommand or OnNotify turns it into a call
 * on the rules, and Show then writes the whole resulting state back to the controls. Bind and Init
 * must have run before the first Show, since Show works on the attached controls.
 */
#include "app/ChartRangeControls.h"

#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowMessages.h"

namespace {
using Rules = ChooseChartParamsRules;
} // namespace

void ChartRangeControls::Bind(DataExchange& exchange)
{
    DDX_Control(exchange, Rules::IdDateFrom, m_from);
    DDX_Control(exchange, Rules::IdDateTo, m_to);
    DDX_Control(exchange, Rules::IdSessions, m_sessions);
}

void ChartRangeControls::Init()
{
    m_from.SetFormat(L"dd-MM-yyyy");
    m_to.SetFormat(L"dd-MM-yyyy");
}

void ChartRangeControls::Show(Wnd& dialog, const Rules::State& state)
{
    // The limits go in before the times, so that new times meet the limits of the same state and
    // not those of an earlier one.
    for (ODateTimeCtrl* picker : {&m_from, &m_to}) {
        if (state.datesLimited)
            picker->SetRange(state.minDate, state.maxDate);
        else
            picker->ClearRange();
    }
    m_from.SetTime(state.from);
    m_to.SetTime(state.to);
    m_sessions.SetLimits(1, state.maxSessions);
    // Writing an edit's text raises EN_CHANGE, which would come back through OnMessage into Show.
    // Writing only a different number ends that round and leaves the field alone while the user
    // types.
    if (m_sessions.GetValue() != state.sessions)
        m_sessions.SetValue(state.sessions);
    for (unsigned id : {unsigned(Rules::IdRadioDates), unsigned(Rules::IdRadioSessions)}) {
        if (auto* radio = dynamic_cast<ButtonCtrl*>(dialog.GetDlgItem(id))) {
            radio->SetCheck(state.checkedRadio == id ? BST_CHECKED : BST_UNCHECKED);
            radio->EnableWindow(state.radiosEnabled);
        }
    }
    if (Wnd* toLabel = dialog.GetDlgItem(Rules::IdToLabel))
        toLabel->EnableWindow(state.toLabelEnabled && !m_endIsToday);
    m_from.EnableWindow(state.fromEnabled);
    m_to.EnableWindow(state.toEnabled && !m_endIsToday);
    m_sessions.EnableWindow(state.sessionsEnabled);
}

bool ChartRangeControls::OnMessage(Wnd& dialog, Rules& rules, unsigned message, WParam wParam, LParam lParam)
{
    const bool handled = message == WM_COMMAND ? OnCommand(rules, LoWord(wParam), HiWord(wParam))
                                               : message == WM_NOTIFY && OnNotify(rules, lParam);
    if (handled)
        Show(dialog, rules.GetState());
    return handled;
}

bool ChartRangeControls::OnCommand(Rules& rules, unsigned id, unsigned code)
{
    // Only these notification codes count as input. Others from the same controls, such as focus
    // changes, answer false and go on to the dialog's own handling.
    if ((id == Rules::IdRadioDates || id == Rules::IdRadioSessions) && code == BN_CLICKED)
        rules.OnRadio(id);
    else if (id == Rules::IdSessions && code == EN_CHANGE)
        rules.OnSessionsChanged(m_sessions.GetValue());
    else
        return false;
    return true;
}

bool ChartRangeControls::OnNotify(Rules& rules, LParam lParam)
{
    auto* header = reinterpret_cast<NotifyHeader*>(lParam);
    // The code is tested before the cast below, because only a date-change notification carries
    // the larger structure.
    if (!header || header->code != ODateTimeCtrl::kDateTimeChange ||
        (header->idFrom != Rules::IdDateFrom && header->idFrom != Rules::IdDateTo))
        return false;
    const auto* change = static_cast<const ODateTimeCtrl::DateTimeChangeNotify*>(header);
    // A change without the valid-time flag is passed on as an empty date, not as whatever time the
    // structure holds.
    rules.OnDateChanged(header->idFrom, change->flags == ODateTimeCtrl::kValidTime ? change->time : NDateTime{});
    return true;
}

void ChartRangeControls::ShowRefusal(Wnd& dialog, const ChooseChartParamsRules::State& state)
{
    if (!state.refusal.empty())
        MessageBox(&dialog, state.refusal, dialog.GetWindowText(), MB_OK | MB_ICONWARNING);
}
