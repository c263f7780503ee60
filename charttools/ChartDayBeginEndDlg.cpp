/*
 * Shows the chart's day begin and end in two time pickers and reads them back as fractions of a
 * day. FillFromChart goes through SetDayBeginEnd, which also keeps the pair in m_set as the
 * fallback for unreadable text. Clicks on the up-downs arrive in OnNotify and step the matching
 * picker.
 */
#include "charttools/ChartDayBeginEndDlg.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"

void ChartDayBeginEndDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kBeginId, m_begin);
    DDX_Control(exchange, kBeginSpinId, m_beginSpin);
    DDX_Control(exchange, kEndId, m_end);
    DDX_Control(exchange, kEndSpinId, m_endSpin);
    DDX_Control(exchange, kSeparatorId, m_separator);
}

bool ChartDayBeginEndDlg::OnInitDialog()
{
    const bool result = ChartPopupDlg::OnInitDialog();
    for (auto [spin, edit] : {std::pair{&m_beginSpin, &m_begin}, std::pair{&m_endSpin, &m_end}}) {
        spin->SetBuddy(edit);
        // Up is a step forward in time.
        spin->SetRange(0, 1);
    }
    return result;
}

void ChartDayBeginEndDlg::FillFromChart()
{
    const auto [begin, end] = ActiveObjectsContainer::GetLinearScaleDayBeginEnd();
    SetDayBeginEnd(begin, end);
}

void ChartDayBeginEndDlg::SetDayBeginEnd(double begin, double end)
{
    // Typing and stepping do not touch m_set, so it holds the pair from the last fill.
    m_set = {begin, end};
    m_begin.SetTime(begin);
    m_end.SetTime(end);
    FocusAll(m_begin);
}

std::pair<double, double> ChartDayBeginEndDlg::GetDayBeginEnd() const
{
    // Each time falls back on its own: with 09:00 and 17:00 set, an unreadable begin and an end of
    // 16:30 give 09:00 and 16:30.
    return {m_begin.GetTime().value_or(m_set.first), m_end.GetTime().value_or(m_set.second)};
}

bool ChartDayBeginEndDlg::OnPopupKey(unsigned key)
{
    if (key == VK_TAB) {
        // To the other picker than the one with the keyboard, wherever the
        // keyboard was put (a refused time puts it on its picker).
        const bool onBegin = GetFocus() == &m_begin;
        // With the keyboard on neither picker, Tab goes to the begin.
        FocusAll(onBegin ? m_end : m_begin);
        return true;
    }
    return ChartPopupDlg::OnPopupKey(key);
}

void ChartDayBeginEndDlg::OnOkClicked()
{
    // The begin is checked first and the loop stops at the first unreadable time, so one message
    // appears at a time. Without a mediator there is no message, but the popup still stays open
    // with that picker focused.
    for (TimeUpDownCtrl* picker : {&m_begin, &m_end}) {
        if (picker->GetTime())
            continue;
        const std::wstring text = L"\"" + picker->GetWindowText() + L"\" nie jest godziną. Wpisz ją jako GG:MM.";
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->ShowMessage(L"Zakres liniowej", text, MB_OK | MB_ICONWARNING);
        FocusAll(*picker);
        return;
    }
    ChartPopupDlg::OnOkClicked();
}

bool ChartDayBeginEndDlg::OnNotify(WParam wParam, LParam lParam, LResult* result)
{
    const auto* header = reinterpret_cast<const NmUpDown*>(lParam);
    // Only a position change from one of the two up-downs is handled here; other notifications go
    // to the base.
    TimeUpDownCtrl* picker = !header || header->code != UDN_DELTAPOS ? nullptr
                             : header->idFrom == kBeginSpinId       ? &m_begin
                             : header->idFrom == kEndSpinId         ? &m_end
                                                                    : nullptr;
    if (!picker)
        return ChartPopupDlg::OnNotify(wParam, lParam, result);
    // OnPopupKey goes by the focus, so after a click on an up-down Tab leads away from the picker
    // just stepped.
    picker->SetFocus();
    picker->Step(header->iDelta);
    // The time is the picker's; the up-down keeps no position of its own.
    if (result)
        *result = 1;
    return true;
}

std::pair<double, double> ChartDayBeginEndManager::GetDayBeginEnd() const
{
    // GetDialog is also null once the dialog's window is gone, and then the chart's times are
    // returned again.
    return GetDialog() ? GetDialog()->GetDayBeginEnd() : ActiveObjectsContainer::GetLinearScaleDayBeginEnd();
}
