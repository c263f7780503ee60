/*
 * Runs an editable list of levels whose window height follows the number of rows. Levels come in
 * through SetLevels or SetDefaultLevels, both ending in ShowLevels, which matches the row count,
 * fills the rows and selects the first; GetLevels reads the rows back into a new container. Row
 * positions, bands and height changes are multiples of m_rowPitch, which OnInitDialog measures
 * before it makes the first row. Focus, spin and mouse events all go through SelectRow, so that
 * the highlight and the visible spin stay on one row.
 */
#include "charttools/FormationFiboLevelsDlg.h"

#include "charttools/FormationCommandRoutines.h"
#include "platform/kit/ManagedPopupBar.h"
#include "platform/modules/chart/FiboLevelsContainer.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/KitColor.h"

#include <algorithm>

namespace {

constexpr int kSelectedRowColor = 40;
constexpr int kSelectedRowAlpha = 0x50;

// Gives the rectangle in the parent's client coordinates, which MoveWindow expects for a child;
// the window must have a parent.
CRect RectInParent(const Wnd& window)
{
    CRect rect = window.GetWindowRect();
    window.GetParent()->ScreenToClient(rect);
    return rect;
}

void MoveDown(Wnd& window, int dy)
{
    // Footer controls that have no window yet are skipped.
    if (window.GetSafeHwnd() == WndHandle{})
        return;
    const CRect rect = RectInParent(window);
    window.MoveWindow({rect.left, rect.top + dy, rect.right, rect.bottom + dy});
}

} // namespace

FormationFiboLevelsDlg::FormationFiboLevelsDlg(RibbonControlPopupEx* popupControl)
    : ChartPopupDlg(kTemplateId, kOkId, kCancelId, popupControl)
{
}

void FormationFiboLevelsDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kAddId, m_addButton);
    DDX_Control(exchange, kRemoveId, m_removeButton);
    DDX_Control(exchange, kDefaultId, m_defaultButton);
    DDX_Control(exchange, kSeparatorId, m_separator);
}

bool FormationFiboLevelsDlg::OnInitDialog()
{
    ChartPopupDlg::OnInitDialog();
    // Collected before AppendRow: row 0 takes over the same ids, and a lookup by id after that
    // could find the row's control instead of the template.
    std::vector<Wnd*> templates;
    for (unsigned id : FiboLevelDialogRow::kTemplateIds)
        if (Wnd* control = GetDlgItem(id))
            templates.push_back(control);
    if (Wnd* edit = GetDlgItem(FiboLevelDialogRow::kTemplateIds[FiboLevelDialogRow::Edit])) {
        // Its height and a margin above and below it.
        const CRect rect = RectInParent(*edit);
        // An edit from 4 to 24 gives 28: 20 for the edit and 4 on each side.
        m_rowPitch = rect.top + rect.bottom;
    }
    AppendRow();
    // Row 0 has the template ids now; later rows copy row 0.
    for (Wnd* control : templates)
        control->DestroyWindow();
    for (Wnd* button : {static_cast<Wnd*>(&m_addButton), static_cast<Wnd*>(&m_removeButton),
                        static_cast<Wnd*>(&m_defaultButton)}) {
        // Even sizes centre the images exactly.
        const CRect rect = RectInParent(*button);
        // Clearing the lowest bit rounds down to even: 23 becomes 22, and 22 stays.
        button->MoveWindow({rect.left, rect.top, rect.left + (rect.Width() & ~1), rect.top + (rect.Height() & ~1)});
    }
    // Forced because m_selectedRow is already 0; otherwise SelectRow would return without showing
    // the spin.
    SelectRow(0, true);
    m_separator.SetLinePos(Separator::kLineMiddle);
    UpdateButtons();
    return false;
}

bool FormationFiboLevelsDlg::AppendRow()
{
    const std::size_t index = m_rows.size();
    auto row = std::make_shared<FiboLevelDialogRow>();
    // The row joins m_rows only after its windows exist, so a failure leaves the list and its
    // indices unchanged.
    if (!row->Create(*this, static_cast<int>(index) * m_rowPitch, static_cast<unsigned>(index)))
        return false;
    m_rows.push_back(std::move(row));
    return true;
}

void FormationFiboLevelsDlg::SetRowCount(std::size_t count)
{
    // Row 0 stays: the others are made as its copies.
    count = std::max<std::size_t>(count, 1);
    const std::size_t before = m_rows.size();
    // This can leave m_selectedRow past the end. SelectRow and the painting code compare it with
    // the row count before using it, and ShowLevels selects row 0 afterwards.
    if (count < m_rows.size())
        m_rows.resize(count);
    while (m_rows.size() < count && AppendRow()) {
    }
    // Counts the rows really made, not those asked for: going from 1 to 5 but failing after the
    // third row grows the popup by two pitches. Fewer rows give a negative delta.
    if (m_rows.size() != before)
        GrowBy((static_cast<int>(m_rows.size()) - static_cast<int>(before)) * m_rowPitch);
}

void FormationFiboLevelsDlg::GrowBy(int delta)
{
    if (delta == 0)
        return;
    CRect rect = GetWindowRect();
    if (GetParent())
        GetParent()->ScreenToClient(rect);
    MoveWindow({rect.left, rect.top, rect.right, rect.bottom + delta});
    for (unsigned id : {kOkId, kCancelId})
        if (Wnd* button = GetDlgItem(id))
            MoveDown(*button, delta);
    for (Wnd* footer : {static_cast<Wnd*>(&m_separator), static_cast<Wnd*>(&m_addButton),
                        static_cast<Wnd*>(&m_removeButton), static_cast<Wnd*>(&m_defaultButton)})
        MoveDown(*footer, delta);
    // Told last, when the dialog already has its new size and the footer is in place.
    if (auto* popup = dynamic_cast<ManagedPopupBar*>(GetParent()))
        popup->OnPopupBarChildSizeChanged();
    Invalidate();
}

CRect FormationFiboLevelsDlg::GetRowBand(std::size_t index) const
{
    const int top = static_cast<int>(index) * m_rowPitch;
    return {0, top, GetClientRect().right, top + m_rowPitch};
}

void FormationFiboLevelsDlg::SelectRow(std::size_t index, bool force)
{
    if (index >= m_rows.size() || (index == m_selectedRow && !force))
        return;
    // The old row may have been removed meanwhile. Its band is invalidated while m_selectedRow
    // still names it, otherwise the old highlight would stay on screen.
    if (m_selectedRow < m_rows.size()) {
        InvalidateRect(GetRowBand(m_selectedRow));
        m_rows[m_selectedRow]->ShowSpin(false);
    }
    m_selectedRow = index;
    InvalidateRect(GetRowBand(index));
    m_rows[index]->ShowSpin(true);
}

void FormationFiboLevelsDlg::SelectRowOfControl(const Wnd* control)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->Owns(control)) {
            SelectRow(i, false);
            return;
        }
    }
}

void FormationFiboLevelsDlg::UpdateButtons()
{
    m_addButton.EnableWindow(!m_rows.empty() && m_rows.size() < kMaxRows);
    m_removeButton.EnableWindow(m_rows.size() >= 2);
    m_addButton.Invalidate();
    m_removeButton.Invalidate();
}

void FormationFiboLevelsDlg::AddRow()
{
    if (m_rows.empty() || m_rows.size() >= kMaxRows)
        return;
    // Grows only for a row that was created, so a failure leaves no empty band above the footer.
    if (AppendRow())
        GrowBy(m_rowPitch);
    UpdateButtons();
}

void FormationFiboLevelsDlg::RemoveSelectedRow()
{
    if (m_rows.size() < 2 || m_selectedRow >= m_rows.size())
        return;
    // Rows below the gap close up. Removing row 1 of four moves the old rows 2 and 3 up one pitch
    // and gives them indices 1 and 2, keeping index × pitch equal to the position.
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(m_selectedRow));
    for (std::size_t i = m_selectedRow; i < m_rows.size(); ++i) {
        m_rows[i]->MoveBy(-m_rowPitch);
        m_rows[i]->SetIndex(static_cast<unsigned>(i));
    }
    for (const auto& row : m_rows)
        row->Renumber();
    // Removing the last of four rows leaves index 3 past the end, so it becomes 2. Elsewhere the
    // index stays and now names the row that moved up, hence the forced selection that follows.
    m_selectedRow = std::min(m_selectedRow, m_rows.size() - 1);
    SelectRow(m_selectedRow, true);
    GrowBy(-m_rowPitch);
    UpdateButtons();
}

void FormationFiboLevelsDlg::FillFromChart()
{
    // Even null levels keep one row, which front() below relies on.
    SetLevels(GetActiveFormationFiboLevels());
    // The popup takes the keys as it drops down: the first level's value.
    FocusAll(m_rows.front()->GetEdit());
}

void FormationFiboLevelsDlg::SetDefaultLevels()
{
    // The temporary container lives until ShowLevels returns. Calling ShowLevels rather than
    // SetLevels leaves m_hasLevels alone, so defaults shown for a drawing without levels do not
    // turn OK on.
    ShowLevels(FiboLevelsContainer::CreateDefalutFiboLevels(m_negativeValuesAllowed).get());
}

void FormationFiboLevelsDlg::SetLevels(const std::shared_ptr<FiboLevelsContainer>& levels)
{
    m_hasLevels = levels != nullptr;
    if (Wnd* ok = GetDlgItem(kOkId))
        ok->EnableWindow(m_hasLevels);
    ShowLevels(levels.get());
}

void FormationFiboLevelsDlg::ShowLevels(const FiboLevelsContainer* levels)
{
    // Null levels keep the flag of the container shown before.
    if (levels)
        m_negativeValuesAllowed = levels->NegativeValuesAllowed();
    const std::size_t count = levels ? levels->Size() : 0;
    // kMaxRows is not applied here: a container with 25 levels gets 25 rows, and UpdateButtons
    // then merely turns adding off.
    SetRowCount(count);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const std::shared_ptr<FiboLevel> level = i < count ? levels->GetLevel(i) : nullptr;
        // Covers both the single row of an empty list and a null entry inside the container.
        m_rows[i]->SetLevel(level ? *level : FiboLevel(0, 1), m_negativeValuesAllowed);
    }
    SelectRow(0, false);
    UpdateButtons();
}

std::shared_ptr<FiboLevelsContainer> FormationFiboLevelsDlg::GetLevels()
{
    if (!m_hasLevels)
        return nullptr;
    auto levels = std::make_shared<FiboLevelsContainer>();
    for (const auto& row : m_rows)
        levels->AddLevel(row->GetLevel());
    // The flag is kept beside the rows, so it has to be carried over to the new container.
    levels->NegativeValuesAllowed(m_negativeValuesAllowed);
    return levels;
}

void FormationFiboLevelsDlg::StepSelectedRow(int delta)
{
    // The caller must have checked m_selectedRow against the row count, as OnNotify does.
    FiboLevelEditControl& edit = m_rows[m_selectedRow]->GetEdit();
    // Starts from the number typed, or from the last one shown if the text is no number: 61.80
    // steps up to 62.80. With negatives off, 0.50 steps down to 0.
    edit.SetValue(edit.GetLevelValue() + delta, FiboLevelEditControl::kDecimals);
}

bool FormationFiboLevelsDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned code = HiWord(wParam);
    if (code == BN_SETFOCUS || code == EN_SETFOCUS) {
        // A control that belongs to no row, such as a footer button, leaves the selection alone;
        // the remove button taking the focus therefore still acts on the row chosen before.
        SelectRowOfControl(FromHandle(WndHandle{static_cast<std::uint64_t>(lParam)}));
        return true;
    }
    if (code == BN_CLICKED) {
        switch (LoWord(wParam)) {
        case kAddId: AddRow(); return true;
        case kRemoveId: RemoveSelectedRow(); return true;
        case kDefaultId: SetDefaultLevels(); return true;
        default: break;
        }
    }
    return ChartPopupDlg::OnCommand(wParam, lParam);
}

bool FormationFiboLevelsDlg::OnNotify(WParam wParam, LParam lParam, LResult* result)
{
    const auto* header = reinterpret_cast<const NotifyHeader*>(lParam);
    if (!header || header->code != UDN_DELTAPOS)
        return ChartPopupDlg::OnNotify(wParam, lParam, result);
    // Selected first, so that the step goes to the row whose spin was pressed.
    SelectRowOfControl(FromHandle(header->hwndFrom));
    if (m_selectedRow < m_rows.size()) {
        // The default range runs from 100 down to 0: up is a negative step.
        const auto* upDown = static_cast<const NmUpDown*>(header);
        // Only the sign of iDelta counts; a larger delta still moves the value by 1.
        StepSelectedRow(upDown->iDelta < 0 ? 1 : -1);
    }
    if (result)
        *result = 0;
    return true;
}

void FormationFiboLevelsDlg::OnLButtonUp(unsigned flags, CPoint point)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (GetRowBand(i).PtInRect(point)) {
            SelectRow(i, false);
            // Takes the focus out of an edit, which then writes its number back with the '%'.
            SetFocus();
            break;
        }
    }
    ChartPopupDlg::OnLButtonUp(flags, point);
}

void FormationFiboLevelsDlg::FillSelectedRowBand(Graphics& graphics, const CRect& rect)
{
    graphics.FillAlphaRect(rect, KitColor(kSelectedRowColor), kSelectedRowAlpha);
}

bool FormationFiboLevelsDlg::OnEraseBkgnd(Graphics& graphics)
{
    // The base erases first; the other way round it would paint over the translucent band.
    const bool erased = ChartPopupDlg::OnEraseBkgnd(graphics);
    if (m_selectedRow < m_rows.size())
        FillSelectedRowBand(graphics, GetRowBand(m_selectedRow));
    return erased;
}

bool FormationFiboLevelsDlg::PaintChildBackground(Wnd* child, Graphics& graphics)
{
    if (!ChartPopupDlg::PaintChildBackground(child, graphics))
        return false;
    // Tints the child's whole client area, so a control in the selected row matches the band
    // behind it.
    if (m_selectedRow < m_rows.size() && m_rows[m_selectedRow]->Owns(child))
        FillSelectedRowBand(graphics, child->GetClientRect());
    return true;
}

void FormationFiboLevelsDlg::OnOkClicked()
{
    // Guards calls that do not come through the OK button, which is disabled in this state.
    if (m_hasLevels)
        ClosePopup(true);
}

bool FormationFiboLevelsDlg::OnPopupKey(unsigned key)
{
    if (key == VK_ESCAPE) {
        ClosePopup(false);
        return true;
    }
    return ChartPopupDlg::OnPopupKey(key);
}

bool FormationFiboLevelsDlg::PreTranslateMessage(Msg& message)
{
    const Wnd* target = FromHandle(message.hwnd);
    // Catches Esc for the dialog and its direct children before it is dispatched, since a focused
    // edit would otherwise receive the key. Returning true consumes the message.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && target &&
        (target == this || target->GetParent() == this) && OnPopupKey(VK_ESCAPE))
        return true;
    return ChartPopupDlg::PreTranslateMessage(message);
}
