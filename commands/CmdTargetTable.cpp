/*
 * Turns ribbon commands, gallery notifications and tab changes into calls on one TableConsumer.
 * The message map binds ids to handlers, and constant tables translate irregular ids into parts,
 * parameters, style kinds or setting values. Command handlers change the table or its active
 * TableSettings, while update handlers read that state back to enable, check or label the
 * controls. Colours, fonts and restores go through m_display and DisplayOptions instead. A gallery
 * preview is a change followed by a cancel or an apply. The consumer may be null, so it is tested
 * before use, directly or through Selected().
 */
#include "commands/CmdTargetTable.h"

#include "commands/QuickAddLauncher.h"
#include "platform/kit/RibbonTabNotify.h"
#include "platform/core/Asset.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/PluginBase.h"
#include "alerts/AlertModule.h"
#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/ControlNotify.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableSettings.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Wnd.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/IDynamicGalleryHelper.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// Six colour gallery ids that belong to one display part. The position of an id within the block
// selects its parameter through kBlockParameters.
struct ColourBlock {
    unsigned ids[6];
    int part;
};
// The six ids of a block address the parameters 2, 4, 6, 3, 5, 7 of its part.
constexpr int kBlockParameters[6] = {2, 4, 6, 3, 5, 7};
// The ids have gaps even inside a block (33760 is followed by 33776), so ColourOf searches for
// them instead of calculating. For example, 33702 is at index 3 of the first block, which gives
// part 0 and parameter 3; 33778 is at index 5 of the fifth, which gives part 4 and parameter 7.
constexpr std::array<ColourBlock, 6> kColourBlocks{{
    {{33699, 33700, 33701, 33702, 33703, 33704}, 0},
    {{33705, 33706, 33707, 33708, 33709, 33710}, 1},
    {{33726, 33727, 33728, 33729, 33730, 33731}, 3},
    {{33742, 33743, 33744, 33745, 33746, 33747}, 2},
    {{33758, 33759, 33760, 33776, 33777, 33778}, 4},
    {{33767, 33768, 33769, 33779, 33780, 33781}, 5},
}};

// The three font buttons of one group and the parts they change. Only the first partCount entries
// of parts count; the rest is filler.
struct FontRow {
    unsigned larger, smaller, restore;
    int parts[2];
    int partCount;
};
// The first row changes parts 0 and 1 together. In the other rows the second part is a filler 0
// that must stay excluded by a partCount of 1, or part 0 would change as well.
constexpr std::array<FontRow, 5> kFontRows{{
    {33716, 33717, 33751, {0, 1}, 2},
    {33732, 33733, 33753, {3, 0}, 1},
    {33748, 33749, 33755, {2, 0}, 1},
    {33764, 33765, 33766, {4, 0}, 1},
    {33773, 33774, 33775, {5, 0}, 1},
}};

// Restore command -> style kind.
constexpr std::array<std::pair<unsigned, int>, 6> kRestores{{
    {33787, 1}, {33789, 3}, {33791, 2}, {33792, 5}, {33793, 4}, {33786, 0}}};

// The ids of both offer line menus run without gaps, so the number of lines is the id minus the
// menu's first id plus 1: 33040 and 33056 mean 1 line, 33048 and 33064 mean 9. Inserting an id
// into a run would shift the counts after it.
constexpr unsigned kFirstAllOfferLines = 33040;
constexpr unsigned kFirstSelectedOfferLines = 33056;
// Alt+1, the frame's shortcut for one offer line of the selected instrument.
constexpr unsigned kOneOfferLineShortcut = 33671;
// Command -> value of TableSettings::pricePrecision. The last id lies outside the run of the other
// four, which is why the message map registers it separately.
constexpr std::array<std::pair<unsigned, int>, 5> kPrecisions{
    {{33052, -1}, {33053, 0}, {33054, 2}, {33055, 4}, {33946, 6}}};
// Style gallery -> style kind.
constexpr std::array<std::pair<unsigned, int>, 5> kStyleGalleries{
    {{33069, 1}, {32840, 3}, {32841, 2}, {32842, 5}, {32933, 4}}};
// Command -> value of TableSettings::colouring. The values do not follow the order of the ids
// (32834 is 2, 32835 is 1), so they must be looked up.
constexpr std::array<std::pair<unsigned, int>, 3> kColourings{{{33070, 0}, {32834, 2}, {32835, 1}}};

// One chooser shared by all targets, empty until SetManyAssetChooser fills it. As a function-local
// static it is created on first use, so it can be set at any point of the start-up.
CmdTargetTable::ManyAssetChooser& Chooser()
{
    static CmdTargetTable::ManyAssetChooser chooser;
    return chooser;
}

// One question callback shared by all targets. While it is empty, OnRestoreAll goes ahead without
// asking.
CmdTargetTable::Question& AskUser()
{
    static CmdTargetTable::Question question;
    return question;
}

// Text of the edit control that sent the notification. The result is empty for a null header or a
// control of another type as well as for an empty field, so the caller cannot tell these cases
// apart.
std::wstring EditTextOf(const NotifyHeader* header)
{
    // The cast alone does not read the header; notify is dereferenced only after the null test in
    // the next line.
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    const auto* edit = header ? dynamic_cast<const ControlEdit*>(notify->control) : nullptr;
    return edit ? edit->GetEditText() : std::wstring();
}

// Value of the first row with the given id, or the fallback. The caller picks the fallback by its
// need: command handlers pass a usable value, update handlers one that is in no row, so that an
// unknown id does not match a real setting.
template <std::size_t N>
int ValueOf(const std::array<std::pair<unsigned, int>, N>& rows, unsigned id, int fallback)
{
    for (const auto& [rowId, value] : rows)
        if (rowId == id)
            return value;
    return fallback;
}

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetTable, CmdTargetBase)
    // "Tabela": content.
    E::Notify<&ThisClass::OnTableNameEdited>(kNotifyExecute, kTableName),
    E::UpdateCommandUI<&ThisClass::OnUpdateTableName>(kTableName),
    E::Command<&ThisClass::OnHideScrollbar>(33039),
    E::UpdateCommandUI<&ThisClass::OnUpdateHideScrollbar>(33039),
    E::Command<&ThisClass::OnLockColumns>(32922),
    E::UpdateCommandUI<&ThisClass::OnUpdateLockColumns>(32922),
    E::Command<&ThisClass::DoNothing>(33049),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(33049),
    E::CommandRange<&ThisClass::OnAllOfferLines>(33040, 33048),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateAllOfferLines>(33040, 33048),
    E::Command<&ThisClass::DoNothing>(344),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(344),
    E::CommandRange<&ThisClass::OnPrecision>(33052, 33055),
    E::UpdateCommandUIRange<&ThisClass::OnUpdatePrecision>(33052, 33055),
    E::Command<&ThisClass::OnPrecision>(33946),
    E::UpdateCommandUI<&ThisClass::OnUpdatePrecision>(33946),
    E::Command<&ThisClass::OnRowCursor>(32782),
    E::UpdateCommandUI<&ThisClass::OnUpdateRowCursor>(32782),
    E::Command<&ThisClass::OnReferenceTrend>(32773),
    E::UpdateCommandUI<&ThisClass::OnUpdateReferenceTrend>(32773),
    E::Command<&ThisClass::OnOfferLineIcons>(32774),
    E::UpdateCommandUI<&ThisClass::OnUpdateOfferLineIcons>(32774),
    E::Command<&ThisClass::OnAutoscroll>(32775),
    E::UpdateCommandUI<&ThisClass::OnUpdateAutoscroll>(32775),
    E::Command<&ThisClass::OnCustomise>(32823),
    E::UpdateCommandUI<&ThisClass::OnUpdateCustomise>(32823),
    E::Command<&ThisClass::DoNothing>(32779),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(32779),
    E::Command<&ThisClass::OnColouring>(33070),
    E::UpdateCommandUI<&ThisClass::OnUpdateColouring>(33070),
    E::CommandRange<&ThisClass::OnColouring>(32834, 32835),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateColouring>(32834, 32835),
    // "Tabela": notes, sorting, logging.
    E::Command<&ThisClass::OnAddNote>(32791),
    E::UpdateCommandUI<&ThisClass::OnUpdateAddNote>(32791),
    E::Command<&ThisClass::OnRemoveNote>(32921),
    E::UpdateCommandUI<&ThisClass::OnUpdateRemoveNote>(32921),
    E::Command<&ThisClass::OnRemoveNotes>(32793),
    E::UpdateCommandUI<&ThisClass::OnUpdateRemoveNotes>(32793),
    E::Command<&ThisClass::OnSortAsc>(32783),
    E::Command<&ThisClass::OnSortDesc>(32784),
    E::Command<&ThisClass::OnAutoSort>(32785),
    E::UpdateCommandUI<&ThisClass::OnUpdateAutoSort>(32785),
    E::Command<&ThisClass::OnSortSwitch>(32786),
    E::UpdateCommandUI<&ThisClass::OnUpdateSortGallery>(32857),
    E::Command<&ThisClass::OnLogState>(33958),
    E::UpdateCommandUI<&ThisClass::OnUpdateLogState>(33958),
    // "Instrument".
    E::Command<&ThisClass::OnInsertInstrument>(32795),
    E::UpdateCommandUI<&ThisClass::OnUpdateInsertInstrument>(32795),
    E::Command<&ThisClass::OnManageInstruments>(32797),
    E::Command<&ThisClass::OnDeleteInstrument>(32798),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32798),
    E::Command<&ThisClass::OnMoveUp>(32804),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32804),
    E::Command<&ThisClass::OnMoveDown>(32805),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32805),
    E::Command<&ThisClass::OnMoveToBegin>(32806),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32806),
    E::Command<&ThisClass::OnMoveToEnd>(32807),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32807),
    E::Command<&ThisClass::OnUnpin>(32858),
    E::UpdateCommandUI<&ThisClass::OnUpdateUnpin>(32858),
    E::Command<&ThisClass::OnUnpinAll>(32788),
    E::UpdateCommandUI<&ThisClass::OnUpdateUnpinAll>(32788),
    E::Command<&ThisClass::OnHideInstrument>(32808),
    E::UpdateCommandUI<&ThisClass::OnUpdateHideInstrument>(32808),
    E::Command<&ThisClass::DoNothing>(32809),
    E::UpdateCommandUI<&ThisClass::OnUpdateShowInstruments>(32809),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(32844),
    E::Command<&ThisClass::OnSearch>(32810),
    E::UpdateCommandUI<&ThisClass::OnUpdateSearch>(32810),
    E::Command<&ThisClass::DoNothing>(345),
    E::UpdateCommandUI<&ThisClass::OnUpdateOfferLinesMenu>(345),
    E::CommandRange<&ThisClass::OnSelectedOfferLines>(33056, 33064),
    E::Command<&ThisClass::OnOneOfferLineShortcut>(kOneOfferLineShortcut),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateSelectedOfferLines>(33056, 33064),
    E::Command<&ThisClass::DoNothing>(32801),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32801),
    // "Kolumna".
    E::Command<&ThisClass::OnAddColumnAfter>(32813),
    E::Command<&ThisClass::OnAddColumnBefore>(32929),
    E::Command<&ThisClass::OnRemoveColumn>(32814),
    E::UpdateCommandUI<&ThisClass::OnUpdateRemoveColumn>(32814),
    E::Command<&ThisClass::OnHideColumn>(32817),
    E::UpdateCommandUI<&ThisClass::OnUpdateHideColumn>(32817),
    E::Command<&ThisClass::DoNothing>(32818),
    E::UpdateCommandUI<&ThisClass::OnUpdateShowColumns>(32818),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(32859),
    E::Command<&ThisClass::OnColumnLeft>(32819),
    E::UpdateCommandUI<&ThisClass::OnUpdateColumnLeft>(32819),
    E::Command<&ThisClass::OnColumnRight>(32820),
    E::UpdateCommandUI<&ThisClass::OnUpdateColumnRight>(32820),
    E::Command<&ThisClass::OnColumnToBegin>(32821),
    E::UpdateCommandUI<&ThisClass::OnUpdateColumnLeft>(32821),
    E::Command<&ThisClass::OnColumnToEnd>(32822),
    E::UpdateCommandUI<&ThisClass::OnUpdateColumnRight>(32822),
    E::Notify<&ThisClass::OnColumnNameEdited>(kNotifyExecute, kColumnName),
    E::UpdateCommandUI<&ThisClass::OnUpdateColumnName>(kColumnName),
    E::Command<&ThisClass::DoNothing>(32816),
    // "Komórka".
    E::Command<&ThisClass::OnMerge>(32887),
    E::UpdateCommandUI<&ThisClass::OnUpdateMerge>(32887),
    E::Command<&ThisClass::OnMerge>(33033),
    E::UpdateCommandUI<&ThisClass::OnUpdateSplit>(33033),
    E::Command<&ThisClass::OnCopy>(32827),
    E::Command<&ThisClass::OnCopyValues>(33378),
    E::Command<&ThisClass::OnCopyLinks>(32880),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32824),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32932),
    // Display options.
    E::NotifyRange<&ThisClass::OnColourPreviewChange>(kNotifyPreviewChange, 33699, 33781),
    E::NotifyRange<&ThisClass::OnColourPreviewCancel>(kNotifyPreviewCancel, 33699, 33781),
    E::NotifyRange<&ThisClass::OnColourPreviewApply>(kNotifyPreviewApply, 33699, 33781),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 33699, 33781),
    E::CommandRange<&ThisClass::OnFont>(33716, 33775),
    E::CommandRange<&ThisClass::OnRestore>(33787, 33793),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateColour>(33699, 33781),
    E::Command<&ThisClass::OnRestoreAll>(33786),
    E::Command<&ThisClass::DoNothing>(33785),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(33785),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(33069),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32840),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(32841),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32842),
    E::UpdateCommandUI<&ThisClass::EnableWhenSelected>(32933),
    E::NotifyRange<&ThisClass::OnStyleFill>(kNotifyStyleFill, 32840, 32842),
    E::NotifyRange<&ThisClass::OnStyleFill>(kNotifyStyleFill, 32933, 32933),
    E::NotifyRange<&ThisClass::OnStyleFill>(kNotifyStyleFill, 33069, 33069),
    E::NotifyRange<&ThisClass::OnStylePreviewChange>(kNotifyPreviewChange, 32840, 32842),
    E::NotifyRange<&ThisClass::OnStylePreviewChange>(kNotifyPreviewChange, 32933, 32933),
    E::NotifyRange<&ThisClass::OnStylePreviewChange>(kNotifyPreviewChange, 33069, 33069),
    E::NotifyRange<&ThisClass::OnStylePreviewCancel>(kNotifyPreviewCancel, 32840, 32842),
    E::NotifyRange<&ThisClass::OnStylePreviewCancel>(kNotifyPreviewCancel, 32933, 32933),
    E::NotifyRange<&ThisClass::OnStylePreviewCancel>(kNotifyPreviewCancel, 33069, 33069),
    E::NotifyRange<&ThisClass::OnStylePreviewApply>(kNotifyPreviewApply, 32840, 32842),
    E::NotifyRange<&ThisClass::OnStylePreviewApply>(kNotifyPreviewApply, 32933, 32933),
    E::NotifyRange<&ThisClass::OnStylePreviewApply>(kNotifyPreviewApply, 33069, 33069),
    E::Notify<&ThisClass::OnTabNotify>(kTabChanged, kTabControl),
END_MESSAGE_MAP()
// clang-format on

CmdTargetTable::CmdTargetTable(TableConsumer* consumer, DisplayOptions::ColourDialog colourDialog)
    : m_consumer(consumer), m_display(consumer),
      m_displayOptions(std::move(colourDialog), {})
{
}

// Replaces the chooser for all targets at once. An empty one turns OnManageInstruments into a
// command that does nothing.
void CmdTargetTable::SetManyAssetChooser(ManyAssetChooser chooser) { Chooser() = std::move(chooser); }

// Replaces the confirmation used by OnRestoreAll. The callback has to return true for the restore
// to go on.
void CmdTargetTable::SetQuestion(Question question) { AskUser() = std::move(question); }

// Finds the display part and parameter behind a colour gallery id. On false the two outputs are
// left untouched, so callers give them a value beforehand and use them only after true.
bool CmdTargetTable::ColourOf(unsigned id, int& part, int& parameter)
{
    for (const ColourBlock& block : kColourBlocks)
        for (int i = 0; i < 6; ++i)
            if (block.ids[i] == id) {
                part = block.part;
                parameter = kBlockParameters[i];
                return true;
            }
    return false;
}

// Zero stands for no selected instrument and for no consumer alike. A non-zero result therefore
// proves that m_consumer is set, and handlers that test it may use the consumer without a test of
// their own.
unsigned CmdTargetTable::Selected() const { return m_consumer ? m_consumer->GetSelectedInstrument() : 0; }

void CmdTargetTable::EnableWhenSelected(CmdUI* ui) { ui->Enable(Selected() != 0); }

void CmdTargetTable::DisableAlways(CmdUI* ui) { ui->Enable(false); }

// ---- "Tabela" ----

void CmdTargetTable::OnUpdateTableName(CmdUI* ui)
{
    // A null name means there is nothing to rename and disables the field. An empty name is still
    // a name and keeps it enabled.
    const std::wstring* name = m_consumer ? m_consumer->GetTableName() : nullptr;
    ui->Enable(name != nullptr);
    if (name)
        ui->SetText(*name);
}

void CmdTargetTable::OnTableNameEdited(NotifyHeader* header, LResult*)
{
    if (m_consumer)
        m_consumer->SetTableName(EditTextOf(header));
}

void CmdTargetTable::OnUpdateColumnName(CmdUI* ui)
{
    // The consumer, an open table and a current column are checked in this order, each test
    // guarding the next. A negative column index means that no column is current.
    const bool column = m_consumer && m_consumer->GetActiveTable() && m_consumer->GetActiveTable()->GetCurrentColumn() >= 0;
    ui->Enable(column);
    if (column)
        ui->SetText(m_consumer->GetColumnHeader());
}

void CmdTargetTable::OnColumnNameEdited(NotifyHeader* header, LResult*)
{
    if (m_consumer)
        m_consumer->SetColumnHeader(EditTextOf(header));
}

void CmdTargetTable::OnHideScrollbar()
{
    // The command speaks of hiding while the setting stores visibility, hence the negations here
    // and in the check mark: a visible scrollbar gives ShowScrollbar(false), and the button is
    // checked while the bar is hidden.
    if (const TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr)
        m_consumer->ShowScrollbar(!settings->scrollBarVisible);
}

void CmdTargetTable::OnUpdateHideScrollbar(CmdUI* ui)
{
    const TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr;
    ui->SetCheck(settings && !settings->scrollBarVisible);
}

void CmdTargetTable::OnLockColumns()
{
    if (m_consumer)
        m_consumer->LockColumns(!m_consumer->AreColumnsLocked());
}

void CmdTargetTable::OnUpdateLockColumns(CmdUI* ui) { ui->SetCheck(m_consumer && m_consumer->AreColumnsLocked()); }

void CmdTargetTable::OnAllOfferLines(unsigned id)
{
    // Instrument 0 addresses the setting of the whole table; OnSelectedOfferLines passes the
    // selected instrument instead.
    if (m_consumer)
        m_consumer->SetOfferLines(0, static_cast<int>(id - kFirstAllOfferLines + 1));
}

void CmdTargetTable::OnUpdateAllOfferLines(CmdUI* ui)
{
    ui->Enable(true);
    // The id is turned into a line count by the same formula as in the command, so exactly the
    // item whose count equals the table's current one is checked.
    ui->SetCheck(m_consumer && static_cast<int>(ui->GetID() - kFirstAllOfferLines + 1) == m_consumer->GetOfferLines(0));
}

void CmdTargetTable::OnPrecision(unsigned id)
{
    // The setting is written in place, so the consumer does not learn of it by itself.
    // RecalcStrings has to come after the assignment to work with the new precision.
    if (TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr) {
        settings->pricePrecision = ValueOf(kPrecisions, id, -1);
        m_consumer->RecalcStrings();
    }
}

void CmdTargetTable::OnUpdatePrecision(CmdUI* ui)
{
    const TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr;
    // The fallback is -2 because -1 is a real value in kPrecisions, that of command 33052.
    ui->SetCheck(settings && settings->pricePrecision == ValueOf(kPrecisions, ui->GetID(), -2));
}

void CmdTargetTable::OnRowCursor()
{
    // The new value goes through SetRowCursor instead of being written to the settings here.
    // OnTabSelected uses ShowRowCursor, which is meant for the cursor shown and not for the
    // setting.
    if (TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr)
        m_consumer->SetRowCursor(!settings->rowCursor);
}

void CmdTargetTable::OnUpdateRowCursor(CmdUI* ui)
{
    const TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr;
    // The cursor choice is blocked while the field type window is open, since the table shows the
    // cell cursor for that time. The check mark still shows the user's setting, not the cursor on
    // screen.
    ui->Enable(!m_consumer || !m_consumer->IsConfigTypeFieldsWndVisible());
    ui->SetCheck(settings && settings->rowCursor);
}

namespace {

// Flips one boolean of the active table's settings, chosen at compile time by a pointer to member.
// It suits flags that need no more than a repaint; others go through a method of the consumer.
template <bool TableSettings::*Flag>
void Toggle(TableConsumer* consumer)
{
    TableSettings* settings = consumer ? consumer->GetActiveTableProperties() : nullptr;
    if (!settings)
        return;
    settings->*Flag = !(settings->*Flag);
    consumer->RedrawCurrentTable();
}

// Check mark for a flag of the active table, the reading side of Toggle. Without a consumer or an
// active table the button is shown unchecked.
template <bool TableSettings::*Flag>
void CheckFlag(TableConsumer* consumer, CmdUI* ui)
{
    const TableSettings* settings = consumer ? consumer->GetActiveTableProperties() : nullptr;
    ui->SetCheck(settings && settings->*Flag);
}

} // namespace

void CmdTargetTable::OnReferenceTrend() { Toggle<&TableSettings::referenceTrend>(m_consumer); }
void CmdTargetTable::OnUpdateReferenceTrend(CmdUI* ui) { CheckFlag<&TableSettings::referenceTrend>(m_consumer, ui); }
void CmdTargetTable::OnOfferLineIcons() { Toggle<&TableSettings::offerLineIcons>(m_consumer); }
void CmdTargetTable::OnUpdateOfferLineIcons(CmdUI* ui) { CheckFlag<&TableSettings::offerLineIcons>(m_consumer, ui); }
// Autoscroll is switched by the consumer and not by Toggle, although its check mark reads a plain
// settings flag like the two above.
void CmdTargetTable::OnAutoscroll()
{
    if (m_consumer)
        m_consumer->ToggleAutoscroll();
}

void CmdTargetTable::OnUpdateAutoscroll(CmdUI* ui) { CheckFlag<&TableSettings::autoscroll>(m_consumer, ui); }

void CmdTargetTable::OnSearch()
{
    if (m_consumer)
        m_consumer->SearchInTable();
}

void CmdTargetTable::OnUpdateSearch(CmdUI* ui)
{
    // Search needs at least one open table, while the check mark depends only on whether the
    // search is visible.
    ui->Enable(m_consumer && m_consumer->IsOpenedAtLeastOneTable());
    ui->SetCheck(m_consumer && m_consumer->IsSearchVisible());
}

void CmdTargetTable::OnLogState()
{
    if (!m_consumer)
        return;
    // The tables are logged first and do not depend on the alerts; a missing alert module only
    // leaves out the second part.
    m_consumer->LogTablesState();
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->LogAlertsState();
}

void CmdTargetTable::OnUpdateLogState(CmdUI* ui)
{
    ui->Enable(m_consumer && m_consumer->IsLogTableStateAvailable());
}

void CmdTargetTable::OnCustomise()
{
    if (!m_consumer)
        return;
    // The window is toggled first, because the settings below take over the state it has
    // afterwards and not the one that was asked for.
    m_consumer->ShowConfigTypeFieldsWnd(!m_consumer->IsConfigTypeFieldsWndVisible());
    if (TableSettings* settings = m_consumer->GetActiveTableProperties()) {
        // The table shows the cell cursor while the window is open, and the
        // cursor of the user's setting (this tab's) again after.
        settings->fieldTypeWindowVisible = m_consumer->IsConfigTypeFieldsWndVisible();
        m_consumer->ShowRowCursor(settings->rowCursor);
    }
    // Runs also when there is no active table's settings to update, since the window has been
    // toggled in either case.
    m_consumer->ForceRedrawCurrentTable();
}

void CmdTargetTable::OnUpdateCustomise(CmdUI* ui)
{
    ui->Enable(true);
    ui->SetCheck(m_consumer && m_consumer->IsConfigTypeFieldsWndVisible());
}

void CmdTargetTable::OnAddNote()
{
    if (m_consumer)
        m_consumer->EditComment();
}

void CmdTargetTable::OnUpdateAddNote(CmdUI* ui)
{
    // A selected comment cell is not enough: with the row cursor shown, the button stays disabled.
    ui->Enable(m_consumer && m_consumer->IsCommentCellSelected() && !m_consumer->IsRowCursor());
}

void CmdTargetTable::OnRemoveNote()
{
    if (m_consumer)
        m_consumer->RemoveSelectedComment();
}

void CmdTargetTable::OnUpdateRemoveNote(CmdUI* ui)
{
    ui->Enable(m_consumer && m_consumer->IsCommentCellFilled());
}

void CmdTargetTable::OnRemoveNotes()
{
    if (m_consumer) {
        // The repaint must follow the removal, otherwise the removed notes would be drawn once
        // more.
        m_consumer->RemoveComments();
        m_consumer->RedrawCurrentTable();
    }
}

void CmdTargetTable::OnUpdateRemoveNotes(CmdUI* ui)
{
    ui->Enable(m_consumer && m_consumer->AreCommentsInTable());
}

// Serves both merging (32887) and splitting (33033); MergeSelection is not told which button was
// pressed. The two update handlers keep them apart by the state of the selection.
void CmdTargetTable::OnMerge()
{
    if (m_consumer)
        m_consumer->MergeSelection();
}

void CmdTargetTable::OnUpdateMerge(CmdUI* ui)
{
    // Merged fields in the selection disable merging and enable splitting, so the two buttons are
    // never enabled together. Both are disabled when nothing is merged and CanMergeFields refuses.
    ui->Enable(m_consumer && !m_consumer->HasMergedFieldsInSelection() && m_consumer->CanMergeFields());
}

void CmdTargetTable::OnUpdateSplit(CmdUI* ui)
{
    ui->Enable(m_consumer && m_consumer->HasMergedFieldsInSelection());
}

void CmdTargetTable::OnStyleFill(unsigned id, NotifyHeader*, LResult* result)
{
    // The answer is set before the consumer is tested, so the gallery gets a defined 0 even when
    // there is no table to describe.
    if (result)
        *result = 0;
    if (!m_consumer)
        return;
    // The kind selects which of the table's styles the gallery shows, for example 32841 gives kind
    // 2. The same lookup is used when a style is previewed and applied, so a gallery reads and
    // writes the same kind.
    const int kind = ValueOf(kStyleGalleries, id, 1);
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    info.defaultStyle = m_consumer->GetAutoStyle(kind);
    info.checkedStyleId = m_consumer->GetTableFieldStyleId(kind);
    // Editing the default style is offered only for kind 1, the gallery 33069.
    info.editDefaultAllowed = kind == 1;
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_styleFillAnswer, result);
}

void CmdTargetTable::OnStylePreviewChange(unsigned id, NotifyHeader* header, LResult*)
{
    // Without a hot item there is nothing to preview, and the table keeps the style it has at that
    // moment.
    const GalleryItem* item = HotItemOf(header);
    if (!m_consumer || !item)
        return;
    // The preview is written into the table itself, so it has to be ended by a cancel or an apply.
    m_consumer->SetTableFieldStyle(ValueOf(kStyleGalleries, id, 1), item->GetID());
    m_consumer->RedrawCurrentTable();
}

void CmdTargetTable::OnStylePreviewCancel(unsigned, NotifyHeader*, LResult*)
{
    if (m_consumer) {
        m_consumer->CancelTableFieldStyle();
        // Without a repaint the cancelled preview would stay on screen.
        m_consumer->RedrawCurrentTable();
    }
}

void CmdTargetTable::OnStylePreviewApply(unsigned id, NotifyHeader* header, LResult*)
{
    if (!m_consumer)
        return;
    // The picked item, also when it was picked without a preview first
    // ("Edytuj" in its menu executes it straight away).
    if (const GalleryItem* item = HotItemOf(header))
        m_consumer->SetTableFieldStyle(ValueOf(kStyleGalleries, id, 1), item->GetID());
    // Called with or without a hot item. If there is none, the style set by the last preview is
    // the one being applied.
    m_consumer->ApplyTableFieldStyle();
}

void CmdTargetTable::OnColouring(unsigned id)
{
    if (TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr) {
        // The mode is stored first, then the heights are invalidated, and the repaint comes last
        // so that it does not use heights kept from the previous mode.
        settings->colouring = ValueOf(kColourings, id, 0);
        m_consumer->InvalidateHeights();
        m_consumer->RedrawCurrentTable();
    }
}

void CmdTargetTable::OnUpdateColouring(CmdUI* ui)
{
    const TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr;
    // The fallback -1 is in no row of kColourings. The command uses 0 instead, because it has to
    // store a real mode.
    ui->SetCheck(settings && settings->colouring == ValueOf(kColourings, ui->GetID(), -1));
}

void CmdTargetTable::OnSortAsc()
{
    if (m_consumer)
        m_consumer->SortAsc();
}

void CmdTargetTable::OnSortDesc()
{
    if (m_consumer)
        m_consumer->SortDesc();
}

void CmdTargetTable::OnAutoSort()
{
    if (m_consumer)
        m_consumer->EnableAutoSort(!m_consumer->IsAutoSort());
}

void CmdTargetTable::OnUpdateAutoSort(CmdUI* ui) { ui->SetCheck(m_consumer && m_consumer->IsAutoSort()); }

void CmdTargetTable::OnSortSwitch()
{
    if (m_consumer)
        m_consumer->SortSwitch();
}

void CmdTargetTable::OnUpdateSortGallery(CmdUI* ui)
{
    // The gallery's helper checks the field the table is sorted by.
    auto* gallery = dynamic_cast<DynamicGallery*>(FindRibbonGallery(ui->GetID()));
    // The update is left to the gallery's helper if there is one. A control that is missing, of
    // another type or without a helper falls back to being simply enabled.
    if (gallery && gallery->GetHelper())
        gallery->GetHelper()->OnUpdateCommandUI(*gallery, *ui);
    else
        ui->Enable(true);
}

// ---- "Instrument" ----

void CmdTargetTable::OnInsertInstrument()
{
    // Over the table's top-left corner, where the instrument goes.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // The active window must belong to this very consumer, since the launcher opens over whatever
    // window is active. With another module in front the command does nothing.
    ModuleWndBase* active = mediator ? mediator->GetActiveModuleWnd() : nullptr;
    if (m_consumer && active && active->GetModule() == m_consumer)
        QuickAddLauncher::ShowOverActiveWindow();
}

void CmdTargetTable::OnUpdateInsertInstrument(CmdUI* ui)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const Wnd* view = mediator ? mediator->GetActivePanelView() : nullptr;
    // The tests go from the view to its window handle to its children, so a view whose window is
    // already destroyed is never asked for more. An empty panel disables the button.
    ui->Enable(view && Wnd::IsWindow(view->GetSafeHwnd()) && !view->GetChildren().empty());
}

void CmdTargetTable::OnManageInstruments()
{
    // The chooser is set from outside and may be empty; calling an empty one would throw.
    if (!m_consumer || !Chooser())
        return;
    // The same two sets make the whole round: the consumer fills them with its present content,
    // the chooser works on them, and they go back to AddRemoveAssets only if it returns true. Any
    // other result leaves the table as it was.
    std::set<Asset> assets;
    std::set<std::wstring> groups;
    m_consumer->GetAllAssetsAndAssetsGroupId(assets, groups);
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (Chooser()(assets, groups, mediator ? mediator->GetActivePanelView() : nullptr))
        m_consumer->AddRemoveAssets(assets, groups);
}

void CmdTargetTable::OnDeleteInstrument()
{
    if (const unsigned selected = Selected())
        m_consumer->DeleteInstrument(selected, 1);
}

void CmdTargetTable::OnMoveUp() { if (m_consumer) m_consumer->MoveInstrumentUp(); }
void CmdTargetTable::OnMoveDown() { if (m_consumer) m_consumer->MoveInstrumentDown(); }
void CmdTargetTable::OnMoveToBegin() { if (m_consumer) m_consumer->MoveInstrumentToBegin(); }
void CmdTargetTable::OnMoveToEnd() { if (m_consumer) m_consumer->MoveInstrumentToEnd(); }

void CmdTargetTable::OnUnpin()
{
    // The test for 0 matters here more than elsewhere: ResetPositions(0) is the call of
    // OnUnpinAll, so without it unpinning with nothing selected would unpin all instruments.
    if (const unsigned selected = Selected())
        m_consumer->ResetPositions(selected);
}

void CmdTargetTable::OnUpdateUnpin(CmdUI* ui) { ui->Enable(m_consumer && m_consumer->IsCurrentInstrumentPinned()); }

void CmdTargetTable::OnUnpinAll()
{
    // Instrument 0 stands for all instruments of the table, so this command needs no selection.
    if (m_consumer)
        m_consumer->ResetPositions(0);
}

void CmdTargetTable::OnUpdateUnpinAll(CmdUI* ui) { ui->Enable(m_consumer && m_consumer->HasPinnedInstruments()); }

void CmdTargetTable::OnHideInstrument()
{
    if (const unsigned selected = Selected())
        m_consumer->ShowInstrument(selected, false);
}

void CmdTargetTable::OnUpdateHideInstrument(CmdUI* ui)
{
    const unsigned selected = Selected();
    // The first condition also protects the second, because a non-zero selection implies a
    // consumer.
    ui->Enable(selected != 0 && m_consumer->IsInstrumentVisible(selected));
}

void CmdTargetTable::OnUpdateShowInstruments(CmdUI* ui) { ui->Enable(m_consumer && m_consumer->HasHiddenInstruments()); }

void CmdTargetTable::OnUpdateOfferLinesMenu(CmdUI* ui)
{
    // Changing the number of offer lines is blocked while the field type window is open. Without a
    // consumer the menu stays enabled.
    ui->Enable(!m_consumer || !m_consumer->IsConfigTypeFieldsWndVisible());
}

void CmdTargetTable::OnSelectedOfferLines(unsigned id)
{
    if (m_consumer)
        m_consumer->SetOfferLines(Selected(), static_cast<int>(id - kFirstSelectedOfferLines + 1));
}

// Takes the path of the menu's first item, whose id gives 33056 - 33056 + 1 = 1 line.
void CmdTargetTable::OnOneOfferLineShortcut() { OnSelectedOfferLines(kFirstSelectedOfferLines); }

void CmdTargetTable::OnUpdateSelectedOfferLines(CmdUI* ui)
{
    // The item is enabled even with no selection; the check mark then compares against the lines
    // of instrument 0, the value for the whole table.
    ui->Enable(true);
    ui->SetCheck(m_consumer && static_cast<int>(ui->GetID() - kFirstSelectedOfferLines + 1) ==
                                   m_consumer->GetOfferLines(Selected()));
}

// ---- "Kolumna" ----

void CmdTargetTable::OnAddColumnAfter() { if (m_consumer) m_consumer->AddColumn(false); }
// The argument tells AddColumn on which side to insert: true before the current column, false
// after it.
void CmdTargetTable::OnAddColumnBefore() { if (m_consumer) m_consumer->AddColumn(true); }
void CmdTargetTable::OnRemoveColumn() { if (m_consumer) m_consumer->RemoveColumn(); }
void CmdTargetTable::OnUpdateRemoveColumn(CmdUI* ui) { ui->Enable(m_consumer && m_consumer->CanRemoveColumn()); }
void CmdTargetTable::OnHideColumn() { if (m_consumer) m_consumer->HideSelectedColumn(); }
void CmdTargetTable::OnUpdateHideColumn(CmdUI* ui) { ui->Enable(m_consumer && m_consumer->CanHideColumn()); }
void CmdTargetTable::OnUpdateShowColumns(CmdUI* ui) { ui->Enable(m_consumer && m_consumer->HasHiddenColumns()); }

void CmdTargetTable::OnColumnLeft()
{
    if (m_consumer) {
        // One step to the left. The move does not repaint by itself as far as this target relies
        // on it, so the redraw is asked for after it.
        m_consumer->MoveColumnToLeft();
        m_consumer->RedrawCurrentTable();
    }
}

void CmdTargetTable::OnColumnRight()
{
    if (m_consumer) {
        m_consumer->MoveColumnToRight();
        m_consumer->RedrawCurrentTable();
    }
}

void CmdTargetTable::OnColumnToBegin()
{
    // Moves the column one step at a time until the consumer reports that it cannot go further,
    // and repaints once at the end instead of after each step. The loop ends only because each
    // move brings the column closer to the edge; a column already there is not moved.
    while (m_consumer && m_consumer->CanMoveColumnToLeft())
        m_consumer->MoveColumnToLeft();
    if (m_consumer)
        m_consumer->RedrawCurrentTable();
}

void CmdTargetTable::OnColumnToEnd()
{
    // Mirror image of OnColumnToBegin: the limit is asked for again before each step, so hidden or
    // locked columns are judged by the consumer and not here.
    while (m_consumer && m_consumer->CanMoveColumnToRight())
        m_consumer->MoveColumnToRight();
    if (m_consumer)
        m_consumer->RedrawCurrentTable();
}

// Also used for the move to the beginning, since that is possible exactly when one step to the
// left is. OnUpdateColumnRight serves the move to the end in the same way.
void CmdTargetTable::OnUpdateColumnLeft(CmdUI* ui) { ui->Enable(m_consumer && m_consumer->CanMoveColumnToLeft()); }
void CmdTargetTable::OnUpdateColumnRight(CmdUI* ui) { ui->Enable(m_consumer && m_consumer->CanMoveColumnToRight()); }

// ---- "Komórka" ----

void CmdTargetTable::OnCopy() { if (m_consumer) m_consumer->CopyToClipboard(false); }
void CmdTargetTable::OnCopyValues() { if (m_consumer) m_consumer->CopyToClipboard(false); }
// True asks for links instead of the cells' values.
void CmdTargetTable::OnCopyLinks() { if (m_consumer) m_consumer->CopyToClipboard(true); }

// ---- display options ----

bool CmdTargetTable::OnColourPreviewChange(unsigned id, NotifyHeader* header, LResult*)
{
    int part = 0;
    int parameter = 0;
    // The message map binds the whole range 33699 to 33781, which also holds font buttons and ids
    // of no use here. False reports such an id as not handled.
    if (!ColourOf(id, part, parameter))
        return false;
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    // The display is passed as null when there is no consumer, as m_display exists in either case
    // and would not reveal it. A sender that is not a gallery also arrives as null.
    m_displayOptions.ColourPreviewChanged(m_consumer ? &m_display : nullptr, part, parameter,
                                          header ? dynamic_cast<const ControlGallery*>(notify->control) : nullptr);
    return true;
}

bool CmdTargetTable::OnColourPreviewCancel(unsigned id, NotifyHeader*, LResult*)
{
    int part = 0;
    int parameter = 0;
    if (!ColourOf(id, part, parameter))
        return false;
    // The cancel names only the part, not the parameter; what has to be put back is known to
    // m_displayOptions from the preview, so change, cancel and apply must go to the same object.
    m_displayOptions.ColourPreviewCancelled(m_consumer ? &m_display : nullptr, part);
    return true;
}

bool CmdTargetTable::OnColourPreviewApply(unsigned id, NotifyHeader*, LResult*)
{
    int part = 0;
    int parameter = 0;
    if (!ColourOf(id, part, parameter))
        return false;
    // Neither part nor parameter is passed on. ColourOf is called only to decide whether the id
    // belongs to a colour gallery at all.
    m_displayOptions.ColourPreviewApplied(m_consumer ? &m_display : nullptr);
    return true;
}

bool CmdTargetTable::OnColourQuery(unsigned id, NotifyHeader*, LResult* result)
{
    int part = 0;
    int parameter = 0;
    if (!ColourOf(id, part, parameter))
        return false;
    // A static function, unlike the preview calls: the query does not depend on a running preview
    // of m_displayOptions.
    DisplayOptions::ColourQuery(m_consumer ? &m_display : nullptr, part, parameter, result);
    return true;
}

bool CmdTargetTable::OnUpdateColour(CmdUI* ui)
{
    int part = 0;
    int parameter = 0;
    const unsigned id = ui->GetID();
    // The font buttons lie inside the range registered for the colour galleries, so this one
    // handler has to recognise both. An id found in neither table is reported as not handled.
    const bool font = std::ranges::any_of(kFontRows, [id](const FontRow& row) {
        return row.larger == id || row.smaller == id || row.restore == id;
    });
    if (!font && !ColourOf(id, part, parameter))
        return false;
    ui->Enable(true);
    return true;
}

bool CmdTargetTable::OnFont(unsigned id)
{
    for (const FontRow& row : kFontRows) {
        // Translates the button into a font command; 0 means that the id is not in this row, so
        // the three constants must differ from 0. For example, 33717 matches smaller in the first
        // row and yields kFontSmaller.
        const int value = id == row.larger    ? IDisplayOptionsModule::kFontLarger
                          : id == row.smaller ? IDisplayOptionsModule::kFontSmaller
                          : id == row.restore ? IDisplayOptionsModule::kStyleValue
                                              : 0;
        if (value == 0)
            continue;
        // Only the first partCount elements are filled and passed on. For 33717 these are the font
        // sizes of parts 0 and 1; for 33732 it is part 3 alone.
        DisplayOptions::FontParam params[2]{};
        for (int i = 0; i < row.partCount; ++i)
            params[i] = {row.parts[i], TableDisplayParams::kFontSize};
        DisplayOptions::ChangeFontSize(m_consumer ? &m_display : nullptr,
                                       std::span(params, static_cast<std::size_t>(row.partCount)), value);
        // The parameters are applied once, after all parts of the row have been changed.
        m_display.ApplyParams();
        return true;
    }
    return false;
}

bool CmdTargetTable::OnRestore(unsigned id)
{
    const int kind = ValueOf(kRestores, id, -1);
    // Rejects two cases: ids in the range that are not in the table, such as 33788, which give -1,
    // and kind 0, which is left to OnRestoreAll because that one asks the user first.
    if (kind <= 0)
        return false;
    DisplayOptions::Restore(m_consumer ? &m_display : nullptr, kind);
    return true;
}

void CmdTargetTable::OnRestoreAll()
{
    if (!m_consumer)
        return;
    // The first half tests whether a question is set, the second calls it. Only a question that
    // returns false stops the restore.
    if (AskUser() && !AskUser()(L"Przywróć wszystkie",
                                L"Czy chcesz przywrócić domyślne ustawienia wszystkich kolumn\ni instrumentów w tej tabeli?"))
        return;
    DisplayOptions::RestoreAll(&m_display, 0);
}

void CmdTargetTable::OnTabSelected(unsigned tabId)
{
    TableSettings* settings = m_consumer ? m_consumer->GetActiveTableProperties() : nullptr;
    if (!settings)
        return;
    // The wanted cursor is settled in steps of rising priority: the user's setting, then the tab,
    // then the field type window. With the setting off, tab 11 gives the row cursor, yet an open
    // window turns it back to the cell cursor.
    bool wanted = settings->rowCursor;
    if (tabId == 11)
        wanted = true;
    else if (tabId == 13 || tabId == 14)
        wanted = false;
    // Must stay after the tab rules, because the open window overrides them; OnCustomise restores
    // the cursor of the setting when it closes.
    if (m_consumer->IsConfigTypeFieldsWndVisible())
        wanted = false;
    // Only the cursor shown follows the tab; the user's setting stays.
    if (wanted != m_consumer->IsRowCursor())
        m_consumer->ShowRowCursor(wanted);
}

void CmdTargetTable::OnTabNotify(NotifyHeader* header, LResult*)
{
    // The header is tested before notify is read, and the tab separately, since a notification may
    // carry none.
    const auto* notify = static_cast<const RibbonTabNotifyHeader*>(header);
    if (header && notify->tab)
        OnTabSelected(notify->tab->GetID());
}
