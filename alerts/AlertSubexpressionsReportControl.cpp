/*
 * Shows one alert side's rows and turns clicks, keys, typed numbers and drops into changes of the
 * definition model. The rows stay in the model: handlers look the record up by row index and pass
 * its id on, and only the operator boxes are kept here, matched to rows by position. Adding or
 * removing a row calls Populate and then m_changed, so the callback runs after the rows are
 * rebuilt. For the keyboard, each row counts as two places, its operator box and its value, and
 * the control itself holds the focus for the value.
 */
#include "alerts/AlertSubexpressionsReportControl.h"

#include "alerts/AlertDefinitionModel.h"
#include "alerts/AlertGridPainting.h"
#include "alerts/AlertOperatorComboBox.h"
#include "alerts/AlertTexts.h"
#include "platform/res/MenuItem.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/Pen.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

namespace {

constexpr COLORREF kWindow = RGB(255, 255, 255);
constexpr COLORREF kDescription = RGB(228, 232, 240);
constexpr COLORREF kShadow = RGB(160, 160, 160);
constexpr COLORREF kGrayText = RGB(128, 128, 128);
constexpr COLORREF kError = RGB(220, 0, 0);

using Operand = SubExpressionRecord::EOperand;

// A typed number while it is being typed: digits, one separator, a sign.
bool IsNumberPrefix(const std::wstring& text)
{
    // Empty text and a lone minus are steps on the way to a number, such as "-" before "-5", so
    // they pass without the parser; anything else must parse as it stands.
    return text.empty() || text == L"-" || SubExpressionRecord::ParseNumber(text).has_value();
}

} // namespace

AlertSubexpressionsReportControl::AlertSubexpressionsReportControl(AlertDefinitionModel& model, int side,
                                                                   std::function<void()> changed)
    : m_model(model), m_side(side), m_changed(std::move(changed))
{
    SetStringValidator(IsNumberPrefix);
}

AlertSubexpressionsReportControl::~AlertSubexpressionsReportControl() = default;

void AlertSubexpressionsReportControl::Initialize()
{
    // A client width of 436 gives w = 400 × 0.46 = 184, so the columns below are 194, 1, 33, 1,
    // 164 and 16 pixels wide, 409 in all.
    const int w = static_cast<int>((GetClientRect().Width() - 36) * 0.46);
    // The entries follow EColumn's order. LeftValue and RightName are only a pixel wide, since
    // DrawRow paints a whole operand, name and value, into LeftName or RightValue.
    SetColumns({{w + 10, true}, {1, false}, {33, true}, {1, false}, {w - 20, true}, {16, true}});
    // The rows are a stop of the window's keyboard ring.
    ModifyStyle(0, WS_TABSTOP);
    Populate();
}

unsigned AlertSubexpressionsReportControl::OnGetDlgCode()
{
    // Without these flags a dialog would use the arrows to move between controls and keep typed
    // characters from OnChar. Tab is not asked for here; PreTranslateMessage catches it.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void AlertSubexpressionsReportControl::OnSetFocus(Wnd* other)
{
    // The keys act on a row: the first, when none was chosen.
    if (GetSelectedRow() < 0 && GetRowCount() > 0)
        SelectRow(0);
    // DrawRow paints the dotted frame only while this control has the focus, so gaining it needs a
    // repaint.
    Invalidate();
    ReportControl::OnSetFocus(other);
}

int AlertSubexpressionsReportControl::KeyRow()
{
    // The rows filled again forget the choice: the keys act on the first.
    if (GetSelectedRow() < 0 && GetRowCount() > 0)
        SelectRow(0);
    return GetSelectedRow();
}

// Delete takes the same path as a click on the remove button, so OnItemClick's rule that a single
// row stays holds for the key too.
void AlertSubexpressionsReportControl::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    const int row = KeyRow();
    // Without rows the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three rows, Down on row 2 gives clamp(3, 0, 2) = 2, so the choice stops at the
    // ends.
    if ((key == VK_UP || key == VK_DOWN) && GetRowCount() > 0)
        SelectRow(std::clamp(row + (key == VK_UP ? -1 : 1), 0, GetRowCount() - 1));
    else if (key == VK_F2 && row >= 0)
        EditItem(row, RightValue);
    else if (key == VK_DELETE && row >= 0)
        OnItemClick(row, Remove, {});
    else
        ReportControl::OnKeyDown(key, repeatCount, flags);
}

void AlertSubexpressionsReportControl::OnChar(unsigned character, unsigned repeatCount, unsigned flags)
{
    // A number typed on a row goes into its value cell, as a click there would.
    const int row = KeyRow();
    // Both comma and dot may start a number, so either decimal separator can be typed first.
    const bool numeric = (character >= L'0' && character <= L'9') || character == L',' || character == L'.' ||
                         character == L'-';
    // The order of the tests matters: EditItem opens the editor, so it is reached only for a
    // numeric character on an existing row.
    if (!numeric || row < 0 || !EditItem(row, RightValue)) {
        ReportControl::OnChar(character, repeatCount, flags);
        return;
    }
    // The character that opened the editor was delivered to this control, so it is sent on or the
    // first digit would be lost. The parent test keeps it from going to a window outside the rows.
    if (Wnd* editor = GetFocus(); editor && editor->GetParent() == this)
        editor->SendMessage(WM_CHAR, character, 0);
}

// Tab is caught before dispatch because the focus may be in an operator box or the cell editor,
// whose keys do not reach OnKeyDown here. Ctrl+Tab, and a Tab that leaves the rows, go on to the
// base class.
bool AlertSubexpressionsReportControl::PreTranslateMessage(Msg& message)
{
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && !InputState::IsKeyDown(VK_CONTROL) &&
        MoveByTab(Wnd::FromHandle(message.hwnd), InputState::IsKeyDown(VK_SHIFT)))
        return true;
    return ReportControl::PreTranslateMessage(message);
}

bool AlertSubexpressionsReportControl::MoveByTab(const Wnd* window, bool backwards)
{
    // -1 means that the window is none of the rows' places, and the key is then left alone.
    int place = -1;
    for (int row = 0; row < GetRowCount() && place < 0; ++row)
        if (window && window == GetOperatorBox(row))
            place = 2 * row;
    // While a value is edited, the row under the editor counts, not the chosen one. This has to be
    // worked out before EndEdit closes the editor.
    if (place < 0 && (window == this || (window && window->GetParent() == this && IsEditing())))
        place = 2 * (IsEditing() ? GetEditingRow() : KeyRow()) + 1;
    if (place < 0)
        return false;
    // A value being typed is kept, and the keys are back on the rows.
    EndEdit(false);
    // Three rows have places 0 to 5: Tab from 5 gives 6 = 2 × 3 and leaves the rows, as does
    // Shift+Tab from 0, which gives -1.
    const int next = place + (backwards ? -1 : 1);
    if (next < 0 || next >= 2 * GetRowCount())
        return false;
    ShowPlace(next);
    return true;
}

void AlertSubexpressionsReportControl::ShowPlace(int place)
{
    // Place 3 is row 1 with remainder 1, its value, so the control takes the focus; place 2 is the
    // same row's operator box. A row whose box is not placed falls back to the control.
    const int row = place / 2;
    SelectRow(row);
    AlertOperatorComboBox* box = place % 2 == 0 ? GetOperatorBox(row) : nullptr;
    if (box)
        box->SetFocus();
    else
        SetFocus();
    // Moving between two values leaves the focus on this control, so the dotted frame needs its
    // own repaint.
    Invalidate();
}

// Only names the window to enter and leaves setting the focus to the caller, but it already
// chooses the row, so the frame and the keys start at the right end.
Wnd* AlertSubexpressionsReportControl::GetTabEntry(bool backwards)
{
    if (GetRowCount() == 0)
        return this;
    SelectRow(backwards ? GetRowCount() - 1 : 0);
    AlertOperatorComboBox* box = backwards ? nullptr : GetOperatorBox(0);
    return box ? static_cast<Wnd*>(box) : this;
}

int AlertSubexpressionsReportControl::GetRowCount() const
{
    return static_cast<int>(m_model.Side(m_side).GetRows().size());
}

int AlertSubexpressionsReportControl::GetRowHeight(int /*row*/) const
{
    return kRowHeight;
}

// A set operand with both a name and a value is split into two halves, the name in bold; otherwise
// the one text there is, the name first, fills the cell. A rect from 0 to 164 gives a cell from 1
// to 162, split at 81.
void AlertSubexpressionsReportControl::DrawOperand(Graphics& dc, const CRect& rect, const std::wstring& name,
                                                   const std::wstring& value, bool placeholder, bool invalid)
{
    const CRect cell{rect.left + 1, rect.top + 2, rect.right - 2, rect.bottom - 2};
    dc.FillSolidRect(cell, kWindow);
    Font font = dc.GetFont();
    dc.SetBkMode(Graphics::BkMode::Transparent);
    dc.SetTextColor(placeholder ? kGrayText : RGB(0, 0, 0));
    const unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
    if (!name.empty() && !value.empty() && !placeholder) {
        const int middle = (cell.left + cell.right) / 2;
        CRect left{cell.left, cell.top, middle, cell.bottom};
        CRect right{middle, cell.top, cell.right, cell.bottom};
        dc.FillSolidRect(right, kDescription);
        Font bold = font;
        bold.weight = Font::Bold;
        dc.SetFont(bold);
        dc.DrawText(name, left, format);
        dc.SetFont(font);
        dc.DrawText(value, right, format);
    } else {
        CRect whole = cell;
        dc.DrawText(name.empty() ? value : name, whole, format);
    }
    dc.DrawRectangle(cell, Pen{Pen::Solid, 1, invalid ? kError : kShadow});
    // A second frame one pixel further in makes the error mark two pixels thick.
    if (invalid)
        dc.DrawRectangle({cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, Pen{Pen::Solid, 1, kError});
}

void AlertSubexpressionsReportControl::DrawRow(Graphics& dc, int row, const CRect& rect)
{
    const SubExpressionRecord& record = m_model.Side(m_side).GetRows()[static_cast<std::size_t>(row)];
    const bool editing = GetEditingRow() == row;
    // The right value is left blank while its row is edited, so the old number is not painted
    // under the editor.
    const auto draw = [&](Operand operand, int column) {
        const std::wstring name = record.NameText(operand);
        const std::wstring value = record.ValueText(operand);
        const bool placeholder = !record.IsOperandSet(operand);
        DrawOperand(dc, GetItemRect(row, column), name, editing && operand == Operand::Right ? L"" : value,
                    placeholder, record.IsInvalid(operand));
    };
    dc.FillSolidRect(rect, kWindow);
    draw(Operand::Left, LeftName);
    draw(Operand::Right, RightValue);
    if (GetFocus() == this && GetSelectedRow() == row) {
        const CRect value = GetItemRect(row, RightValue);
        // The dotted frame of a focused field.
        dc.DrawRectangle({value.left + 3, value.top + 4, value.right - 4, value.bottom - 4},
                         Pen{Pen::Dot, 1, RGB(0, 0, 0)});
    }
    // Paints the operator as text for a row that has no box, for instance when creating the box
    // failed in PlaceCellWindows.
    if (!GetOperatorBox(row)) {
        CRect op = GetItemRect(row, Operator);
        dc.SetTextColor(AlertGridPainting::kAddText);
        dc.DrawRectangle({op.left + 2, op.top + 6, op.right - 2, op.bottom - 6}, Pen{Pen::Solid, 1, kShadow});
        dc.DrawText(GetCompareOperatorText(record.GetOperator()), op, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // The button is drawn under the same condition that lets OnItemClick remove a row, so a single
    // row shows none.
    if (GetRowCount() > 1) {
        using namespace AlertGridPainting;
        const CRect cell = GetItemRect(row, Remove);
        const int icon = GetSelectedRow() == row ? kRemoveSelectedIcon : kRemoveIcon;
        const CPoint at{cell.left + (cell.Width() - kExpressionIconSize) / 2,
                        cell.top + (cell.Height() - kExpressionIconSize) / 2};
        dc.DrawImage(Picture(kExpressionIcons), {at.x, at.y, at.x + kExpressionIconSize, at.y + kExpressionIconSize},
                     {icon * kExpressionIconSize, 0, (icon + 1) * kExpressionIconSize, kExpressionIconSize});
    }
}

// Outside the rows the text is empty and area stays as it was; over a cell, area becomes the
// cell's rectangle even when that column has no tip.
std::wstring AlertSubexpressionsReportControl::GetToolTipText(CPoint point, CRect& area) const
{
    static constexpr wchar_t kDragHere[] =
        L"W to miejsce przeciągnij z wykresu, tabeli, statystyki lub innego okna\nserię danych, która ma być stroną "
        L"warunku";
    static constexpr wchar_t kTypeOrDragHere[] =
        L"W tym miejscu wpisz wartość lub przeciągnij z wykresu, tabeli, statystyki lub innego okna\nserię danych, "
        L"która ma być stroną warunku";
    const Hit hit = HitTest(point);
    if (hit.row < 0)
        return {};
    area = GetItemRect(hit.row, hit.column);
    switch (hit.column) {
    case LeftName:
    case RightName: return kDragHere;
    case LeftValue:
    case RightValue: return kTypeOrDragHere;
    default: return {};
    }
}

void AlertSubexpressionsReportControl::OnItemClick(int row, int column, CPoint point)
{
    const auto& rows = m_model.Side(m_side).GetRows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    // The id is copied before RemoveRow, because rows refers to the model's own vector, which the
    // removal changes.
    const std::uint64_t id = rows[static_cast<std::size_t>(row)].GetId();
    if (column == Remove && rows.size() > 1) {
        OnBeginChange();
        m_model.RemoveRow(m_side, id);
        Populate();
        m_changed();
    } else if (column == Operator) {
        ShowOperatorMenu(row, point);
    }
}

void AlertSubexpressionsReportControl::ShowOperatorMenu(int row, CPoint /*point*/)
{
    const SubExpressionRecord& record = m_model.Side(m_side).GetRows()[static_cast<std::size_t>(row)];
    std::vector<MenuItem> items;
    // Command ids start at 1 because TrackPopupMenu returns 0 when the menu is dismissed. Operator
    // 2, "<", gets id 3, and chosen - 1 turns it back into 2.
    for (unsigned op = 0; op < SubExpressionRecord::kNoOperator; ++op)
        items.push_back(
            {MenuItem::Kind::Command, op + 1, GetCompareOperatorText(op), false, record.GetOperator() == op, {}, {}});
    const CRect cell = GetItemRect(row, Operator);
    CPoint corner{cell.left, cell.bottom};
    ClientToScreen(corner);
    const unsigned chosen = MenuTracker::TrackPopupMenu(items, TPM_RETURNCMD, corner, this);
    if (chosen >= 1)
        SetOperator(row, chosen - 1);
}

// Both the menu and the boxes end here. The box is set only when it shows something else, as after
// a menu choice, and m_changed is not run, since neither the row count nor an argument changed.
void AlertSubexpressionsReportControl::SetOperator(int row, unsigned op)
{
    const SubExpressionRecord& record = m_model.Side(m_side).GetRows()[static_cast<std::size_t>(row)];
    m_model.SetOperator(m_side, record.GetId(), op);
    if (AlertOperatorComboBox* box = GetOperatorBox(row); box && box->GetCurSel() != static_cast<int>(op))
        box->SetCurSel(static_cast<int>(op));
    Invalidate();
}

AlertOperatorComboBox* AlertSubexpressionsReportControl::GetOperatorBox(int row) const
{
    return row >= 0 && row < static_cast<int>(m_operatorBoxes.size()) ? m_operatorBoxes[static_cast<std::size_t>(row)].get()
                                                                      : nullptr;
}

// Boxes belong to positions, not records. When the first of three rows is removed, the last box is
// destroyed and the other two are filled again with the operators of the rows that moved up.
void AlertSubexpressionsReportControl::PlaceCellWindows()
{
    const auto rows = static_cast<std::size_t>(GetRowCount());
    if (m_operatorBoxes.size() > rows)
        m_operatorBoxes.resize(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        // The cell's rectangle, 3 pixels wider on the left and 1 on the
        // right, the box one line high in the middle of the row.
        const CRect cell = GetItemRect(static_cast<int>(row), Operator);
        // A drop-down box is created with the height of its open list, here six rows, 204 pixels,
        // below the cell.
        CRect place{cell.left - 3, cell.top, cell.right + 1, cell.bottom + 6 * kRowHeight};
        // Boxes are made in row order, so the new one lands at index row and its control id
        // matches that index. If creation fails, the remaining rows go without boxes.
        if (row >= m_operatorBoxes.size()) {
            auto box = std::make_unique<AlertOperatorComboBox>();
            // Reached by Tab through the rows' places, not as a stop of its own.
            if (!box->Create(L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, place, this,
                             kFirstOperatorBoxId + static_cast<unsigned>(row)))
                return;
            m_operatorBoxes.push_back(std::move(box));
        }
        AlertOperatorComboBox& box = *m_operatorBoxes[row];
        box.FillOperators(m_model.Side(m_side).GetRows()[row].GetOperator());
        const int height = box.GetWindowRect().Height();
        // The closed box's real height is known only after creation; one 24 pixels high in a 34
        // pixel row starts 5 pixels down.
        place.top = cell.top + (cell.Height() - height) / 2;
        place.bottom = place.top + height;
        box.MoveWindow(place, true);
    }
}

bool AlertSubexpressionsReportControl::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    // Id 2002 is the box of row 2. Ids outside the boxes' range give a null box below and go to
    // the base class.
    const int row = static_cast<int>(id) - static_cast<int>(kFirstOperatorBoxId);
    AlertOperatorComboBox* box = GetOperatorBox(row);
    const unsigned code = HiWord(wParam);
    if (!box || (code != CBN_CLOSEUP && code != CBN_SELCHANGE))
        return ReportControl::OnCommand(wParam, lParam);
    // A choice from the closed box (arrow keys) counts as much as one from
    // its list; closing the list gives the focus back to the rows.
    if (code == CBN_CLOSEUP)
        SetFocus();
    if (box->GetCurSel() >= 0)
        SetOperator(row, static_cast<unsigned>(box->GetCurSel()));
    return true;
}

bool AlertSubexpressionsReportControl::IsItemEditable(int row, int column) const
{
    return column == RightValue && row >= 0 && row < GetRowCount();
}

std::wstring AlertSubexpressionsReportControl::GetEditText(int row, int /*column*/) const
{
    const SubExpressionRecord& record = m_model.Side(m_side).GetRows()[static_cast<std::size_t>(row)];
    // When the right operand is an argument the editor opens empty, so a typed number replaces it
    // instead of extending its text.
    return record.IsConstant(Operand::Right) ? record.ValueText(Operand::Right) : L"";
}

void AlertSubexpressionsReportControl::OnEditDone(int row, int /*column*/, const std::wstring& text)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_model.TypeConstant(m_side, m_model.Side(m_side).GetRows()[static_cast<std::size_t>(row)].GetId(), text);
    m_changed();
}

void AlertSubexpressionsReportControl::OnBeginChange()
{
    // The marks go for the whole side, not just the touched row, so the red frames are gone as
    // soon as a correction begins.
    m_model.Side(m_side).ClearInvalidMarks();
}

bool AlertSubexpressionsReportControl::DropArgumentAt(CPoint point, const AlertExprArgDesc& argument)
{
    const Hit hit = HitTest(point);
    if (hit.row < 0 || (hit.column != LeftName && hit.column != LeftValue && hit.column != RightName &&
                        hit.column != RightValue))
        return false;
    // Columns 0 and 1 are the left operand, 3 and 4 the right; the operator and remove columns
    // were turned away above.
    const Operand operand = hit.column <= LeftValue ? Operand::Left : Operand::Right;
    const std::uint64_t id = m_model.Side(m_side).GetRows()[static_cast<std::size_t>(hit.row)].GetId();
    // A refusal by the model leaves the rows as they were, so there is neither a repaint nor a
    // callback.
    if (!m_model.DropArgument(m_side, id, operand, argument))
        return false;
    Invalidate();
    m_changed();
    return true;
}

void AlertSubexpressionsReportControl::AddExpressionRow()
{
    m_model.AddRow(m_side);
    Populate();
    m_changed();
}
