/*
 * Shows a tree of items as two-column rows and edits the selected one's value in place. Rows are
 * not stored: GetVisibleRows walks the expanded tree at each use, so a row number holds only until
 * items are added, expanded or collapsed. Input handlers lead to SetSelectedItem, SetExpanded,
 * ScrollTo and BeginEdit; the first three end a running edit before they change anything, because
 * the editor is a child window laid over one row. EndEdit stores the text through the item's
 * SetValue, and NotifyValueChanged tells the owner. m_selected and m_editing point into the items
 * owned by m_categories.
 */
#include "platform/kit/PropertyGrid.h"

#include "platform/kit/NotifiedWnd.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

namespace {

// Shared by the edit and the combo box, of which one at most has a window; OnCommand knows the
// editor by it.
constexpr unsigned kEditorId = 100;
// Posted when the editor lost the focus: the editor is not destroyed
// inside its own focus handler.
constexpr unsigned kEndEditMessage = WM_APP + 0x2AD;
constexpr unsigned kVkF2 = 0x71;

constexpr COLORREF kLineColor = RGB(216, 216, 216);
constexpr COLORREF kCategoryFill = RGB(232, 232, 232);
constexpr COLORREF kSelectedFill = RGB(0, 120, 215);
constexpr COLORREF kInactiveSelectedFill = RGB(204, 204, 204);
constexpr COLORREF kReadOnlyText = RGB(109, 109, 109);

// Depth first, each parent before its children. A collapsed item hides its whole subtree, whatever
// the state of the items below it.
void AddVisible(const std::vector<std::unique_ptr<PropertyGridItem>>& items, std::vector<PropertyGridItem*>& rows)
{
    for (const auto& item : items) {
        rows.push_back(item.get());
        if (item->IsExpanded())
            AddVisible(item->GetChilds(), rows);
    }
}

} // namespace

PropertyGrid::PropertyGrid() = default;

// The window goes while the items, the editors and this class's overrides still exist; once this
// body has ended, its messages could no longer reach them.
PropertyGrid::~PropertyGrid() { DestroyWindow(); }

// The returned reference stays valid as more categories are added, since the vector moves only the
// owning pointers. ResetContent ends its life.
PropertyGridItemCategory& PropertyGrid::AddCategory(const std::wstring& caption)
{
    auto category = std::make_unique<PropertyGridItemCategory>(caption);
    PropertyGridItemCategory& added = *category;
    added.SetGrid(this);
    m_categories.push_back(std::move(category));
    OnItemsChanged();
    return added;
}

void PropertyGrid::ResetContent()
{
    // The edit and the selection are cleared before the items are freed, because both are plain
    // pointers to them.
    EndEdit(false);
    m_selected = nullptr;
    m_topRow = 0;
    m_categories.clear();
    Invalidate();
}

std::vector<PropertyGridItem*> PropertyGrid::GetVisibleRows() const
{
    std::vector<PropertyGridItem*> rows;
    AddVisible(m_categories, rows);
    return rows;
}

void PropertyGrid::SetSelectedItem(PropertyGridItem* item)
{
    if (item == m_selected)
        return;
    // Ended while the old item is still selected and its row in place; this may store a value and
    // notify the owner.
    EndEdit(true);
    m_selected = item;
    if (item != nullptr) {
        // A row exists only when all ancestors are expanded, so they are opened before RowOf looks
        // for it.
        for (PropertyGridItem* parent = item->GetParentItem(); parent != nullptr; parent = parent->GetParentItem())
            parent->Expand();
        EnsureVisible(RowOf(item));
    }
    Invalidate();
}

CRect PropertyGrid::GetRowRect(int row) const
{
    // Rows above the top get negative coordinates: row 2 with top row 5 starts at -60.
    const int top = (row - m_topRow) * RowHeight;
    return {0, top, GetClientRect().Width(), top + RowHeight};
}

int PropertyGrid::GetSplitterPos() const
{
    // Two fifths of the width, more (up to three fifths) where a name needs it.
    const int width = GetClientRect().Width();
    // At width 300 the split lies between 120 and 180: names needing 150 get 150, names needing
    // 250 get 180. At width 80 the minimum of 60 wins over the upper limit of 48.
    const int least = std::max(60, width * 2 / 5);
    int needed = 0;
    const auto graphics = ScreenGraphics::Create();
    graphics->SetFont(Font{});
    // Categories do not count, as their captions run across both columns. Only visible rows are
    // measured, so expanding an item can move the split.
    for (const PropertyGridItem* item : GetVisibleRows())
        if (!item->IsCategory())
            needed = std::max(needed, (item->GetIndent() + 1) * IndentWidth + 2 +
                                          graphics->GetTextExtent(item->GetCaption()).cx + 4);
    return std::max(least, std::min(needed, width * 3 / 5));
}

CRect PropertyGrid::ValueRect(int row) const
{
    CRect rect = GetRowRect(row);
    rect.left = GetSplitterPos() + 1;
    return rect;
}

CRect PropertyGrid::ButtonRect(int row) const
{
    CRect rect = ValueRect(row);
    rect.left = rect.right - ButtonWidth;
    return rect;
}

// Gives -1 for null and for an item hidden under a collapsed parent.
int PropertyGrid::RowOf(const PropertyGridItem* item) const
{
    const auto rows = GetVisibleRows();
    const auto found = std::find(rows.begin(), rows.end(), item);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int PropertyGrid::RowAt(CPoint point) const
{
    // Integer division rounds towards zero, so without this test a point at -5 would hit the top
    // row.
    if (point.y < 0)
        return -1;
    const int row = m_topRow + point.y / RowHeight;
    return row < static_cast<int>(GetVisibleRows().size()) ? row : -1;
}

// Counts whole rows: a height of 210 gives 10. The minimum of 1 keeps paging and scrolling moving
// in a window lower than one row.
int PropertyGrid::VisibleRowCount() const { return std::max(1, GetClientRect().Height() / RowHeight); }

void PropertyGrid::EnsureVisible(int row)
{
    if (row < 0)
        return;
    // Scrolls no further than needed: with top row 0 and 10 rows in view, row 12 makes row 3 the
    // top, so 12 becomes the last.
    if (row < m_topRow)
        ScrollTo(row);
    else if (row >= m_topRow + VisibleRowCount())
        ScrollTo(row - VisibleRowCount() + 1);
}

void PropertyGrid::ScrollTo(int topRow)
{
    const int rows = static_cast<int>(GetVisibleRows().size());
    // The last page stays full: 30 rows with 10 in view allow a top row of 20 at most. With fewer
    // rows than fit it is 0.
    topRow = std::clamp(topRow, 0, std::max(0, rows - VisibleRowCount()));
    if (topRow == m_topRow)
        return;
    EndEdit(true);
    m_topRow = topRow;
    Invalidate();
}

// Rows out of range are clamped, so callers may pass -1 or a row past the end.
void PropertyGrid::MoveSelection(int row)
{
    const auto rows = GetVisibleRows();
    if (rows.empty())
        return;
    SetSelectedItem(rows[static_cast<std::size_t>(std::clamp(row, 0, static_cast<int>(rows.size()) - 1))]);
}

void PropertyGrid::SetExpanded(PropertyGridItem& item, bool expanded)
{
    if (!item.HasChilds() || item.IsExpanded() == expanded)
        return;
    EndEdit(true);
    if (expanded) {
        item.Expand();
    } else {
        item.Collapse();
        // Walks up from the selection; if the chain passes through a direct child of the collapsed
        // item, the selected row is now hidden and the item itself takes the selection. A
        // selection elsewhere stays.
        for (PropertyGridItem* parent = m_selected; parent != nullptr; parent = parent->GetParentItem())
            if (parent->GetParentItem() == &item)
                m_selected = &item;
    }
    // Fewer rows may leave the top row past its limit; scrolling to the same row clamps it again.
    ScrollTo(m_topRow);
    Invalidate();
}

bool PropertyGrid::CanEdit(const PropertyGridItem* item) const
{
    return item != nullptr && !item->IsCategory() && !item->IsReadOnly();
}

Wnd* PropertyGrid::GetInplaceEditor() const
{
    if (m_editing == nullptr)
        return nullptr;
    // The control that has a window is the one in use, which is also how EndEdit and
    // PreTranslateMessage tell the two kinds apart.
    return m_combo.GetSafeHwnd() != WndHandle{} ? static_cast<Wnd*>(const_cast<ComboBoxCtrl*>(&m_combo))
                                                : static_cast<Wnd*>(const_cast<EditCtrl*>(&m_edit));
}

bool PropertyGrid::BeginEdit(const std::wstring& typed, bool dropDown)
{
    if (m_editing != nullptr)
        return true;
    if (!CanEdit(m_selected) || GetSafeHwnd() == WndHandle{})
        return false;
    const int row = RowOf(m_selected);
    // Scrolling comes before the rectangle is taken, since row coordinates depend on the top row.
    EnsureVisible(row);
    CRect rect = ValueRect(row);
    if (m_selected->HasButton())
        rect.right -= ButtonWidth;
    const auto constraints = m_selected->GetConstraints();
    m_editing = m_selected;
    if (!constraints.empty()) {
        // The height of a drop-down combo box includes its list, so room for the list is added to
        // the one row.
        rect.bottom = rect.top + RowHeight * (ComboBoxCtrl::kMaxVisibleItems + 1);
        m_combo.Create(L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, rect, this, kEditorId);
        m_combo.SetFont(Font{});
        for (const std::wstring& text : constraints)
            m_combo.AddString(text);
        // A value that is not among the constraints leaves the list without a selection.
        m_combo.SetCurSel(m_combo.FindStringExact(-1, m_selected->GetValue()));
        m_combo.SetFocus();
        // A typed character picks the first entry that starts with it.
        if (!typed.empty())
            m_combo.SelectString(-1, typed);
        if (dropDown)
            m_combo.ShowDropDown();
        return true;
    }
    m_edit.Create(typed.empty() ? m_selected->GetValue() : typed,
                  WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (m_selected->IsPassword() ? ES_PASSWORD : 0u), rect, this,
                  kEditorId);
    m_edit.SetFont(Font{});
    if (m_selected->IsPassword())
        m_edit.SetPasswordChar(L'*');
    m_edit.SetFocus();
    const int length = static_cast<int>(m_edit.GetWindowText().size());
    // An existing value is selected whole, so typing replaces it. Text begun by a typed character
    // gets the caret at its end, so the next one is appended.
    m_edit.SetSel(typed.empty() ? 0 : length, length);
    return true;
}

void PropertyGrid::EndEdit(bool take)
{
    PropertyGridItem* item = m_editing;
    if (item == nullptr)
        return;
    // Cleared first: moving the focus and destroying the editor send messages back here, and with
    // no item being edited OnCommand and a nested EndEdit leave them alone.
    m_editing = nullptr;
    const bool combo = m_combo.GetSafeHwnd() != WndHandle{};
    // The text has to be read before the windows are destroyed.
    const std::wstring text = combo ? m_combo.GetWindowText() : m_edit.GetWindowText();
    const bool hadFocus = GetFocus() == &m_edit || GetFocus() == &m_combo;
    // The focus comes back before the editor goes, so it never lands nowhere.
    if (hadFocus)
        SetFocus();
    m_edit.DestroyWindow();
    m_combo.DestroyWindow();
    // Unchanged text is neither stored nor reported, so opening and leaving an editor has no
    // effect.
    if (take && text != item->GetValue()) {
        if (item->SetValue(text))
            NotifyValueChanged(*item);
        else
            // A value the field cannot take is said, never dropped in silence.
            MessageBox(GetTopLevelParent(),
                       L"Wartość \"" + text + L"\" nie pasuje do pola \"" + item->GetCaption() +
                           L"\". Pozostaje \"" + item->GetValue() + L"\".",
                       item->GetCaption(), MB_OK | MB_ICONWARNING);
    }
    Invalidate();
}

void PropertyGrid::RunButton()
{
    if (m_selected == nullptr || !m_selected->HasButton())
        return;
    // Typed text is stored first, so the button's handler starts from the current value.
    EndEdit(true);
    if (m_selected->OnButton(GetTopLevelParent()))
        NotifyValueChanged(*m_selected);
    Invalidate();
}

void PropertyGrid::NotifyValueChanged(PropertyGridItem& item)
{
    Invalidate();
    // Sent, not posted: the owner handles the change before this returns, while the item pointer
    // is still valid.
    NotifiedWnd(*this).SendMessage(NotifyMessage, ValueChanged, reinterpret_cast<LParam>(&item));
}

void PropertyGrid::OnItemsChanged() { Invalidate(); }


bool PropertyGrid::PreTranslateMessage(Msg& message)
{
    if (m_editing != nullptr && message.message == WM_KEYDOWN) {
        // While the list is down, Enter and Esc belong to it and must not end the edit.
        const bool dropped = m_combo.GetSafeHwnd() != WndHandle{} && m_combo.GetDroppedState();
        if (message.wParam == VK_RETURN && !dropped) {
            EndEdit(true);
            return true;
        }
        if (message.wParam == VK_ESCAPE && !dropped) {
            EndEdit(false);
            return true;
        }
        // In the plain edit, Up and Down store the text and move to the next row; in a combo box
        // they stay with its list.
        if ((message.wParam == VK_UP || message.wParam == VK_DOWN) && m_combo.GetSafeHwnd() == WndHandle{}) {
            EndEdit(true);
            return HandleNavigationKey(static_cast<unsigned>(message.wParam));
        }
    }
    // Enter on the grid itself edits, or opens a category, instead of
    // pressing the dialog's default button.
    if (m_editing == nullptr && message.message == WM_KEYDOWN && message.hwnd == GetSafeHwnd() &&
        message.wParam == VK_RETURN && m_selected != nullptr) {
        // An item that cannot be edited gives false, so Enter goes on to the dialog.
        if (m_selected->IsCategory())
            SetExpanded(*m_selected, !m_selected->IsExpanded());
        else if (InputState::IsKeyDown(VK_CONTROL) && m_selected->HasButton())
            RunButton();
        else if (!BeginEdit())
            return false;
        return true;
    }
    return Wnd::PreTranslateMessage(message);
}

bool PropertyGrid::HandleNavigationKey(unsigned key)
{
    // Without a selection this is -1, so Down goes to row 0. From row 20 of 25 with a page of 10,
    // Page Down asks for 30 and is clamped to 24.
    const int row = RowOf(m_selected);
    const int page = VisibleRowCount();
    switch (key) {
    case VK_UP:
        MoveSelection(row < 0 ? 0 : row - 1);
        return true;
    case VK_DOWN:
        MoveSelection(row + 1);
        return true;
    case VK_PRIOR:
        MoveSelection(row - page);
        return true;
    case VK_NEXT:
        MoveSelection(row + page);
        return true;
    case VK_HOME:
        MoveSelection(0);
        return true;
    case VK_END:
        MoveSelection(static_cast<int>(GetVisibleRows().size()) - 1);
        return true;
    default:
        return false;
    }
}

void PropertyGrid::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    // Moving between rows comes first, so that no item can trap the keyboard.
    if (HandleNavigationKey(key) || m_selected == nullptr)
        return;
    // The item sees the key before the grid's own shortcuts and can use it up.
    if (m_selected->OnKeyDown(key))
        return;
    // Left closes an open item first; pressed again, it moves to the parent.
    if (key == VK_LEFT) {
        if (m_selected->IsExpanded())
            SetExpanded(*m_selected, false);
        else if (m_selected->GetParentItem() != nullptr)
            SetSelectedItem(m_selected->GetParentItem());
    } else if (key == VK_RIGHT) {
        SetExpanded(*m_selected, true);
    } else if (key == kVkF2) {
        BeginEdit();
    } else if (key == VK_F4) {
        BeginEdit({}, true);
    }
}

void PropertyGrid::OnChar(unsigned character, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    if (m_selected == nullptr || m_selected->OnChar(character))
        return;
    // Plus and minus open and close a category. Elsewhere a printable character starts the edit
    // with itself as the text; control characters such as Tab and Backspace start none.
    if (m_selected->IsCategory() && (character == L'+' || character == L'-'))
        SetExpanded(*m_selected, character == L'+');
    else if (character >= L' ')
        BeginEdit(std::wstring(1, static_cast<wchar_t>(character)));
}

void PropertyGrid::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    SetFocus();
    const int row = RowAt(point);
    if (row < 0)
        return;
    PropertyGridItem* item = GetVisibleRows()[static_cast<std::size_t>(row)];
    // The glyph area grows with the level: at indent 1 it ends at 28.
    const int glyphRight = (item->GetIndent() + 1) * IndentWidth;
    SetSelectedItem(item);
    // A category toggles on a click anywhere in its row, other items only on the glyph.
    if (item->HasChilds() && (point.x < glyphRight || item->IsCategory())) {
        SetExpanded(*item, !item->IsExpanded());
        return;
    }
    // A click on the caption only selects; one on the value is offered to the item before the grid
    // opens an editor.
    if (point.x < GetSplitterPos() || item->OnLButtonDown(point))
        return;
    if (item->HasButton() && ButtonRect(row).PtInRect(point))
        RunButton();
    else
        BeginEdit({}, !item->GetConstraints().empty());
}

void PropertyGrid::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    if (m_selected != nullptr)
        m_selected->OnLButtonUp(point);
}

void PropertyGrid::OnLButtonDblClk(unsigned flags, CPoint point)
{
    const int row = RowAt(point);
    if (row < 0)
        return;
    PropertyGridItem* item = GetVisibleRows()[static_cast<std::size_t>(row)];
    // Two quick clicks on different rows can arrive as a double click, so on an unselected row it
    // counts as a plain press. On the selected row the grid itself does not toggle again.
    if (item != m_selected) {
        OnLButtonDown(flags, point);
        return;
    }
    item->OnLButtonDblClk(point);
}

void PropertyGrid::OnRButtonDown(unsigned /*flags*/, CPoint point)
{
    const int row = RowAt(point);
    if (row < 0)
        return;
    SetFocus();
    SetSelectedItem(GetVisibleRows()[static_cast<std::size_t>(row)]);
    m_selected->OnRButtonDown(point);
}

bool PropertyGrid::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    // One notch forward, a delta of 120, moves three rows up: top row 5 becomes 2. ScrollTo stops
    // at both ends.
    ScrollTo(m_topRow - delta / WHEEL_DELTA * 3);
    return true;
}

bool PropertyGrid::OnCommand(WParam wParam, LParam lParam)
{
    if (LoWord(wParam) != kEditorId || m_editing == nullptr)
        return Wnd::OnCommand(wParam, lParam);
    const unsigned code = HiWord(wParam);
    if (code == EN_KILLFOCUS || code == CBN_KILLFOCUS) {
        PostMessage(kEndEditMessage);
    } else if (code == CBN_SELCHANGE) {
        PropertyGridItem& item = *m_editing;
        // A pick in the list is stored at once, without waiting for the edit to end. EndEdit then
        // compares with the stored value and does not report the same text twice.
        if (item.SetValue(m_combo.GetWindowText()))
            NotifyValueChanged(item);
    }
    return true;
}

LResult PropertyGrid::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == kEndEditMessage) {
        // Still editing and the focus went away from the editor for good.
        Wnd* focus = GetFocus();
        // The message was posted, so the focus may have returned to the editor or gone to a child
        // of the combo box; then the edit goes on.
        if (focus != &m_edit && focus != &m_combo && (focus == nullptr || focus->GetParent() != &m_combo))
            EndEdit(true);
        return 0;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

void PropertyGrid::OnSetFocus(Wnd* other)
{
    Wnd::OnSetFocus(other);
    // Reaching the grid by Tab selects the first row, so the keys have something to act on. The
    // repaint is needed because the selection colour depends on the focus.
    if (m_selected == nullptr)
        MoveSelection(0);
    Invalidate();
}

// Asks the dialog for arrows and characters only. Tab still leaves the grid, and Enter is caught
// in PreTranslateMessage.
unsigned PropertyGrid::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void PropertyGrid::OnSize(unsigned type, int cx, int cy)
{
    Wnd::OnSize(type, cx, cy);
    // The editor is not moved along with the columns, so it is closed. A taller window may also
    // lower the largest top row, hence the scroll to the same place.
    EndEdit(true);
    ScrollTo(m_topRow);
}

void PropertyGrid::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, RGB(255, 255, 255));
    graphics.SetFont(Font{});
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const auto rows = GetVisibleRows();
    // The last row may be cut off by the bottom edge; it is painted although VisibleRowCount
    // leaves it out.
    for (int row = m_topRow; row < static_cast<int>(rows.size()) && GetRowRect(row).top < client.bottom; ++row)
        DrawRow(graphics, *rows[static_cast<std::size_t>(row)], row);
    const int total = static_cast<int>(rows.size());
    if (total > VisibleRowCount()) {
        // A thin scroll position mark on the right edge.
        const int height = client.Height();
        // With height 200, 40 rows, top row 10 and 10 rows in view, the mark runs from 50 to 100.
        const int top = height * m_topRow / total;
        const int bottom = height * std::min(total, m_topRow + VisibleRowCount()) / total;
        graphics.FillSolidRect({client.right - 4, top, client.right - 1, bottom}, RGB(160, 160, 160));
    }
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, RGB(130, 135, 144)});
}

void PropertyGrid::DrawRow(Graphics& graphics, PropertyGridItem& item, int row)
{
    const CRect rect = GetRowRect(row);
    const int splitter = GetSplitterPos();
    const int indent = item.GetIndent() * IndentWidth;
    const bool selected = &item == m_selected;
    // During an edit the focus is in the child editor, yet the row keeps its active colour.
    const bool active = GetFocus() == this || m_editing != nullptr;
    if (item.IsCategory())
        graphics.FillSolidRect(rect, kCategoryFill);
    CRect captionRect{indent + IndentWidth, rect.top, item.IsCategory() ? rect.right : splitter, rect.bottom};
    if (selected) {
        CRect fill = captionRect;
        fill.left -= 2;
        graphics.FillSolidRect(fill, active ? kSelectedFill : kInactiveSelectedFill);
    }
    if (item.HasChilds()) {
        // The expand glyph: a box with a minus, or a plus when collapsed.
        const int x = indent + 3;
        const int y = rect.top + (RowHeight - 9) / 2;
        const Pen pen{Pen::Solid, 1, RGB(90, 90, 90)};
        graphics.DrawRectangle({x, y, x + 9, y + 9}, pen);
        graphics.DrawLine({x + 2, y + 4}, {x + 7, y + 4}, pen);
        if (!item.IsExpanded())
            graphics.DrawLine({x + 4, y + 2}, {x + 4, y + 7}, pen);
    }
    graphics.SetFont(item.IsCategory() ? Font{Font{}.faceName, Font{}.height, Font::Bold} : Font{});
    graphics.SetTextColor(selected && active ? RGB(255, 255, 255) : RGB(0, 0, 0));
    CRect text = captionRect;
    text.left += 2;
    graphics.DrawText(item.GetCaption(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    graphics.DrawLine({0, rect.bottom - 1}, {rect.right, rect.bottom - 1}, Pen{Pen::Solid, 1, kLineColor});
    if (item.IsCategory())
        return;
    graphics.DrawLine({splitter, rect.top}, {splitter, rect.bottom}, Pen{Pen::Solid, 1, kLineColor});
    graphics.SetFont(Font{});
    graphics.SetTextColor(item.IsReadOnly() ? kReadOnlyText : RGB(0, 0, 0));
    CRect value = ValueRect(row);
    value.left += 3;
    // The button shows on the selected row only; there the value gives up its width, elsewhere it
    // runs to the edge.
    if (item.HasButton() && selected) {
        const CRect button = ButtonRect(row);
        value.right = button.left;
        graphics.FillSolidRect(button, RGB(225, 225, 225));
        graphics.DrawRectangle(button, Pen{Pen::Solid, 1, RGB(173, 173, 173)});
        CRect dots = button;
        graphics.DrawText(L"...", dots, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Clipping keeps a long value out of the button and the caption column. It can only be
    // narrowed, so the saved state must come back before the next row is drawn.
    graphics.Save();
    graphics.IntersectClipRect(value);
    item.DrawValue(graphics, value);
    graphics.Restore();
}
