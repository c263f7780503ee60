/*
 * Stacks an alert's three groups in one list, where each even row is a group header drawn here and
 * the odd row after it carries a child panel. Opening or closing a group changes the height of its
 * panel row, and FitHeightToRows then resizes the control, populates it and passes the difference
 * to the owner. Initialize supplies the panels, so it comes before any use of the rows. The add
 * button in a side's header is only drawn, so its press is tracked with mouse capture across the
 * mouse handlers.
 */
#include "alerts/AlertDefinitionReportControl.h"

#include "alerts/AlertGridPainting.h"
#include "alerts/DirectAlertPanelDlg.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/WindowStyles.h"

#include <utility>

namespace {

constexpr COLORREF kGroupBack = RGB(222, 227, 235);
constexpr COLORREF kGroupLine = RGB(160, 168, 180);
constexpr wchar_t kAddCaption[] = L"dodaj nowe wyrażenie";
constexpr int kGlyphWidth = 18;
constexpr int kPropertiesGroup = 2;
const wchar_t* const kCaptions[] = {L"Alert kupna", L"Alert sprzedaży", L"Właściowości alertu"};

} // namespace

void AlertDefinitionReportControl::Initialize(DirectAlertPanelDlg& buy, DirectAlertPanelDlg& sell, Wnd& properties)
{
    m_buy = &buy;
    m_sell = &sell;
    m_properties = &properties;
    // Taken once, while the window still has the size it was created with; a row closed to 0 later
    // could not give it back.
    m_propertiesHeight = properties.GetWindowRect().Height();
    SetColumns({{GetClientRect().Width(), true}});
    for (Wnd* panel : {static_cast<Wnd*>(m_buy), static_cast<Wnd*>(m_sell), m_properties})
        panel->ShowWindow(SW_SHOW);
    FitHeightToRows();
}

Wnd* AlertDefinitionReportControl::GetRowWindow(int row) const
{
    switch (row) {
    case 1: return m_buy;
    case 3: return m_sell;
    case 5: return m_properties;
    default: return nullptr;
    }
}

int AlertDefinitionReportControl::GetRowHeight(int row) const
{
    if (row % 2 == 0)
        return kGroupHeight;
    // A closed group keeps its panel row at height 0, so the row numbers do not shift: row 3
    // belongs to group 1 whether it is open or not.
    if (!m_expanded[static_cast<std::size_t>(row / 2)])
        return 0;
    if (row == 1 && m_buy)
        return m_buy->NeededHeight();
    if (row == 3 && m_sell)
        return m_sell->NeededHeight();
    return m_propertiesHeight;
}

void AlertDefinitionReportControl::SetExpanded(int group, bool expanded)
{
    m_expanded[static_cast<std::size_t>(group)] = expanded;
    if (Wnd* panel = GetRowWindow(group * 2 + 1))
        panel->ShowWindow(expanded ? SW_SHOW : SW_HIDE);
    FitHeightToRows();
}

void AlertDefinitionReportControl::FitHeightToRows()
{
    const int height = GetTotalRowsHeight();
    // Measured before the move, so that the owner gets new minus old height: from 300 to 324 it is
    // told 24, and on shrinking a negative number. An unchanged height moves and reports nothing.
    const CRect place = GetWindowRect();
    if (GetParent()) {
        CRect inParent = place;
        GetParent()->ScreenToClient(inParent);
        if (height != place.Height())
            MoveWindow(inParent.left, inParent.top, inParent.Width(), height, true);
    }
    Populate();
    if (height != place.Height() && m_resized)
        m_resized(height - place.Height());
}

void AlertDefinitionReportControl::DrawRow(Graphics& dc, int row, const CRect& rect)
{
    // Odd rows belong to the panel windows, so there is nothing to draw for them here.
    if (row % 2 != 0)
        return;
    const int group = row / 2;
    dc.FillSolidRect(rect, kGroupBack);
    if (row > 0)
        dc.FillSolidRect({rect.left, rect.top, rect.right, rect.top + 2}, kGroupLine);
    // The properties show the kit's glyph; a side's check box tells whether
    // the side is open.
    const bool expanded = m_expanded[static_cast<std::size_t>(group)];
    const CRect glyph{rect.left + 3, rect.top, rect.left + 3 + kGlyphWidth, rect.bottom};
    if (group == kPropertiesGroup) {
        DrawGroupGlyph(dc, glyph, expanded);
    } else {
        const int top = rect.top + (rect.Height() - ButtonCtrl::kCheckBoxSize) / 2 - 1;
        ButtonCtrl::DrawCheckBox(dc, {glyph.left + 3, top}, expanded ? BST_CHECKED : BST_UNCHECKED, true, false);
    }
    dc.SetBkMode(Graphics::BkMode::Transparent);
    dc.SetTextColor(RGB(0, 0, 0));
    Font bold = dc.GetFont();
    bold.weight = Font::Bold;
    dc.SetFont(bold);
    CRect caption{rect.left + 24, rect.top, rect.right, rect.bottom};
    dc.DrawText(kCaptions[group], caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (group < 2 && m_expanded[static_cast<std::size_t>(group)]) {
        dc.SetTextColor(AlertGridPainting::kAddText);
        CRect add = AddButtonIn(rect);
        // Held down over it: the button sinks a pixel.
        if (group == m_pressedGroup && m_pressedOver)
            add = {add.left + 1, add.top + 1, add.right + 1, add.bottom + 1};
        const Image& picture = AlertGridPainting::Picture(AlertGridPainting::kAddExpression);
        // The caption is drawn right aligned, so its width gives its left edge, and the picture
        // goes 5 pixels before that: right 394, text 110 and picture 16 put it at 263.
        const int textLeft = add.right - dc.GetTextExtent(kAddCaption).cx;
        dc.DrawImage(picture, CPoint{textLeft - picture.GetWidth() - 5, add.top + (add.Height() - picture.GetHeight()) / 2});
        dc.DrawText(kAddCaption, add, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
}

// Drawing and hit testing both take the rectangle from here, so they cannot drift apart. A row
// ending at 400 gives 230 to 394.
CRect AlertDefinitionReportControl::AddButtonIn(const CRect& groupRow)
{
    return {groupRow.right - 170, groupRow.top, groupRow.right - 6, groupRow.bottom};
}

CRect AlertDefinitionReportControl::GetAddButtonRect(int group) const
{
    return AddButtonIn(GetRowRect(group * 2));
}

void AlertDefinitionReportControl::OnItemClick(int row, int /*column*/, CPoint point)
{
    if (row % 2 != 0)
        return;
    const int group = row / 2;
    if (group < 2 && m_expanded[static_cast<std::size_t>(group)] && GetAddButtonRect(group).PtInRect(point)) {
        m_pressedGroup = group;
        m_pressedOver = true;
        // Capture brings the release here even when the mouse has left the control; without it the
        // press could stay pending.
        SetCapture();
        Invalidate(false);
        return;
    }
    SetExpanded(group, !m_expanded[static_cast<std::size_t>(group)]);
}

void AlertDefinitionReportControl::OnMouseMove(unsigned flags, CPoint point)
{
    if (m_pressedGroup >= 0) {
        const bool over = GetAddButtonRect(m_pressedGroup).PtInRect(point);
        // Repaints only when the mouse crosses the button's edge, not on each move.
        if (over != m_pressedOver) {
            m_pressedOver = over;
            Invalidate(false);
        }
    }
    ReportControl::OnMouseMove(flags, point);
}

void AlertDefinitionReportControl::OnLButtonUp(unsigned flags, CPoint point)
{
    if (m_pressedGroup < 0) {
        ReportControl::OnLButtonUp(flags, point);
        return;
    }
    // The press is ended before the row is added, so that any painting or layout the new row
    // causes finds none pending.
    const int group = std::exchange(m_pressedGroup, -1);
    m_pressedOver = false;
    ReleaseCapture();
    // Only a release over the button adds: pressing and sliding off is a change of mind.
    if (GetAddButtonRect(group).PtInRect(point))
        (group == 0 ? m_buy : m_sell)->GetReport().AddExpressionRow();
    Invalidate(false);
}
