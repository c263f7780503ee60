/*
 * Edits the four chart margins as percentages and keeps opposite ones within 100 together.
 * FillFromChart hands the chart's margins to SetMargins, which shows them; each later change of an
 * edit arrives through OnCommand and may lower the opposite edit. OnOkClicked writes the edits
 * back into the same margins object and closes the popup. The m_coupling flag is up whenever code
 * sets an edit, so that only the user's changes are coupled.
 */
#include "charttools/ChangeChartMarginsDlg.h"

#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr unsigned kLimit = 100;

ChangeChartMarginsDlg::Side PartnerOf(ChangeChartMarginsDlg::Side side)
{
    using D = ChangeChartMarginsDlg;
    switch (side) {
    case D::Top: return D::Bottom;
    case D::Bottom: return D::Top;
    case D::Left: return D::Right;
    default: return D::Left;
    }
}

}   // namespace

void ChangeChartMarginsDlg::DoDataExchange(DataExchange& exchange)
{
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        DDX_Control(exchange, kEditIds[i], m_edits[i]);
    DDX_Control(exchange, kSeparatorId, m_separator);
}

bool ChangeChartMarginsDlg::OnInitDialog()
{
    ChartPopupDlg::OnInitDialog();
    for (NumberEditCtrl& edit : m_edits)
        edit.SetLimits(0, kLimit);
    return false;
}

void ChangeChartMarginsDlg::FillFromChart()
{
    SetMargins(ActiveObjectsContainer::GetChartMargins());
}

unsigned ChangeChartMarginsDlg::ValueOf(const ChartMargins& margins, Side side)
{
    switch (side) {
    case Top: return margins.PercentTop();
    case Bottom: return margins.PercentBottom();
    case Left: return margins.PercentLeft();
    default: return margins.PercentRight();
    }
}

// The object is kept, not copied, and OnOkClicked later writes into it, so a caller holding the
// same pointer sees the new values.
void ChangeChartMarginsDlg::SetMargins(std::shared_ptr<ChartMargins> margins)
{
    m_margins = std::move(margins);
    m_hasMargins = m_margins != nullptr;
    if (Wnd* ok = GetDlgItem(GetOkId()))
        ok->EnableWindow(m_hasMargins);
    // Without the flag, filling one edit could make OnEditChanged alter its partner while that one
    // still shows its former value.
    m_coupling = true;
    for (Side side : {Top, Bottom, Left, Right})
        m_edits[side].SetValue(m_margins ? ValueOf(*m_margins, side) : 0);
    m_coupling = false;
    FocusAll(m_edits[Right]);
}

bool ChangeChartMarginsDlg::OnCommand(WParam wParam, LParam lParam)
{
    if (HiWord(wParam) == EN_CHANGE) {
        for (Side side : {Top, Bottom, Left, Right}) {
            if (LoWord(wParam) == kEditIds[side]) {
                OnEditChanged(side);
                return true;
            }
        }
    }
    return ChartPopupDlg::OnCommand(wParam, lParam);
}

void ChangeChartMarginsDlg::OnEditChanged(Side side)
{
    if (m_coupling)
        return;
    const unsigned value = m_edits[side].GetValue();
    NumberEditCtrl& partner = m_edits[PartnerOf(side)];
    m_coupling = true;
    // A value above the limit leaves the partner no room, so it drops to 0. Otherwise the partner
    // gives way only when the sum is too big: with Bottom at 80, typing 30 into Top makes 110, and
    // Bottom becomes 70. A 0 never touches the partner.
    if (value > kLimit)
        partner.SetValue(0);
    else if (value != 0 && value + partner.GetValue() > kLimit)
        partner.SetValue(kLimit - value);
    m_coupling = false;
}

void ChangeChartMarginsDlg::OnOkClicked()
{
    if (!GetPopupControl() || !m_hasMargins)
        return;
    bool correct = true;
    m_coupling = true;
    for (Side side : {Top, Bottom, Left, Right}) {
        if (m_edits[side].IsValueValid())
            continue;
        // The coupling may have changed the partner to fit the wrong
        // value: both go back to the chart's.
        m_edits[side].SetValue(ValueOf(*m_margins, side));
        m_edits[PartnerOf(side)].SetValue(ValueOf(*m_margins, PartnerOf(side)));
        correct = false;
    }
    m_coupling = false;
    // After a correction the popup stays open with the restored values, and nothing has been
    // written to the margins yet; it takes another OK to accept them.
    if (!correct)
        return;
    m_margins->PercentTop(m_edits[Top].GetValue());
    m_margins->PercentBottom(m_edits[Bottom].GetValue());
    m_margins->PercentLeft(m_edits[Left].GetValue());
    m_margins->PercentRight(m_edits[Right].GetValue());
    ClosePopup(true);
}

bool ChangeChartMarginsDlg::OnPopupKey(unsigned key)
{
    // Tab goes round in a ring inside the popup: forward from Right to Top, back from Top to
    // Right. In between, false leaves the key unhandled here.
    if (key == VK_TAB) {
        Wnd* focus = InputState::GetFocus();
        const bool leftShift = InputState::IsLeftShiftPressed();
        if (leftShift && focus == &m_edits[Top]) {
            FocusAll(m_edits[Right]);
            return true;
        }
        if (!InputState::IsKeyDown(VK_SHIFT) && focus == &m_edits[Right]) {
            FocusAll(m_edits[Top]);
            return true;
        }
        return false;
    }
    return ChartPopupDlg::OnPopupKey(key);
}
