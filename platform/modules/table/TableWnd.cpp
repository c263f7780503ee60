/*
 * Shows live quotes in a child window: a table control, an optional strip at the bottom for
 * searching or editing a note, and an optional list of fields on the right. The settings hold the
 * table's instruments and columns, the model holds the values by instrument id, and the control
 * holds ids in the order shown. Edits change the settings first and then rebuild or repaint the
 * control from them. Provider values gather in a feed object; a timer moves them into the model
 * and then re-sorts, flashes and repaints as needed. Notes, merges, dragging and linked windows
 * all start from the selected row, many of them also from the current column.
 */
#include "platform/modules/table/TableWnd.h"

#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/DataForConnectedWindow.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/WindowPrintSource.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/StyleEditCentring.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableContextMenu.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/StyleTextField.h"
#include "platform/modules/table/TableDisplayDefaults.h"
#include "platform/modules/table/TableFieldType.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/InputState.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/ScrollBarCtrl.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <set>
#include <utility>

// The name parameter has been moved from by the time the body runs, so the body reads m_name
// instead.
TableWnd::TableWnd(TableConsumer& module, TableSettings settings, std::wstring name)
    : m_module(module), m_settings(std::move(settings)), m_name(std::move(name)),
      m_model(TableDisplayDefaults::Get().flashMs), m_handler(*this)
{
    // A table nobody named yet is called after its window.
    if (m_settings.name.empty())
        m_settings.name = m_name;
}

// OnDestroy has already stopped the live data of a window that was created; this covers an object
// deleted without that. StopLive empties its list, so a second call finds nothing to do.
TableWnd::~TableWnd()
{
    StopLive();
}

// The constructor gave the model the default flash time. The table's own style and overrides may
// set another, so it is set again before a row can flash.
bool TableWnd::CreateIn(Wnd& panelView)
{
    m_model.SetFlashMs(Look().flashMs);
    return Create(GetDisplayName(), WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_CLIPSIBLINGS, panelView.GetClientRect(),
                  &panelView);
}

// SetTableName accepts an empty text too, so the fallback to the window's own name is needed here
// as well as in the constructor.
std::wstring TableWnd::GetDisplayName() const
{
    return m_settings.name.empty() ? m_name : m_settings.name;
}

// The setting changes first because the caption is read back through GetDisplayName, which turns
// an empty name into the window's own.
void TableWnd::SetTableName(const std::wstring& name)
{
    m_settings.name = name;
    if (IsWindow(GetSafeHwnd()))
        SetWindowText(GetDisplayName());
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateRibbonCaption();
}

IGenericModule* TableWnd::GetModule() const { return &m_module; }

CmdTarget* TableWnd::GetCmdTarger() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetConsumerCmdTarget(&m_module) : nullptr;
}

// The order of the steps matters: the control comes before its handlers, the feed before the
// instruments are resolved, and the model's rows before the control is filled with them.
int TableWnd::OnCreate()
{
    // The quote handler fills each row it draws.
    m_table.SetRowsFilledByHandler(true);
    m_table.Create(kTableId, this, true);
    m_table.EnableColumnWidthResizing(true);
    m_table.EnableMouseMovingColumns(true);
    m_table.EnableSortingOnColumnHeaderClick(true);
    m_table.SetTableHandler(&m_handler);
    m_table.SetContextMenuHandler(std::make_shared<TableContextMenu>(*this));
    // Subscribe registers nothing while there is no feed, so the feed has to exist before
    // ResolveMissingInstruments runs.
    m_feed = std::make_unique<TableLiveFeed>();
    // Each saved instrument gets a model row at once, holding only its ticker and no provider.
    // ResolveMissingInstruments knows by the missing provider which rows still have to be
    // subscribed.
    for (const TableSettings::Instrument& instrument : m_settings.instruments)
        m_model.Add(instrument.id, Asset(nullptr, instrument.ticker, {}));
    // RebuildAll sorts by the saved field with whatever values are there. This flag asks for one
    // more sort when the rows have received theirs.
    m_sortWhenValuesArrive = m_settings.sortField != TableSettings::kNoSort;
    ResolveMissingInstruments();
    RebuildAll();
    SortOnceValuesArrived();
    if (m_settings.fieldTypeWindowVisible)
        ShowFieldTypes(true);
    m_dropTarget.Register(*this, *this);
    SetTimer(kLiveTimer, kLivePeriodMs);
    UpdateAutoscrollTimer();
    return Wnd::OnCreate();
}

// Timers, drop target and subscriptions end while the window and its module still exist. The
// object itself lives on until PostNcDestroy.
void TableWnd::OnDestroy()
{
    KillTimer(kLiveTimer);
    KillTimer(kFadeTimer);
    KillTimer(kAutoscrollTimer);
    m_dropTarget.Revoke();
    StopLive();
    m_module.OnTableDestroyed(this);
    Wnd::OnDestroy();
}

// The window frees itself after its last message, so it has to be made with new, and nothing may
// use or delete the object after this point.
void TableWnd::PostNcDestroy()
{
    delete this;
}

void TableWnd::OnSize(unsigned type, int cx, int cy)
{
    Wnd::OnSize(type, cx, cy);
    LayOutChildren();
    KeepCentredWhileStyleEdited(this);
}

namespace {

// The child ids must differ from each other: OnCommand tells the children apart by the low word of
// wParam.
constexpr unsigned kSearchId = 2;
// The search box and the note editor share this strip at the bottom, so opening one closes the
// other.
constexpr int kSearchHeight = 22;
constexpr unsigned kFieldTypesId = 3;
constexpr unsigned kNoteEditId = 4;
// The least width of the "Dostosuj" list; it widens to its longest text.
constexpr int kFieldTypesWidth = 170;
// FieldTypesWidth measures this mark with every label, so a longer text here widens the list by
// itself.
constexpr const wchar_t* kFieldShownElsewhere = L" (w innej kolumnie)";

// The shown column nearest to `column`, the right one first; itself when none.
int NearestShownColumn(const TableSettings& settings, int column)
{
    // With column 2 of five the places are tried in the order 3, 1, 4, 0. Places outside the row
    // are skipped, and count - 1 is the farthest one column can be from another.
    const int count = static_cast<int>(settings.columns.size());
    for (int step = 1; step < count; ++step)
        for (const int at : {column + step, column - step})
            if (at >= 0 && at < count && !settings.columns[static_cast<std::size_t>(at)].hidden)
                return at;
    return column;
}

// The sizes are compared first because equal walks the whole prefix and would read past the end of
// a shorter text. For example, "ab" matches "ABC" but "abcd" does not.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

} // namespace

// Every child is checked before it is moved, because the search box, the note editor and the field
// list are created only on first use and may be missing or hidden.
void TableWnd::LayOutChildren()
{
    const CRect client = GetClientRect();
    const bool search = IsSearchVisible() || IsNoteEditVisible();
    // The list takes its width from the right edge: a client 500 wide with a list of 170 gives
    // right = 330, where the table ends and the list begins. A client narrower than the list gives
    // 0 instead of a negative width.
    const int right = IsFieldTypesVisible() ? std::max(0, static_cast<int>(client.right) - FieldTypesWidth()) : client.right;
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.MoveWindow({0, 0, right, client.bottom - (search ? kSearchHeight : 0)});
    if (IsSearchVisible())
        m_search.MoveWindow({0, client.bottom - kSearchHeight, right, client.bottom});
    if (IsNoteEditVisible())
        m_noteEdit.MoveWindow({0, client.bottom - kSearchHeight, right, client.bottom});
    if (IsFieldTypesVisible())
        m_fieldTypes.MoveWindow({right, 0, client.right, client.bottom});
}

// The wish is stored even when there is no window yet, and OnCreate then shows the list from it.
// The list is filled once, when it is created; afterwards it is only shown or hidden.
void TableWnd::ShowFieldTypes(bool show)
{
    m_settings.fieldTypeWindowVisible = show;
    if (show == IsFieldTypesVisible() || !IsWindow(GetSafeHwnd()))
        return;
    if (show) {
        if (!IsWindow(m_fieldTypes.GetSafeHwnd())) {
            if (!m_fieldTypes.Create(L"", WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, {}, this, kFieldTypesId))
                return;
            int count = 0;
            const int* fields = TableFieldType::KnownFields(count);
            // AddString returns the index of the new line, so the field stays tied to its own line
            // wherever the list puts it. OnCommand and SyncFieldTypes read the field back from
            // there, not from the position.
            for (int i = 0; i < count; ++i)
                m_fieldTypes.SetItemData(m_fieldTypes.AddString(TableFieldType::DefaultLabel(fields[i])),
                                         static_cast<std::uintptr_t>(static_cast<unsigned>(fields[i])));
        }
        // The columns may have changed while the list was hidden, so its marks and selection are
        // brought up to date before it shows.
        SyncFieldTypes();
        m_fieldTypes.ShowWindow(SW_SHOW);
    } else {
        m_fieldTypes.ShowWindow(SW_HIDE);
    }
    LayOutChildren();
}

int TableWnd::FieldTypesWidth() const
{
    // Any field may be marked as shown in another column: the widest mark
    // fits beside the frame, the text's margins and the scroll bar.
    const auto measure = ScreenGraphics::Create();
    // The list's own font is needed here; widths measured in another one would not fit the text it
    // draws.
    measure->SetFont(m_fieldTypes.GetFont());
    int widest = 0;
    int count = 0;
    const int* fields = TableFieldType::KnownFields(count);
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, measure->GetTextExtent(TableFieldType::DefaultLabel(fields[i]) + kFieldShownElsewhere).cx);
    constexpr int kFrameAndMargins = 2 + 3 + 2 + 2;
    // A widest text of 180 gives 189 plus the arrow size. When the sum stays under 170, the list
    // keeps 170.
    return std::max(kFieldTypesWidth, widest + kFrameAndMargins + ScrollBarCtrl::kArrowSize);
}

bool TableWnd::IsFieldTypesVisible() const
{
    return IsWindow(m_fieldTypes.GetSafeHwnd()) && m_fieldTypes.IsWindowVisible();
}

// True means the current column shows the field now, also when it did before the call. False means
// nothing changed, either because no column is current or because another column has the field;
// OnCommand then puts the list's selection back.
bool TableWnd::SetCurrentColumnField(int field)
{
    const int current = GetCurrentColumn();
    if (current < 0)
        return false;
    TableSettings::Column& column = m_settings.columns[static_cast<std::size_t>(current)];
    if (column.field == field)
        return true;
    // Rows are keyed by field: two columns may not show the same one.
    if (m_settings.FindColumn(field))
        return false;
    // The old field has to be read here, before the next line overwrites it. The column's own
    // header goes as well, so that RebuildHeader uses the new field's default label.
    m_settings.DropNotesOf(column.field);
    column.field = field;
    column.header.clear();
    RebuildAll();
    SetCurrentColumn(current);
    return true;
}

// Needs both a selected instrument and a current column; field is written only when the result is
// not null. The pointer leads into the settings' list and is good only until instruments are
// added, removed or reordered.
TableSettings::Instrument* TableWnd::SelectedNoteTarget(int& field)
{
    const int column = GetCurrentColumn();
    TableSettings::Instrument* instrument = m_settings.FindInstrument(GetSelectedInstrument());
    if (column < 0 || !instrument)
        return nullptr;
    field = m_settings.columns[static_cast<std::size_t>(column)].field;
    return instrument;
}

// SelectedNoteTarget returns a pointer for editing. The cast lets const queries share it, and they
// only read through the result.
bool TableWnd::IsNoteCellSelected() const
{
    int field = 0;
    return const_cast<TableWnd*>(this)->SelectedNoteTarget(field) != nullptr;
}

// Null stands both for no selected cell and for a cell without a note. The pointer leads into the
// instrument's notes, so it must not be kept across a change to them.
const std::wstring* TableWnd::NoteOfSelectedCell() const
{
    int field = 0;
    const TableSettings::Instrument* instrument = const_cast<TableWnd*>(this)->SelectedNoteTarget(field);
    if (!instrument)
        return nullptr;
    const auto note = instrument->notes.find(field);
    return note == instrument->notes.end() ? nullptr : &note->second;
}

// Opens the editor with the cell's present note, or empty when it has none. Nothing is stored
// here: PreTranslateMessage saves the text on Enter and drops it on Escape.
void TableWnd::EditNote()
{
    if (!IsNoteCellSelected())
        return;
    // The search box uses the same strip, so it has to go before the editor appears there.
    ShowSearch(false);
    if (!IsWindow(m_noteEdit.GetSafeHwnd()) && !m_noteEdit.Create(L"", WS_CHILD | WS_BORDER, {}, this, kNoteEditId))
        return;
    const std::wstring* note = NoteOfSelectedCell();
    m_noteEdit.SetWindowText(note ? *note : std::wstring());
    m_noteEdit.ShowWindow(SW_SHOW);
    LayOutChildren();
    m_noteEdit.SetFocus();
}

bool TableWnd::IsNoteEditVisible() const
{
    return IsWindow(m_noteEdit.GetSafeHwnd()) && m_noteEdit.IsWindowVisible();
}

// Leaving early when the editor is not shown matters: ShowSearch calls this each time it opens the
// box, and the focus should not move without need.
void TableWnd::HideNoteEdit()
{
    if (!IsNoteEditVisible())
        return;
    m_noteEdit.ShowWindow(SW_HIDE);
    LayOutChildren();
    m_table.SetFocus();
}

// An empty text removes the note instead of storing an empty one, so NoteOfSelectedCell returns
// null for a cell cleared this way.
void TableWnd::SetSelectedCellNote(const std::wstring& text)
{
    int field = 0;
    if (TableSettings::Instrument* instrument = SelectedNoteTarget(field)) {
        if (text.empty())
            instrument->notes.erase(field);
        else
            instrument->notes[field] = text;
        m_table.InvalidateView(false);
    }
}

// Goes over the settings, not over the shown lines, so hidden instruments lose their notes too.
void TableWnd::RemoveNotes()
{
    for (TableSettings::Instrument& instrument : m_settings.instruments)
        instrument.notes.clear();
    m_table.InvalidateView(false);
}

// A merge is stored only under its left field, and the right half is whichever shown field comes
// next. With fields 1, 2, 3 shown and 1 stored, both cell 1 and cell 2 give 1, while cell 3 gives
// kNoSort, used here for no field. Hiding or moving columns can therefore change which column is
// the right half.
int TableWnd::MergedFieldOfSelection() const
{
    int field = 0;
    const TableSettings::Instrument* instrument = const_cast<TableWnd*>(this)->SelectedNoteTarget(field);
    if (!instrument)
        return TableSettings::kNoSort;
    if (instrument->merged.contains(field))
        return field;
    // The cell may be the right half of a merge.
    for (const int merged : instrument->merged)
        if (m_settings.NextShownField(merged) == field)
            return merged;
    return TableSettings::kNoSort;
}

bool TableWnd::HasMergedFieldsInSelection() const
{
    return MergedFieldOfSelection() != TableSettings::kNoSort;
}

// The cell must not be part of a merge and needs a shown neighbour on its right. With 1, 2, 3
// shown and a merge starting at 2, cell 1 is refused, since its merge would overlap the one over 2
// and 3.
bool TableWnd::CanMergeFields() const
{
    int field = 0;
    const TableSettings::Instrument* instrument = const_cast<TableWnd*>(this)->SelectedNoteTarget(field);
    if (!instrument || HasMergedFieldsInSelection())
        return false;
    const int next = m_settings.NextShownField(field);
    // The right neighbour may not start a merge of its own.
    return next != TableSettings::kNoSort && !instrument->merged.contains(next);
}

// Works as a switch: a merged cell is split, from either half, and another is merged with its
// right neighbour if it can be. The erase uses the left field, the only one stored.
void TableWnd::MergeSelection()
{
    int field = 0;
    TableSettings::Instrument* instrument = SelectedNoteTarget(field);
    if (!instrument)
        return;
    if (const int merged = MergedFieldOfSelection(); merged != TableSettings::kNoSort)
        instrument->merged.erase(merged);
    else if (CanMergeFields())
        instrument->merged.insert(field);
    m_table.InvalidateView(false);
}

void TableWnd::SyncFieldTypes()
{
    if (!IsWindow(m_fieldTypes.GetSafeHwnd()))
        return;
    const int current = GetCurrentColumn();
    // Without a current column this is -1, and then no line is marked or selected.
    const int currentField = current >= 0 ? m_settings.columns[static_cast<std::size_t>(current)].field : -1;
    int selection = -1;
    for (int i = 0; i < m_fieldTypes.GetCount(); ++i) {
        const auto field = static_cast<int>(m_fieldTypes.GetItemData(i));
        if (field == currentField)
            selection = i;
        // A field another column shows cannot be taken (rows are keyed by
        // field): the list says so rather than ignoring the click.
        const bool elsewhere = currentField >= 0 && field != currentField && m_settings.FindColumn(field);
        const std::wstring text = TableFieldType::DefaultLabel(field) + (elsewhere ? kFieldShownElsewhere : L"");
        // Changing a line's text means deleting the line and inserting it again at the same index,
        // so the field has to be attached anew. Lines whose text is already right are left alone.
        if (m_fieldTypes.GetText(i) != text) {
            m_fieldTypes.DeleteString(i);
            m_fieldTypes.InsertString(i, text);
            m_fieldTypes.SetItemData(i, static_cast<std::uintptr_t>(static_cast<unsigned>(field)));
        }
    }
    // The selection comes last because replacing a line in the loop can drop it. An index of -1
    // clears it.
    m_fieldTypes.SetCurSel(selection);
}

// Asking for the state the box is already in does nothing, so a second Ctrl+F keeps the text typed
// so far.
void TableWnd::ShowSearch(bool show)
{
    if (show == IsSearchVisible())
        return;
    if (show) {
        HideNoteEdit();
        if (!IsWindow(m_search.GetSafeHwnd()) && !m_search.Create(L"", WS_CHILD | WS_BORDER, {}, this, kSearchId))
            return;
        // Clearing the box can raise EN_CHANGE. SearchFor returns at once for an empty text, so
        // the selected row stays.
        m_search.SetWindowText(L"");
        m_search.ShowWindow(SW_SHOW);
        LayOutChildren();
        m_search.SetFocus();
    } else {
        m_search.ShowWindow(SW_HIDE);
        LayOutChildren();
        m_table.SetFocus();
    }
}

// With Ctrl or Alt held, the key belongs to a command, not to a search.
bool TableWnd::StartsSearch(WParam character)
{
    if (InputState::IsKeyDown(VK_CONTROL) || InputState::IsKeyDown(VK_MENU))
        return false;
    // The bound is checked before the cast, because wint_t may have only 16 bits: 0x10041 would be
    // cut to 0x41 and pass for the letter A.
    return character < 0x10000 && std::iswalnum(static_cast<wint_t>(character));
}

bool TableWnd::IsSearchVisible() const
{
    return IsWindow(m_search.GetSafeHwnd()) && m_search.IsWindowVisible();
}

// Selects the first line, from the top, whose short or long name starts with the text, ignoring
// case. It runs again from the top on each change of the box. Hidden instruments have no line and
// are not found; without a match the selection stays as it was.
bool TableWnd::SearchFor(const std::wstring& text)
{
    if (text.empty())
        return false;
    // In the order the table shows its rows.
    for (int line = 0; line < m_table.GetItemCount(); ++line) {
        const auto id = static_cast<unsigned>(m_table.GetItemData(line));
        const QuoteTableModel::Row* row = m_model.Find(id);
        if (row && (StartsWithNoCase(row->asset.GetShortName(), text) || StartsWithNoCase(row->asset.GetLongName(), text))) {
            SelectInstrument(id);
            return true;
        }
    }
    return false;
}

// The low word of wParam is the child's id and the high word is what happened to it. Notifications
// not handled here go on to the base class.
bool TableWnd::OnCommand(WParam wParam, LParam lParam)
{
    if ((wParam & 0xFFFF) == kSearchId && (wParam >> 16) == EN_CHANGE) {
        SearchFor(m_search.GetWindowText());
        return true;
    }
    if ((wParam & 0xFFFF) == kFieldTypesId && (wParam >> 16) == LBN_SELCHANGE) {
        const int chosen = m_fieldTypes.GetCurSel();
        // When the field is refused, the list has already moved its selection to the clicked line.
        // Syncing puts it back on the field the column really shows.
        if (chosen >= 0 && !SetCurrentColumnField(static_cast<int>(m_fieldTypes.GetItemData(chosen))))
            SyncFieldTypes();
        return true;
    }
    return Wnd::OnCommand(wParam, lParam);
}

// Sees messages before the child windows do, which is how Enter and Escape can close the boxes and
// how typing on the rows can open the search.
bool TableWnd::PreTranslateMessage(Msg& message)
{
    // A letter or digit typed on the rows starts a search with it.
    if (message.message == WM_CHAR && message.hwnd == m_table.GetSafeHwnd() && StartsSearch(message.wParam)) {
        ShowSearch(true);
        if (IsSearchVisible()) {
            // The character was sent to the table and the new box will not receive it, so it is
            // inserted by hand; without this the first letter of the search would be lost. If the
            // box could not be created, the message goes on as usual.
            m_search.ReplaceSel(std::wstring(1, static_cast<wchar_t>(message.wParam)));
            return true;
        }
    }
    if (message.message == WM_KEYDOWN && message.hwnd == m_search.GetSafeHwnd() &&
        (message.wParam == VK_ESCAPE || message.wParam == VK_RETURN)) {
        // Enter and Escape do the same here: the row found while typing stays selected.
        ShowSearch(false);
        return true;
    }
    if (message.message == WM_KEYDOWN && message.hwnd == m_noteEdit.GetSafeHwnd() &&
        (message.wParam == VK_ESCAPE || message.wParam == VK_RETURN)) {
        // The text is stored while the editor is still open. Escape skips this step, so the old
        // note remains.
        if (message.wParam == VK_RETURN)
            SetSelectedCellNote(m_noteEdit.GetWindowText());
        HideNoteEdit();
        return true;
    }
    return Wnd::PreTranslateMessage(message);
}

void TableWnd::RedrawAfterLayoutMayChanged()
{
    // Linked styles hand their current colours to the display settings before the redraw. The
    // lookup answers nullopt for a style that cannot be found.
    m_settings.display.FollowLinkedStyles([](int styleId) -> std::optional<TableDisplayParams::Colours> {
        const auto style = StylesContainer::Instance().FindStyle(styleId, StyleTextField::Type);
        if (!style)
            return std::nullopt;
        TableDisplayParams::Colours colours{};
        // Entry i is read from style value TextColor + i, so the ids from TextColor on must follow
        // the order of Colours without gaps.
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = static_cast<std::uint32_t>(style->GetValue(StyleTextField::TextColor + static_cast<int>(i)));
        return colours;
    });
    RedrawTable();
}

// The frame passes the focus on to the table control, so that keys act on the rows.
void TableWnd::OnSetFocus(Wnd*)
{
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.SetFocus();
}

// Writes the title, the headers and one line per shown instrument, with a tab after each cell.
// Rows come in the settings' own order, which sorting the control does not change. Hidden columns
// are skipped in both loops, so values stay under their headers.
std::wstring TableWnd::DescribeState() const
{
    std::wstring text = L"Tabela \"" + GetDisplayName() + L"\"\n";
    for (const TableSettings::Column& column : m_settings.columns)
        if (!column.hidden)
            text += (column.header.empty() ? TableFieldType::DefaultLabel(column.field) : column.header) + L"\t";
    text += L"\n";
    for (const TableSettings::Instrument& instrument : m_settings.instruments) {
        if (instrument.hidden)
            continue;
        for (const TableSettings::Column& column : m_settings.columns)
            if (!column.hidden)
                text += m_model.GetText(instrument.id, column.field, 0, m_settings) + L"\t";
        text += L"\n";
    }
    return text;
}

void TableWnd::PrintWindowContent()
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->ShowPrintDialog(MakePrintSource());
}

// Page size and page starts are worked out anew on each call, so layout and painting follow the
// table as it is then. The functions capture this and may run only while the table exists.
std::shared_ptr<IPrintSource> TableWnd::MakePrintSource()
{
    // A4's shape at the width of the columns.
    const auto pageSize = [this] {
        constexpr int kLandscapeFrom = 800;
        // The minimum holds when the shown columns add up to less. Columns 1000 wide give a
        // landscape page of 1000 by 707, and columns 600 wide give a portrait page of 600 by 848.
        const int width = std::max(m_table.GetTotalColumnsWidth(), TableCtrl::kMinColumnWidth);
        return width >= kLandscapeFrom ? CSize{width, width * 210 / 297} : CSize{width, width * 297 / 210};
    };
    const auto layout = [this, pageSize] {
        const CSize size = pageSize();
        return WindowPrintSource::Layout{size, static_cast<int>(m_table.GetPageStarts(size.cy).size())};
    };
    const auto paint = [this, pageSize](Graphics& graphics, int page) {
        const CSize size = pageSize();
        // Each entry is the first row of a page, and a page ends where the next begins. With
        // starts 0, 40, 80 and 100 rows, page 1 covers rows from 40 up to 80, and page 2, the
        // last, runs from 80 to the row count.
        const std::vector<int> starts = m_table.GetPageStarts(size.cy);
        const auto index = static_cast<std::size_t>(page);
        graphics.FillSolidRect({0, 0, size.cx, size.cy}, RGB(255, 255, 255));
        m_table.PaintPage(graphics, size.cx, starts[index],
                          index + 1 < starts.size() ? starts[index + 1] : m_table.GetRowCount());
    };
    return std::make_shared<WindowPrintSource>(*this, GetDisplayName(), layout, paint);
}

void TableWnd::ForceActivate()
{
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.SetFocus();
    m_module.OnTableActivated(this);
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetModuleWndActive(this, true, false);
}

void TableWnd::OnTimer(unsigned id)
{
    if (id == kLiveTimer) {
        ApplyLiveChanges();
    } else if (id == kFadeTimer) {
        // The repaint is asked for before the check, so the tick that ends the fading still
        // refreshes the rows.
        m_table.InvalidateView(false);
        if (!Look().animate || !m_model.HasFlashes()) {
            KillTimer(kFadeTimer);
            // ApplyLiveChanges starts the timer only while this is false; left true, later flashes
            // would no longer fade.
            m_fading = false;
        }
    } else if (id == kAutoscrollTimer) {
        AutoscrollStep();
    } else {
        Wnd::OnTimer(id);
    }
}

void TableWnd::SetAutoscroll(bool on)
{
    m_settings.autoscroll = on;
    UpdateAutoscrollTimer();
}

// A temporary choice, if there is one, wins over the setting. While the field list is open the row
// cursor is not shown, because the list changes a single column.
bool TableWnd::IsRowCursorShown() const
{
    return m_shownRowCursor.value_or(m_settings.rowCursor) && !IsFieldTypesVisible();
}

// Changes the cursor without touching the setting. The temporary value is kept only when it
// differs: with a setting of true, false is stored and a later true clears it.
void TableWnd::ShowRowCursor(bool rowCursor)
{
    if (rowCursor == m_settings.rowCursor)
        m_shownRowCursor.reset();
    else
        m_shownRowCursor = rowCursor;
    RedrawTable();
}

// The lasting choice also ends a temporary one, which would otherwise go on hiding it.
void TableWnd::SetRowCursor(bool rowCursor)
{
    m_settings.rowCursor = rowCursor;
    m_shownRowCursor.reset();
    RedrawTable();
}

void TableWnd::UpdateAutoscrollTimer()
{
    if (m_settings.autoscroll)
        SetTimer(kAutoscrollTimer, kAutoscrollPeriodMs);
    else
        KillTimer(kAutoscrollTimer);
}

// Moves down by the height of the top line. When the position does not change, the end has been
// reached and scrolling starts over: with lines of 18 and a limit of 180, it goes 162, 180, then
// 0.
void TableWnd::AutoscrollStep()
{
    if (m_table.GetItemCount() == 0)
        return;
    const int before = m_table.GetVScrollPos();
    m_table.SetVScrollPos(before + m_table.GetItemHeight(m_table.GetTopLine()));
    if (m_table.GetVScrollPos() == before)
        m_table.SetVScrollPos(0);
}

LResult TableWnd::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // Both link messages carry the window's handle in wParam. Linking also carries the window's
    // saved id in lParam, where 0 means it has none to save.
    if (message == kLinkMessage) {
        Link(static_cast<WndHandle>(wParam), static_cast<unsigned>(lParam));
        return 0;
    }
    if (message == kUnlinkMessage) {
        Unlink(static_cast<WndHandle>(wParam));
        return 0;
    }
    if (message == TCM_COLUMNMOVED) {
        // The control moved its column; the settings follow its order.
        const std::vector<int> order = m_table.GetOrderArray();
        std::vector<TableSettings::Column> columns;
        for (const int id : order)
            columns.push_back(m_settings.columns[static_cast<std::size_t>(id)]);
        m_settings.columns = std::move(columns);
        RebuildHeader();
        return 0;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

// ---- live data ----

void TableWnd::Subscribe(unsigned id, const Asset& asset)
{
    // A row that OnCreate added without a provider is given its real asset here.
    QuoteTableModel::Row& row = m_model.Add(id, asset);
    ProviderBase* provider = asset.GetProvider();
    if (!provider || !m_feed)
        return;
    std::set<DSProp> series;
    provider->GetAssetSeries(asset, series);
    for (const DSProp& one : series)
        row.precisions[one.GetSeriesID()] = one.GetPrecision();
    // The last known state is taken at once, so that an instrument with no trade at the moment
    // does not stay blank until its next change.
    CurrentState state;
    if (provider->GetCurrentState(asset, state))
        row.values = state;
    // Only accepted registrations are remembered, because Unsubscribe and StopLive undo exactly
    // what this list holds.
    if (provider->RegisterReceiver(m_feed.get(), asset))
        m_subscribed.push_back(asset);
}

// Rows that already have a provider are skipped, so this can run again whenever more assets may
// have become available. Subscribing changes the model but not the settings' list that the loop
// walks.
void TableWnd::ResolveMissingInstruments()
{
    bool found = false;
    for (const TableSettings::Instrument& instrument : m_settings.instruments) {
        const QuoteTableModel::Row* row = m_model.Find(instrument.id);
        if (row && row->asset.GetProvider())
            continue;
        if (const auto asset = m_module.FindAsset(instrument.provider, instrument.ticker)) {
            Subscribe(instrument.id, *asset);
            found = true;
        }
    }
    if (found) {
        SortOnceValuesArrived();
        m_table.InvalidateView(false);
    }
}

// The provider is called only if the asset was in the list, so a receiver that was never
// registered is not taken off.
void TableWnd::Unsubscribe(const Asset& asset)
{
    if (std::erase(m_subscribed, asset) != 0 && asset.GetProvider())
        asset.GetProvider()->UnregisterReceiver(m_feed.get(), asset);
}

// The list is emptied before the first provider is called, so calls made meanwhile or later find
// nothing left to unregister.
void TableWnd::StopLive()
{
    for (const Asset& asset : std::exchange(m_subscribed, {}))
        if (asset.GetProvider())
            asset.GetProvider()->UnregisterReceiver(m_feed.get(), asset);
}

// Moves everything gathered since the last tick into the model in one go, so many changes cost one
// sort and one repaint. A tick without a change or an ended flash does neither.
void TableWnd::ApplyLiveChanges()
{
    const auto now = QuoteTableModel::Clock::now();
    bool changed = m_model.ExpireFlashes(now);
    if (m_feed) {
        for (const auto& [asset, values] : m_feed->Take()) {
            const unsigned id = m_model.FindByAsset(asset);
            // An id of 0 means no row has this asset, for instance because it was deleted after
            // the values came in. The module hears only of changes the model took.
            if (id != 0 && m_model.Apply(id, values, now)) {
                changed = true;
                m_module.OnValuesChanged(*this, id, values);
            }
        }
    }
    if (!changed)
        return;
    // The timer starts once and not again while it runs. If it cannot be started, m_fading stays
    // false and the next change tries again.
    if (Look().animate && !m_fading && m_model.HasFlashes())
        m_fading = SetTimer(kFadeTimer, kFadePeriodMs) != 0;
    SortOnceValuesArrived();
    if (m_settings.autoSort && m_settings.sortField != TableSettings::kNoSort)
        Resort();
    m_table.InvalidateView(false);
}

// ---- instruments ----

std::vector<unsigned> TableWnd::DisplayedIds() const
{
    // This is the table's own order, independent of the sort on screen; Resort uses it to find the
    // places of pinned instruments.
    std::vector<unsigned> ids;
    for (const TableSettings::Instrument& instrument : m_settings.instruments)
        if (!instrument.hidden)
            ids.push_back(instrument.id);
    return ids;
}

unsigned TableWnd::AddInstrument(const Asset& asset)
{
    if (asset.IsEmpty() || !asset.GetProvider())
        return 0;
    // The settings return the id of an instrument they already hold and add nothing, so the size
    // tells whether it is new. One already there is not subscribed twice, only selected.
    const std::size_t before = m_settings.instruments.size();
    const unsigned id = m_settings.AddInstrument(asset.GetProvider()->GetName(), asset.GetShortName());
    if (m_settings.instruments.size() != before) {
        Subscribe(id, asset);
        RebuildRows();
    }
    // Comes after the rebuild because a new instrument has no line to select before it.
    SelectInstrument(id);
    return id;
}

// Each new asset is subscribed in the loop, but the rows are rebuilt only once at the end. Assets
// that are empty or have no provider are passed over.
void TableWnd::AddInstruments(const std::vector<Asset>& assets)
{
    for (const Asset& asset : assets)
        if (asset.GetProvider() && !asset.IsEmpty()) {
            const std::size_t before = m_settings.instruments.size();
            const unsigned id = m_settings.AddInstrument(asset.GetProvider()->GetName(), asset.GetShortName());
            if (m_settings.instruments.size() != before)
                Subscribe(id, asset);
        }
    RebuildRows();
}

// The row belongs to the model, so the module and the provider must get its asset before Remove;
// row may not be used afterwards. An id without a row, as with Delete pressed on no selection,
// does nothing.
void TableWnd::DeleteInstrument(unsigned id)
{
    const QuoteTableModel::Row* row = m_model.Find(id);
    if (!row)
        return;
    m_module.OnInstrumentRemoved(row->asset);
    Unsubscribe(row->asset);
    m_model.Remove(id);
    std::erase_if(m_settings.instruments, [id](const auto& instrument) { return instrument.id == id; });
    RebuildRows();
}

unsigned TableWnd::GetSelectedInstrument() const
{
    return const_cast<QuoteTableHandler&>(m_handler).InstrumentAt(m_table.GetSelectedItem());
}

// An id without a line, such as that of a hidden instrument, leaves the selection alone. The
// handler keeps the current cell apart from the control's selection, so both are moved; -1 names
// no column.
void TableWnd::SelectInstrument(unsigned id)
{
    for (int line = 0; line < m_table.GetItemCount(); ++line)
        if (m_table.GetItemData(line) == id) {
            m_table.SelectItem(line, true);
            m_handler.SetCurrentCell(-1, line);
            return;
        }
}

void TableWnd::MoveSelectedInstrument(int steps)
{
    const unsigned id = GetSelectedInstrument();
    if (id == 0)
        return;
    // The rows as shown become the table's own order, with the hidden ones after.
    std::vector<TableSettings::Instrument> ordered;
    for (int line = 0; line < m_table.GetItemCount(); ++line)
        ordered.push_back(*m_settings.FindInstrument(static_cast<unsigned>(m_table.GetItemData(line))));
    for (const auto& instrument : m_settings.instruments)
        if (instrument.hidden)
            ordered.push_back(instrument);
    const auto from = std::ranges::find(ordered, id, &TableSettings::Instrument::id) - ordered.begin();
    const long visible = m_table.GetItemCount();
    const long to = std::clamp<long>(from + steps, 0, std::max(0L, visible - 1));
    TableSettings::Instrument moved = ordered[static_cast<std::size_t>(from)];
    // The pin lets Resort keep this place if the table is sorted later.
    moved.pinned = true;
    ordered.erase(ordered.begin() + from);
    ordered.insert(ordered.begin() + to, moved);
    m_settings.instruments = std::move(ordered);
    // The sort is switched off before the rebuild, which would otherwise sort again and undo the
    // move.
    m_settings.sortField = TableSettings::kNoSort;
    RebuildRows();
    SelectInstrument(id);
}

// Hiding removes only the line. The instrument keeps its subscription and model row, so its values
// are current when it is shown again.
void TableWnd::ShowInstrument(unsigned id, bool show)
{
    if (TableSettings::Instrument* instrument = m_settings.FindInstrument(id)) {
        instrument->hidden = !show;
        RebuildRows();
    }
}

// An id of 0 stands for all instruments, and the number of lines is kept from 1 to kMaxOfferLines.
void TableWnd::SetOfferLines(unsigned id, int lines)
{
    lines = std::clamp(lines, 1, TableSettings::kMaxOfferLines);
    for (TableSettings::Instrument& instrument : m_settings.instruments)
        if (id == 0 || instrument.id == id)
            instrument.offerLines = lines;
    m_table.Redraw();
}

// An id of 0 unpins every instrument. Resort then lets the sorted order decide their places again.
void TableWnd::ResetPositions(unsigned id)
{
    for (TableSettings::Instrument& instrument : m_settings.instruments)
        if (id == 0 || instrument.id == id)
            instrument.pinned = false;
    Resort();
}

std::vector<Asset> TableWnd::GetAssets() const
{
    std::vector<Asset> assets;
    for (const TableSettings::Instrument& instrument : m_settings.instruments)
        if (const QuoteTableModel::Row* row = m_model.Find(instrument.id); row && row->asset.GetProvider())
            assets.push_back(row->asset);
    return assets;
}

// ---- columns ----

int TableWnd::GetCurrentColumn() const
{
    // The handler's cell can lie past the end after columns were removed. Such a column counts as
    // none, so callers may index the columns with a result that is not negative.
    const int column = const_cast<QuoteTableHandler&>(m_handler).GetCurrentCell().column;
    return column >= 0 && column < static_cast<int>(m_settings.columns.size()) ? column : -1;
}

void TableWnd::SetCurrentColumn(int column)
{
    m_handler.SetCurrentCell(column, -1);
}

void TableWnd::AddColumn(bool before)
{
    int count = 0;
    const int* fields = TableFieldType::KnownFields(count);
    // Takes the first known field that no column has, hidden columns included, since two columns
    // may not share one. When every field is taken, nothing is added.
    const int* unused = std::find_if(fields, fields + count, [this](int field) { return !m_settings.FindColumn(field); });
    if (unused == fields + count)
        return;
    const int current = GetCurrentColumn();
    // With column 2 current, the new one goes to place 2 before it or 3 after it; with none
    // current, it goes to the end.
    const int at = current < 0 ? static_cast<int>(m_settings.columns.size()) : current + (before ? 0 : 1);
    m_settings.columns.insert(m_settings.columns.begin() + at, TableSettings::Column{*unused, {}, 80});
    RebuildHeader();
    SetCurrentColumn(at);
}

void TableWnd::RemoveColumn()
{
    const int current = GetCurrentColumn();
    // The instrument's name stays: without it rows have no name.
    if (current < 0 || m_settings.columns[static_cast<std::size_t>(current)].field == TableFieldType::kName)
        return;
    // The field has to be read while the column is still in the list.
    m_settings.DropNotesOf(m_settings.columns[static_cast<std::size_t>(current)].field);
    m_settings.columns.erase(m_settings.columns.begin() + current);
    RebuildHeader();
    // The cell cursor stays in place, on the column that came there, or on
    // the new last one; a hidden one passes it to its nearest shown neighbour.
    const int at = std::min(current, static_cast<int>(m_settings.columns.size()) - 1);
    // Removing the last of five columns, index 4, gives 3; removing index 2 keeps 2.
    SetCurrentColumn(m_settings.columns[static_cast<std::size_t>(at)].hidden ? NearestShownColumn(m_settings, at) : at);
}

// Unlike RemoveColumn, hiding keeps the column's entry, width and notes, so showing it again
// brings them back.
void TableWnd::ShowColumn(int field, bool show)
{
    if (TableSettings::Column* column = m_settings.FindColumn(field)) {
        column->hidden = !show;
        // The current column is read before the header is rebuilt, to compare it with the column
        // just hidden.
        const int current = GetCurrentColumn();
        RebuildHeader();
        // The cell cursor leaves a column that went, to its nearest shown
        // neighbour, the right one first.
        if (!show && current == static_cast<int>(column - m_settings.columns.data()))
            SetCurrentColumn(NearestShownColumn(m_settings, current));
    }
}

// The target index is where the column ends up, because it is taken out before it is put in: in A
// B C D E, moving 1 to 3 gives A C D B E.
void TableWnd::MoveColumn(int from, int to)
{
    const int count = static_cast<int>(m_settings.columns.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    TableSettings::Column column = m_settings.columns[static_cast<std::size_t>(from)];
    m_settings.columns.erase(m_settings.columns.begin() + from);
    m_settings.columns.insert(m_settings.columns.begin() + to, column);
    RebuildHeader();
    SetCurrentColumn(to);
    // The moved column stays in sight, wherever it went.
    m_table.EnsureColumnVisible(to);
}

void TableWnd::OnColumnsResized()
{
    // The control's position and the column's id can differ, so the settings are found by id.
    // Hidden columns have width 0 in the control; storing it would lose the width they return
    // with.
    for (int i = 0; i < m_table.GetColumnCount(); ++i) {
        auto& column = m_settings.columns[static_cast<std::size_t>(m_table.GetColumnId(i))];
        if (!column.hidden) {
            column.width = m_table.GetColumnUserWidth(i);
            column.narrowed = m_table.IsColumnNarrowedByUser(i);
        }
    }
}

// Letting go of the mouse ends a drag the control still holds, so the widths saved next are not
// changed by it afterwards.
void TableWnd::FinishColumnsEdit()
{
    if (GetCapture() == &m_table)
        ReleaseCapture();
    OnColumnsResized();
}

// ---- sorting ----

void TableWnd::SortBy(int field, bool ascending)
{
    m_settings.sortField = field;
    m_settings.sortAscending = ascending;
    Resort();
}

// The control sorts its own lines, then pinned instruments are put back at their index in the
// settings' order. The settings' order itself does not change.
void TableWnd::Resort()
{
    // Without a column for the sort field, either because sorting is off or because its column was
    // removed, the lines keep their order.
    const auto found = std::ranges::find(m_settings.columns, m_settings.sortField, &TableSettings::Column::field);
    if (found == m_settings.columns.end()) {
        m_table.Redraw();
        return;
    }
    const unsigned selected = GetSelectedInstrument();
    m_table.SortBy(static_cast<int>(found - m_settings.columns.begin()), m_settings.sortAscending);
    // Pinned instruments keep the place the user gave them.
    std::vector<unsigned> lines;
    for (int line = 0; line < m_table.GetItemCount(); ++line)
        lines.push_back(static_cast<unsigned>(m_table.GetItemData(line)));
    const std::vector<unsigned> own = DisplayedIds();
    bool anyPinned = false;
    for (std::size_t i = 0; i < own.size(); ++i)
        if (const auto* instrument = m_settings.FindInstrument(own[i]); instrument && instrument->pinned && i < lines.size()) {
            std::erase(lines, own[i]);
            lines.insert(lines.begin() + static_cast<long>(i), own[i]);
            anyPinned = true;
        }
    // Only pins make the order differ from what the control sorted, so only then are its lines
    // replaced. That loses the selection, which is why it was read before sorting.
    if (anyPinned) {
        m_table.DeleteAllItems();
        for (const unsigned id : lines)
            m_table.AddItem(id);
        SelectInstrument(selected);
    }
}

// Runs a single time: the flag is cleared, and later sorting is left to the user or to autoSort.
void TableWnd::SortOnceValuesArrived()
{
    if (!m_sortWhenValuesArrive || !RowsHaveValues())
        return;
    m_sortWhenValuesArrive = false;
    Resort();
}

bool TableWnd::RowsHaveValues() const
{
    // Rows no provider lists never get values and wait for nothing.
    bool any = false;
    // One row still waiting for values is enough for false. A table with no provider rows also
    // gives false, so the postponed sort keeps waiting for them.
    for (const auto& [id, row] : m_model.Rows()) {
        if (!row.asset.GetProvider())
            continue;
        if (row.values.IsEmpty())
            return false;
        any = true;
    }
    return any;
}

// The control has already sorted its lines; only the field and direction are recorded, so that
// later rebuilds repeat them.
void TableWnd::OnSorted(int field)
{
    m_settings.sortField = field;
    m_settings.sortAscending = m_table.IsSortAscending();
}

// ---- building ----

void TableWnd::RebuildAll()
{
    // The header goes first, because rebuilding the rows may sort, and Resort passes a column
    // index that has to match the new header.
    RebuildHeader();
    RebuildRows();
}

// Hidden columns stay in the control with width 0 instead of being left out. Thus a column's index
// is the same in the settings and in the new header, which Resort, OnColumnsResized and the
// handling of moved columns rely on.
void TableWnd::RebuildHeader()
{
    std::vector<TableColumnDescription> header;
    for (const TableSettings::Column& column : m_settings.columns)
        header.push_back({column.header.empty() ? TableFieldType::DefaultLabel(column.field) : column.header,
                          column.hidden ? 0 : std::max(column.width, TableCtrl::kMinColumnWidth), column.narrowed});
    m_table.RebuildHeader(header);
    // The arrow stays on the sorted field wherever its column went.
    const auto sorted = std::ranges::find(m_settings.columns, m_settings.sortField, &TableSettings::Column::field);
    m_table.SetSortMark(sorted == m_settings.columns.end() ? -1 : static_cast<int>(sorted - m_settings.columns.begin()),
                        m_settings.sortAscending);
    m_table.LockColumns(m_settings.columnsLocked);
    m_table.ShowScrollbar(m_settings.scrollBarVisible);
    m_table.Redraw();
}

// The selection is read before the lines go and is restored by id, since sorting may give the
// instrument another line. If it is gone or hidden, nothing is selected in its place.
void TableWnd::RebuildRows()
{
    const unsigned selected = GetSelectedInstrument();
    m_table.DeleteAllItems();
    for (const unsigned id : DisplayedIds())
        m_table.AddItem(id);
    if (m_settings.sortField != TableSettings::kNoSort)
        Resort();
    SelectInstrument(selected);
    m_table.Redraw();
}

void TableWnd::RedrawTable()
{
    m_table.Redraw();
}

// The previewed style is kept apart from the settings, so it can be dropped without knowing the
// old one. False means this style is already in use and nothing was changed.
bool TableWnd::PreviewStyle(int styleId)
{
    if (styleId == GetStyleId())
        return false;
    m_previewStyleId = styleId;
    OnStyleChanged();
    return true;
}

// The exchange clears the preview and tells whether there was one, so cancelling twice restyles
// the table only once.
void TableWnd::CancelPreviewStyle()
{
    if (std::exchange(m_previewStyleId, std::nullopt))
        OnStyleChanged();
}

// The flash time belongs to the look, so the model has to learn it again with each change of
// style.
void TableWnd::OnStyleChanged()
{
    m_model.SetFlashMs(Look().flashMs);
    RedrawTable();
}

// Makes the preview the table's own style. No redraw is needed, as the table already shows it.
void TableWnd::ApplyPreviewStyle()
{
    if (m_previewStyleId)
        m_settings.styleId = *std::exchange(m_previewStyleId, std::nullopt);
}

// An id of 0 or one that finds no style falls back to the module's default. The result can still
// be null when that is missing or of another type, and Look covers this case.
std::shared_ptr<StyleTable> TableWnd::GetStyle() const
{
    std::shared_ptr<StyleBase> style;
    if (GetStyleId() != 0)
        style = StylesContainer::Instance().FindStyle(GetStyleId(), StyleTable::Type);
    if (!style)
        style = m_module.DefaultStyle();
    return std::dynamic_pointer_cast<StyleTable>(style);
}

// Worked out anew on each call: first the style's values or the general defaults, then the table's
// overrides, which win. The reference leads to a member that the next call overwrites, so copy
// what has to outlast it.
const TableDisplayDefaults& TableWnd::Look() const
{
    m_style = GetStyle();
    m_look = m_style ? m_style->Values() : TableDisplayDefaults::Get();
    m_settings.overrides.ApplyTo(m_look);
    return m_look;
}

// ---- input, drag and link ----

bool TableWnd::OnTableKey(unsigned key, unsigned modifiers)
{
    // True tells the caller the key was used; other keys return false.
    const bool control = (modifiers & MK_CONTROL) != 0;
    if (key == VK_INSERT) {
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->ShowQuickAddInstrumentAtCursor(&m_module, this);
        return true;
    }
    if (key == VK_DELETE) {
        DeleteInstrument(GetSelectedInstrument());
        return true;
    }
    if (control && key == 'F') {
        ShowSearch(true);
        return true;
    }
    if (control && key == 'C') {
        m_module.CopyToClipboard(false);
        return true;
    }
    // Ctrl+1..9 set every instrument's offer lines, Alt is the ribbon's.
    if (control && key >= '1' && key <= '9') {
        // Digit codes follow each other, so '3' - '0' gives 3 lines. The 0 passed as id means
        // every instrument.
        SetOfferLines(0, static_cast<int>(key - '0'));
        return true;
    }
    return false;
}

void TableWnd::OnRowSelected()
{
    SyncFieldTypes();
    DriveLinkedWindows();
}

bool TableWnd::IsLinkedTo(WndHandle window) const
{
    return window != WndHandle{} && std::ranges::find(m_linked, window, &LinkedWindow::window) != m_linked.end();
}

// A window linked again is first unlinked, so it appears once and with its newest id. Its driven
// id starts at 0, which makes the call at the end send it the selected instrument at once.
void TableWnd::Link(WndHandle window, unsigned windowId)
{
    if (window == WndHandle{})
        return;
    Unlink(window);
    m_linked.push_back({window, windowId, 0});
    if (windowId != 0 && std::ranges::find(m_settings.linkedWindowIds, windowId) == m_settings.linkedWindowIds.end())
        m_settings.linkedWindowIds.push_back(windowId);
    DriveLinkedWindows();
}

// The saved id is taken out first, because found is no longer usable after the erase.
void TableWnd::Unlink(WndHandle window)
{
    const auto found = std::ranges::find(m_linked, window, &LinkedWindow::window);
    if (found == m_linked.end())
        return;
    std::erase(m_settings.linkedWindowIds, found->windowId);
    m_linked.erase(found);
}

// Finds the windows for the saved ids and leaves alone those already linked. An id whose window is
// not in the list stays saved, so a later call can still find it.
void TableWnd::RelinkFrom(const std::vector<std::shared_ptr<DataForConnectedWindow>>& windows)
{
    for (const unsigned id : m_settings.linkedWindowIds) {
        if (std::ranges::find(m_linked, id, &LinkedWindow::windowId) != m_linked.end())
            continue;
        const auto found = std::ranges::find_if(windows, [id](const auto& window) { return window->GetWindowId() == id; });
        // The window keeps what it was saved with until another row is chosen.
        if (found != windows.end() && !IsLinkedTo((*found)->GetWindow()))
            m_linked.push_back({(*found)->GetWindow(), id, GetSelectedInstrument()});
    }
}

// Gives the selected instrument to each linked window as if it had been dropped there. Windows
// that already got this id are skipped, so choosing the same row again sends nothing.
void TableWnd::DriveLinkedWindows()
{
    const unsigned id = GetSelectedInstrument();
    const QuoteTableModel::Row* row = m_model.Find(id);
    if (id == 0 || !row)
        return;
    // A drop may change what the table holds: each window is looked up again.
    std::vector<WndHandle> windows;
    std::ranges::transform(m_linked, std::back_inserter(windows), &LinkedWindow::window);
    for (const WndHandle window : windows) {
        const auto link = std::ranges::find(m_linked, window, &LinkedWindow::window);
        if (link == m_linked.end() || link->driven == id)
            continue;
        auto* target = dynamic_cast<DragAndDropDataProcess*>(Wnd::FromHandle(window));
        // A window gone meanwhile is let go of.
        if (!target) {
            Unlink(window);
            continue;
        }
        // Set before the drop, because the drop may change m_linked and leave link unusable. A
        // nested call then also sees this window as served.
        link->driven = id;
        target->ProcessDroppedObject(std::make_unique<DDDataSeriesAsset>(row->asset, m_name), {0, 0});
    }
}

// Null when no row is selected. The alert argument is added only with a current column, since it
// describes one field of the instrument.
std::unique_ptr<DDBaseDataObject> TableWnd::MakeDragObject() const
{
    const unsigned id = GetSelectedInstrument();
    const QuoteTableModel::Row* row = m_model.Find(id);
    if (!row)
        return nullptr;
    auto object = std::make_unique<DDDataSeriesAsset>(row->asset, m_name);
    const int column = GetCurrentColumn();
    if (column >= 0)
        object->SetupAlertArg(m_module.DescribeArgument(row->asset, m_settings.columns[static_cast<std::size_t>(column)].field));
    return object;
}

void TableWnd::BeginDrag()
{
    if (auto object = MakeDragObject())
        DragDropManager::Instance().PrepareDrop(std::move(object));
}

// The whole window accepts drops: only the kind of object decides, not the point.
bool TableWnd::DragDropAllowed(CPoint, const DDBaseDataObject& object)
{
    return dynamic_cast<const DDDataSeriesAsset*>(&object) != nullptr;
}

// Takes ownership of the object and frees it on return. Dropping an instrument the table already
// has selects its row and counts as success, since AddInstrument returns its id.
bool TableWnd::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint)
{
    const auto* asset = dynamic_cast<const DDDataSeriesAsset*>(object.get());
    return asset && AddInstrument(asset->GetAsset()) != 0;
}
