/*
 * Lays out, paints and hit-tests a list whose rows, heights and texts come from the deriving
 * class. No geometry is stored: row places are summed from the top whenever they are needed, so
 * painting, hit testing and window placement follow the owner's current answers. A press selects
 * the row, then tries to open the in-place editor, and reaches OnItemClick only when none opened.
 * The editor's callback leads back to EndEdit, which detaches the editor before it hands the text
 * to OnEditDone.
 */
#include "platform/kit/ReportControl.h"

#include "platform/kit/InplaceEdit.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"

#include <array>
#include <utility>

ReportControl::ReportControl() = default;

ReportControl::~ReportControl()
{
    // The editors are children of this window and their callback captures `this`, so they go while
    // the window still stands.
    m_edit.reset();
    m_retired.reset();
    if (GetSafeHwnd() != WndHandle{})
        DestroyWindow();
}

void ReportControl::Populate()
{
    // With row 4 selected and the list cut to 4 rows, 4 >= 4 clears the selection. A smaller index
    // stays, whichever row now has it.
    if (m_selectedRow >= GetRowCount())
        SelectRow(-1);
    PlaceRowWindows();
    Invalidate();
}

void ReportControl::SelectRow(int row)
{
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    // Rows draw their selected state (the alert rows' remove button).
    Invalidate();
}

void ReportControl::DrawGroupGlyph(Graphics& dc, const CRect& glyph, bool expanded)
{
    constexpr COLORREF kGlyph = RGB(70, 70, 70);
    const int x = (glyph.left + glyph.right) / 2;
    const int y = (glyph.top + glyph.bottom) / 2;
    if (expanded) {
        const std::array<CPoint, 3> down{CPoint{x - 4, y - 2}, CPoint{x + 4, y - 2}, CPoint{x, y + 2}};
        dc.FillPolygon(down, kGlyph);
    } else {
        const std::array<CPoint, 3> right{CPoint{x - 2, y - 4}, CPoint{x + 2, y}, CPoint{x - 2, y + 4}};
        dc.FillPolygon(right, kGlyph);
    }
}

int ReportControl::GetTotalRowsHeight() const
{
    int total = 0;
    for (int row = 0; row < GetRowCount(); ++row)
        total += GetRowHeight(row);
    return total;
}

CRect ReportControl::GetRowRect(int row) const
{
    int top = 0;
    // Heights 20, 30, 20 put row 2 at 50 to 70. A row past the end gets an empty rectangle below
    // the last one; a negative row is not caught.
    for (int i = 0; i < row && i < GetRowCount(); ++i)
        top += GetRowHeight(i);
    return {0, top, GetClientRect().Width(), top + (row < GetRowCount() ? GetRowHeight(row) : 0)};
}

CRect ReportControl::GetItemRect(int row, int column) const
{
    const CRect rowRect = GetRowRect(row);
    int left = 0;
    for (int i = 0; i < static_cast<int>(m_columns.size()); ++i) {
        const Column& each = m_columns[static_cast<std::size_t>(i)];
        // A hidden column has zero width: with 100, a hidden 50 and 80, column 2 spans 100 to 180.
        const int width = each.visible ? each.width : 0;
        if (i == column)
            return {left, rowRect.top, left + width, rowRect.bottom};
        left += width;
    }
    return {};
}

ReportControl::Hit ReportControl::HitTest(CPoint point) const
{
    for (int row = 0; row < GetRowCount(); ++row) {
        if (!GetRowRect(row).PtInRect(point))
            continue;
        for (int column = 0; column < static_cast<int>(m_columns.size()); ++column)
            if (GetItemRect(row, column).PtInRect(point))
                return {row, column};
        // The row was hit beside its columns; callers must expect column -1.
        return {row, -1};
    }
    return {};
}

bool ReportControl::EditItem(int row, int column)
{
    if (!IsItemEditable(row, column))
        return false;
    // An open edit is committed first, so OnEditDone has run before the new cell's place and text
    // are read.
    EndEdit(false);
    OnBeginChange();
    m_editRow = row;
    m_editColumn = column;
    // m_edit is set before SetFocus below, so OnKillFocus recognises the editor and keeps the row
    // selected.
    m_edit = std::make_unique<InplaceEdit>([this](bool cancelled) { EndEdit(cancelled); }, m_validator);
    CRect rect = GetItemRect(row, column);
    rect.bottom -= 4;
    if (!m_edit->Create(GetEditText(row, column), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect, this)) {
        m_edit.reset();
        m_editRow = m_editColumn = -1;
        return false;
    }
    m_edit->SetFocus();
    m_edit->SetSel(0, -1);
    return true;
}

bool ReportControl::IsEditing() const
{
    return m_edit != nullptr;
}

void ReportControl::EndEdit(bool cancel)
{
    if (!m_edit)
        return;
    // Detached first: a nested EndEdit then returns at once, and OnEditDone already sees
    // IsEditing() false.
    std::unique_ptr<InplaceEdit> edit = std::move(m_edit);
    const int row = std::exchange(m_editRow, -1);
    const int column = std::exchange(m_editColumn, -1);
    const std::wstring text = edit->GetWindowText();
    // Asked before hiding, because hiding a focused window can move the focus.
    const bool editorFocused = Wnd::GetFocus() == edit.get();
    // The editor may be in one of its own handlers: it is hidden now and
    // goes with the next one.
    edit->ShowWindow(SW_HIDE);
    m_retired = std::move(edit);
    // Enter or Esc in the editor: the keys come back to the rows.
    if (editorFocused)
        SetFocus();
    if (!cancel)
        OnEditDone(row, column, text);
    Invalidate();
}

void ReportControl::PlaceRowWindows()
{
    for (int row = 0; row < GetRowCount(); ++row)
        if (Wnd* window = GetRowWindow(row); window && window->GetSafeHwnd() != WndHandle{})
            window->MoveWindow(GetRowRect(row), true);
    PlaceCellWindows();
}

bool ReportControl::OnEraseBkgnd(Graphics& /*graphics*/)
{
    // OnPaint fills the whole client area, so erasing first would only add flicker.
    return true;
}

void ReportControl::OnPaint(Graphics& dc)
{
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, RGB(255, 255, 255));
    for (int row = 0; row < GetRowCount(); ++row)
        if (!GetRowWindow(row))
            DrawRow(dc, row, GetRowRect(row));
}

void ReportControl::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/)
{
    PlaceRowWindows();
}

void ReportControl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    const Hit hit = HitTest(point);
    if (hit.row < 0)
        return;
    SetFocus();
    SelectRow(hit.row);
    // Tried even for column -1, so IsItemEditable must cope with it.
    if (EditItem(hit.row, hit.column))
        return;
    OnItemClick(hit.row, hit.column, point);
}

void ReportControl::OnKillFocus(Wnd* other)
{
    if (!m_edit || other != m_edit.get())
        SelectRow(-1);
    Wnd::OnKillFocus(other);
}
