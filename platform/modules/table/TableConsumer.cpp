/*
 * Manages the open quote table windows: creates them, loads and saves them, carries out commands
 * on the active one and passes their changed values to the alert module. OpenTable adds a window
 * to m_tables and OnTableDestroyed takes it out; FindTable checks a pointer against that list
 * before it is treated as a table. Commands fetch the active table, do nothing or return a neutral
 * value without one, and either call TableWnd or edit its TableSettings. Display changes are made
 * first and then settled by an apply or cancel call. Alert arguments are registered under
 * m_argumentsLock, matched with changed values in OnValuesChanged, and sent once the lock is
 * released.
 */
#include "platform/modules/table/TableConsumer.h"

#include "platform/core/AlertExprArgList.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataForConnectedWindow.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/IAlertModule.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableSettings.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/ui/Clipboard.h"
#include "platform/util/WarsawClock.h"
#include "platform/v5/V5ModuleWindowState.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kSource = TableConsumer::kModuleName;
// A new table starts with at most this many of the current provider's instruments.
constexpr std::size_t kNewTableInstruments = 40;

// Can be null, so callers test it before each use.
IAppMediator* Mediator() { return PluginBase::GetAppMediator(); }

// Which part a style kind resets (kinds number the cell and sister cells
// the other way round than the parts).
int PartOfKind(int kind)
{
    // Kind 5 and any unknown kind fall to the cell. Kind 0, the whole table, would land there too,
    // so ResetTdsParams handles it before calling here.
    switch (kind) {
    case 1: return TableDisplayParams::OddRows;
    case 2: return TableDisplayParams::Column;
    case 3: return TableDisplayParams::Instrument;
    case 4: return TableDisplayParams::SisterCells;
    default: return TableDisplayParams::Cell;
    }
}

// The key of a part of the active table: its selected instrument and the
// field of its current column.
TableDisplayParams::Key CurrentKey(const TableWnd& table, int part)
{
    // The key holds the column's field id, not its position, so it names the same column after the
    // columns are reordered. Without a current column the field is 0.
    const int column = table.GetCurrentColumn();
    const int field = column >= 0 ? table.GetSettings().columns[static_cast<std::size_t>(column)].field : 0;
    return TableDisplayParams::KeyOf(part, table.GetSelectedInstrument(), field);
}

} // namespace

TableConsumer::TableConsumer()
{
    SetV5ModuleName(kV5ModuleName);
    SetV5FileExtension(kV5FileExtension);
}

TableConsumer::~TableConsumer() = default;

std::wstring TableConsumer::GetSaveFileFilter(bool) const
{
    return L"Pliki tabel (*.v4t)|*.v4t||";
}

std::wstring TableConsumer::GetWindowFileName(const ModuleWndBase* window) const
{
    // OpenWindowFromFile takes the window name back from the file name, so the two have to stay in
    // step.
    return window ? window->GetWindowName() : std::wstring();
}

TableWnd* TableConsumer::FindTable(const Wnd* window) const
{
    // Tables are compared as their Wnd base, which keeps the addresses comparable whatever the
    // class layout. The argument is only compared, not dereferenced, so a null or foreign pointer
    // simply gives no table.
    const auto found = std::ranges::find(m_tables, window, [](const TableWnd* t) { return static_cast<const Wnd*>(t); });
    return found == m_tables.end() ? nullptr : *found;
}

std::shared_ptr<StyleBase> TableConsumer::DefaultStyle() const
{
    // Filled on first request and then kept, so tables without a style of their own share one
    // object until SetModuleStyle replaces it.
    if (!m_defaultStyle)
        m_defaultStyle = KeptOrNewDefaultStyle();
    return m_defaultStyle;
}

std::shared_ptr<StyleBase> TableConsumer::KeptOrNewDefaultStyle()
{
    return ModuleDefaultStyle::KeptOrNew(StyleTable::Type, [] { return std::make_shared<StyleTable>(); });
}

int TableConsumer::GetFirstNamedWindowStyleId() const
{
    // A table with overrides or row values counts as having its own style even if it also has a
    // style id. The first plain table with a style wins, and the own-style answer comes only when
    // there is none. With tables (style 7 plus overrides), (style 0) and (style 12) the result is
    // 12; without the last one it is OWN_STYLE_ID; with only the middle one it is 0.
    bool own = false;
    for (const TableWnd* table : m_tables) {
        const TableSettings& settings = table->GetSettings();
        if (!settings.overrides.IsEmpty() || settings.display.HasRowValues())
            own = true;
        else if (settings.styleId != 0)
            return settings.styleId;
    }
    return own ? StyleBase::OWN_STYLE_ID : 0;
}

void TableConsumer::SetModuleStyle(int styleId)
{
    const std::shared_ptr<StyleBase> found = StylesContainer::Instance().FindStyle(styleId, StyleTable::Type);
    // An unknown id falls back to the kept or a new default, so there is always a style to draw
    // with. It is stored before the tables are told, so one that asks DefaultStyle while handling
    // the change gets the new style.
    m_defaultStyle = found ? found : KeptOrNewDefaultStyle();
    for (TableWnd* table : m_tables)
        table->OnStyleChanged();
}

std::shared_ptr<StyleBase> TableConsumer::GetAutoStyle(int kind) const
{
    // Kind 1 stands for the whole table. The other kinds share a single plain text-field style,
    // built on first use, so a change made to the returned object would show for all of them.
    if (kind == 1)
        return DefaultStyle();
    if (!m_defaultFieldStyle)
        m_defaultFieldStyle = std::make_shared<StyleTextField>();
    return m_defaultFieldStyle;
}

int TableConsumer::GetTableFieldStyleId(int kind) const
{
    if (kind == 1)
        return GetActiveStyleId();
    // A part takes a style's colours and follows the style.
    const TableWnd* table = Active();
    // The link is written by SetTableFieldStyle and cleared by a later colour change in
    // ChangeTdsParams; 0 means that the part follows no style.
    return table ? table->GetSettings().display.LinkedStyle(CurrentKey(*table, PartOfKind(kind))) : 0;
}

void TableConsumer::SetTableFieldStyle(int kind, int styleId)
{
    // A style for the whole table is previewed by the window itself and takes none of the colour
    // steps below.
    if (kind == 1) {
        PreviewActiveStyle(styleId);
        return;
    }
    TableWnd* table = Active();
    // "Domyślny" (0): the part takes the table style's look again.
    const std::shared_ptr<StyleBase> style =
        styleId == 0 ? nullptr : StylesContainer::Instance().FindStyle(styleId, StyleTextField::Type);
    // Tested before anything is cancelled, so an unknown style id leaves the previous preview
    // standing. Id 0 passes with a null style, which the loop below turns into kStyleValue.
    if (!table || (styleId != 0 && !style))
        return;
    // One preview at a time: the previous item's colours go first.
    CancelTdsParams();
    const int part = PartOfKind(kind);
    // The same number is read from the text-field style and written to the display parameters, so
    // the two numberings must agree from TextColor to FallBkColor, with no gaps between them.
    for (int parameter = StyleTextField::TextColor; parameter <= StyleTextField::FallBkColor; ++parameter)
        ChangeTdsParams(part, parameter,
                        style ? static_cast<std::uint32_t>(style->GetValue(parameter)) : TableDisplayParams::kStyleValue);
    // Has to come after the loop: each colour set through ChangeTdsParams links the part to 0.
    // With style 7 the loop leaves the link at 0 and this line sets it to 7; the other way round
    // the link would be lost.
    table->GetSettings().display.Link(CurrentKey(*table, part), styleId);
}

void TableConsumer::CancelTableFieldStyle()
{
    // The preview may be a table style held by the window or a part's colours held in the
    // settings, so both are undone. ApplyTableFieldStyle settles the same two.
    CancelActivePreviewStyle();
    CancelTdsParams();
}

void TableConsumer::ApplyTableFieldStyle()
{
    ApplyActivePreviewStyle();
    ApplyTdsParams();
}

int TableConsumer::GetActiveStyleId() const
{
    return Active() ? Active()->GetStyleId() : 0;
}

std::shared_ptr<StyleBase> TableConsumer::GetTableStyle() const
{
    const std::shared_ptr<StyleTable> style = Active() ? Active()->GetStyle() : nullptr;
    // Without row values WithRowParams returns the style itself, so the result may be the object
    // the table draws with. GetShownTableStyle hands out a copy instead.
    return style ? style->WithRowParams(Active()->GetSettings().display) : nullptr;
}

std::shared_ptr<StyleBase> TableConsumer::GetShownTableStyle() const
{
    const std::shared_ptr<StyleTable> style = Active() ? Active()->GetStyle() : nullptr;
    if (!style)
        return nullptr;
    const TableSettings& settings = Active()->GetSettings();
    // The rows' colours and font steps go onto own text fields, never onto a
    // named one another style shares.
    auto shown = std::dynamic_pointer_cast<StyleTable>(style->WithRowParams(settings.display)->Copy());
    if (!shown)
        return nullptr;
    // Goes onto the copy, so the table's own values are visible in the result while the named
    // style, which other tables may use, stays as it is.
    settings.overrides.ApplyTo(*shown);
    shown->CopyRelatedStyleSettingsToOwn();
    return shown;
}

bool TableConsumer::PreviewActiveStyle(int styleId)
{
    return Active() && Active()->PreviewStyle(styleId);
}

void TableConsumer::CancelActivePreviewStyle()
{
    if (Active())
        Active()->CancelPreviewStyle();
}

void TableConsumer::ApplyActivePreviewStyle()
{
    if (Active())
        Active()->ApplyPreviewStyle();
}

TableWnd* TableConsumer::GetActiveTable() const
{
    // The active module window counts only when it is a table listed in m_tables. With another
    // kind of window active, or none, the last active table stays the target of commands; that is
    // null when no table is open.
    if (IAppMediator* mediator = Mediator())
        if (ModuleWndBase* active = mediator->GetActiveModuleWnd())
            if (auto* table = dynamic_cast<TableWnd*>(active); table && FindTable(table))
                return table;
    return m_lastActive;
}

TableSettings* TableConsumer::GetActiveTableProperties() const
{
    TableWnd* table = Active();
    // Points into the window, so it is for immediate use and must not outlive the table.
    return table ? &table->GetSettings() : nullptr;
}

std::optional<Asset> TableConsumer::FindAsset(const std::wstring& provider, const std::wstring& ticker) const
{
    IAppMediator* mediator = Mediator();
    // A provider that is not running and a ticker it does not list both give no asset; the caller
    // cannot tell them apart.
    ProviderBase* source = mediator ? mediator->GetRunningProvider(provider) : nullptr;
    if (!source)
        return std::nullopt;
    std::vector<Asset> assets;
    source->GetAssets(assets);
    const auto found = std::ranges::find(assets, ticker, &Asset::GetShortName);
    // Copied out, because the list it was found in ends with this call.
    return found == assets.end() ? std::nullopt : std::optional<Asset>(*found);
}

bool TableConsumer::SaveWindowToFile(Wnd* window, const std::wstring& path, int, bool)
{
    const TableWnd* table = FindTable(window);
    return table && table->GetSettings().SaveToFile(path);
}

bool TableConsumer::SaveWindowToV5File(Wnd* window, const std::wstring& path, int, bool)
{
    const TableWnd* table = FindTable(window);
    // A match also proves that window is not null, which the dereference below relies on.
    if (!table)
        return false;
    Settings state;
    table->GetSettings().Save(state);
    return SaveModuleWindowToV5File(path, GetV5ModuleName(), *window, state);
}

bool TableConsumer::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int)
{
    TableSettings settings;
    std::wstring error;
    // The parent is tested first, so without one the file is not read and the log line ends with
    // an empty error text.
    if (!parentView || !settings.LoadFromFile(path, error)) {
        LogError(kSource, L"TableConsumer::OpenWindowFromFile", __LINE__,
                 L"Nie udało się otworzyć tabeli z pliku " + path + L": " + error);
        return false;
    }
    // A window file is named after its window: the table comes back under
    // the name it was saved with, whatever order the desktop opens tables in.
    return OpenTable(*parentView, std::move(settings), {}, OPath::GetFileNameWithoutExtension(path)) != nullptr;
}

TableWnd* TableConsumer::ShowNewTable(Wnd* parent, const std::wstring& name, int)
{
    if (!parent)
        return nullptr;
    std::vector<Asset> assets;
    if (IAppMediator* mediator = Mediator())
        if (ProviderBase* provider = mediator->GetCurrentProvider())
            provider->GetAssets(assets);
    // Keeps the first ones in the provider's order: of 100 instruments the first 40 stay, while a
    // list of 12 is used whole. Without a provider the table starts empty.
    if (assets.size() > kNewTableInstruments)
        assets.resize(kNewTableInstruments);
    TableSettings settings;
    // This is the name GetTableName reports. The window's own name is separate and is settled in
    // OpenTable.
    settings.name = name;
    settings.columns = TableSettings::DefaultColumns();
    return OpenTable(*parent, std::move(settings), assets);
}

TableWnd* TableConsumer::OpenTable(Wnd& parent, TableSettings settings, const std::vector<Asset>& assets,
                                   const std::wstring& name)
{
    // Window names are kept unique among the open tables. A file named "Tabela 3" opens under that
    // name, unless an open table already has it; then UniqueWindowName picks one, as it does for
    // an empty name.
    const bool taken = std::ranges::any_of(m_tables, [&](const TableWnd* t) { return t->GetWindowName() == name; });
    auto* table = new TableWnd(*this, std::move(settings), name.empty() || taken ? UniqueWindowName() : name);
    // Listed before the window is created, so FindTable and OnTableDestroyed already know the
    // table if they are called during creation.
    m_tables.push_back(table);
    if (!table->CreateIn(parent)) {
        // A failed creation may already have destroyed the table and taken it off the list through
        // OnTableDestroyed. It is deleted here only if it was still listed, which avoids deleting
        // it twice.
        if (std::erase(m_tables, table) != 0)
            delete table;
        LogError(kSource, L"TableConsumer::OpenTable", __LINE__, L"Nie udało się utworzyć okna tabeli.");
        return nullptr;
    }
    table->AddInstruments(assets);
    // Set before the activation, so a lookup made meanwhile that falls back to m_lastActive finds
    // the new table.
    m_lastActive = table;
    table->ForceActivate();
    return table;
}

std::wstring TableConsumer::UniqueWindowName() const
{
    // Takes the lowest free number, so numbers of closed tables are used again: with "Tabela 1"
    // and "Tabela 3" open the result is "Tabela 2". The loop ends because only finitely many names
    // are taken.
    for (unsigned n = 1;; ++n) {
        std::wstring name = L"Tabela " + std::to_wstring(n);
        if (std::ranges::none_of(m_tables, [&](const TableWnd* t) { return t->GetWindowName() == name; }))
            return name;
    }
}

void TableConsumer::OnTableDestroyed(TableWnd* table)
{
    // The table leaves the list first, so the last active one can only be replaced by a table that
    // remains. Closing the last active of three makes the most recently opened of the other two
    // take its place.
    std::erase(m_tables, table);
    if (m_lastActive == table)
        m_lastActive = m_tables.empty() ? nullptr : m_tables.back();
}

void TableConsumer::AddAssetToWindow(Wnd* target, const Asset& asset)
{
    TableWnd* table = FindTable(target);
    // A target that is null or not one of the tables sends the asset to the active table instead.
    if (!table)
        table = Active();
    if (table)
        table->AddInstrument(asset);
}

void TableConsumer::StopWork()
{
    // The tables stop their live work before the base class stops, and stay open and listed.
    for (TableWnd* table : m_tables)
        table->StopLive();
    ConsumerBase::StopWork();
}

void TableConsumer::Release()
{
    StopWork();
}

// ---- linking ----

void TableConsumer::GetInfoForConnectedWindow(WndHandle moduleWindow,
                                              std::vector<std::shared_ptr<DataForConnectedWindow>>& data) const
{
    // Adds to the caller's list without clearing it, so entries already there are kept.
    for (const TableWnd* table : m_tables) {
        data.push_back(std::make_shared<DataForConnectedWindow>(table->GetSafeHwnd(), table->GetDisplayName(),
                                                                table->IsLinkedTo(moduleWindow)));
    }
}

void TableConsumer::UpdateConnectedWindowData(const std::vector<std::shared_ptr<DataForConnectedWindow>>& data)
{
    // Stored before the tables relink, since they read from this member. The entries themselves
    // stay shared with the caller.
    m_windowsData = data;
    for (TableWnd* table : m_tables)
        table->RelinkFrom(m_windowsData);
}

void TableConsumer::RefreshAfterInstrumentsChanged()
{
    for (TableWnd* table : m_tables)
        table->ResolveMissingInstruments();
}

void TableConsumer::RefreshCurrentTableAfterColumnsEdit()
{
    if (TableWnd* table = Active())
        table->FinishColumnsEdit();
}

// ---- the active table ----

void TableConsumer::RecalcStrings() { RedrawCurrentTable(); }

void TableConsumer::RedrawCurrentTable()
{
    if (TableWnd* table = Active())
        table->GetTable().InvalidateView(false);
}

void TableConsumer::ToggleAutoscroll()
{
    // Reverses the stored setting, so it counts on SetAutoscroll to update that setting; otherwise
    // each toggle would ask for the same state.
    if (TableWnd* table = Active())
        table->SetAutoscroll(!table->GetSettings().autoscroll);
}

void TableConsumer::ForceRedrawCurrentTable()
{
    if (TableWnd* table = Active())
        table->RebuildAll();
}

void TableConsumer::InvalidateHeights()
{
    if (TableWnd* table = Active())
        table->RedrawTable();
}

bool TableConsumer::IsRowCursor() const
{
    const TableWnd* table = Active();
    return table && table->IsRowCursorShown();
}

void TableConsumer::SetRowCursor(bool rowCursor)
{
    if (TableWnd* table = Active())
        table->SetRowCursor(rowCursor);
}

void TableConsumer::ShowRowCursor(bool rowCursor)
{
    if (TableWnd* table = Active())
        table->ShowRowCursor(rowCursor);
}

bool TableConsumer::IsConfigTypeFieldsWndVisible() const
{
    const TableWnd* table = Active();
    return table && table->IsFieldTypesVisible();
}

void TableConsumer::ShowConfigTypeFieldsWnd(bool show)
{
    if (TableWnd* table = Active())
        table->ShowFieldTypes(show);
}

bool TableConsumer::IsCommentCellSelected() const
{
    const TableWnd* table = Active();
    return table && table->IsNoteCellSelected();
}

bool TableConsumer::IsCommentCellFilled() const
{
    const TableWnd* table = Active();
    return table && table->NoteOfSelectedCell();
}

bool TableConsumer::AreCommentsInTable() const
{
    const TableWnd* table = Active();
    return table && table->GetSettings().HasNotes();
}

void TableConsumer::EditComment()
{
    if (TableWnd* table = Active())
        table->EditNote();
}

void TableConsumer::RemoveSelectedComment()
{
    // Removal goes through the setter, with an empty note.
    if (TableWnd* table = Active())
        table->SetSelectedCellNote({});
}

void TableConsumer::RemoveComments()
{
    if (TableWnd* table = Active())
        table->RemoveNotes();
}

bool TableConsumer::CanMergeFields() const
{
    const TableWnd* table = Active();
    return table && table->CanMergeFields();
}

bool TableConsumer::HasMergedFieldsInSelection() const
{
    const TableWnd* table = Active();
    return table && table->HasMergedFieldsInSelection();
}

void TableConsumer::MergeSelection()
{
    if (TableWnd* table = Active())
        table->MergeSelection();
}

void TableConsumer::ShowScrollbar(bool show)
{
    if (TableWnd* table = Active()) {
        // The settings hold the choice and the control shows it, so both change together.
        table->GetSettings().scrollBarVisible = show;
        table->GetTable().ShowScrollbar(show);
    }
}

bool TableConsumer::AreColumnsLocked() const
{
    const TableSettings* settings = GetActiveTableProperties();
    return settings && settings->columnsLocked;
}

void TableConsumer::LockColumns(bool lock)
{
    if (TableWnd* table = Active()) {
        // AreColumnsLocked reads the setting, not the control, so setting only the control would
        // leave the command's state wrong.
        table->GetSettings().columnsLocked = lock;
        table->GetTable().LockColumns(lock);
    }
}

void TableConsumer::SetOfferLines(unsigned instrument, int lines)
{
    if (TableWnd* table = Active())
        table->SetOfferLines(instrument, lines);
}

int TableConsumer::GetOfferLines(unsigned instrument) const
{
    const TableSettings* settings = GetActiveTableProperties();
    // The test for an empty list also protects front() below, which needs at least one instrument.
    if (!settings || settings->instruments.empty())
        return 0;
    // Id 0 asks about the whole table: counts of 5, 5 and 5 give 5, while 5, 5 and 3 give 0. A
    // result of 0 can therefore also mean no table, an unknown instrument or a real count of zero.
    if (instrument == 0) {
        // Every instrument's count when they agree, else none.
        const int first = settings->instruments.front().offerLines;
        return std::ranges::all_of(settings->instruments, [first](const auto& i) { return i.offerLines == first; }) ? first : 0;
    }
    const TableSettings::Instrument* found = settings->FindInstrument(instrument);
    return found ? found->offerLines : 0;
}

const std::wstring* TableConsumer::GetTableName() const
{
    const TableSettings* settings = GetActiveTableProperties();
    // Points into the active table's settings, so it is null without a table and must not be kept
    // after the table closes.
    return settings ? &settings->name : nullptr;
}

void TableConsumer::SetTableName(const std::wstring& name)
{
    if (TableWnd* table = Active())
        table->SetTableName(name);
}

// ---- sorting ----

void TableConsumer::SortAsc()
{
    // SortBy takes a field id, so the current position is first turned into the field of that
    // column. Without a current column nothing is sorted.
    if (TableWnd* table = Active())
        if (const int column = table->GetCurrentColumn(); column >= 0)
            table->SortBy(table->GetSettings().columns[static_cast<std::size_t>(column)].field, true);
}

void TableConsumer::SortDesc()
{
    if (TableWnd* table = Active())
        if (const int column = table->GetCurrentColumn(); column >= 0)
            table->SortBy(table->GetSettings().columns[static_cast<std::size_t>(column)].field, false);
}

void TableConsumer::SortSwitch()
{
    TableWnd* table = Active();
    if (!table)
        return;
    const TableSettings& settings = table->GetSettings();
    const int column = table->GetCurrentColumn();
    // Without a current column the field already sorted by is used, so the command can still
    // reverse an existing sort.
    const int field = column >= 0 ? settings.columns[static_cast<std::size_t>(column)].field : settings.sortField;
    if (field == TableSettings::kNoSort)
        return;
    // Only the field already in use is reversed; a different one starts ascending. When sorted
    // ascending by field 5, choosing field 5 gives descending, and choosing field 7 gives
    // ascending.
    table->SortBy(field, field == settings.sortField ? !settings.sortAscending : true);
}

void TableConsumer::EnableAutoSort(bool enable)
{
    if (TableWnd* table = Active()) {
        // Set before the resort so that Resort sees the new value. It also runs when automatic
        // sorting is switched off.
        table->GetSettings().autoSort = enable;
        table->Resort();
    }
}

bool TableConsumer::IsAutoSort() const
{
    const TableSettings* settings = GetActiveTableProperties();
    return settings && settings->autoSort;
}

std::vector<TableFieldType> TableConsumer::GetSortableTableFields() const
{
    std::vector<TableFieldType> fields;
    if (const TableSettings* settings = GetActiveTableProperties())
        for (const TableSettings::Column& column : settings->columns)
            if (!column.hidden)
                fields.emplace_back(column.field,
                                    column.header.empty() ? TableFieldType::DefaultLabel(column.field) : column.header);
    return fields;
}

std::optional<TableFieldType> TableConsumer::GetSortableTableField() const
{
    const TableSettings* settings = GetActiveTableProperties();
    if (!settings || settings->sortField == TableSettings::kNoSort)
        return std::nullopt;
    // Carries the default label even when the column has a header of its own, so match it to an
    // entry of GetSortableTableFields by field, not by label.
    return TableFieldType(settings->sortField, TableFieldType::DefaultLabel(settings->sortField));
}

void TableConsumer::SortBy(const TableFieldType& field)
{
    if (TableWnd* table = Active())
        table->SortBy(field.GetField(), true);
}

// ---- instruments ----

unsigned TableConsumer::GetSelectedInstrument() const
{
    TableWnd* table = Active();
    // Id 0 means that nothing is selected. GetOfferLines reads the same 0 as the whole table, so
    // the two meanings must be kept apart when one result is passed to the other.
    return table ? table->GetSelectedInstrument() : 0;
}

void TableConsumer::DeleteInstrument(unsigned instrument, int)
{
    if (TableWnd* table = Active())
        table->DeleteInstrument(instrument);
}

void TableConsumer::MoveInstrumentUp()
{
    if (TableWnd* table = Active())
        table->MoveSelectedInstrument(-1);
}

void TableConsumer::MoveInstrumentDown()
{
    if (TableWnd* table = Active())
        table->MoveSelectedInstrument(1);
}

void TableConsumer::MoveInstrumentToBegin()
{
    // Moves by the full row count, which reaches past the first row from any position, and leaves
    // it to MoveSelectedInstrument to stop at the edge. MoveInstrumentToEnd does the same the
    // other way.
    if (TableWnd* table = Active())
        table->MoveSelectedInstrument(-table->GetTable().GetItemCount());
}

void TableConsumer::MoveInstrumentToEnd()
{
    if (TableWnd* table = Active())
        table->MoveSelectedInstrument(table->GetTable().GetItemCount());
}

void TableConsumer::ResetPositions(unsigned instrument)
{
    if (TableWnd* table = Active())
        table->ResetPositions(instrument);
}

bool TableConsumer::IsCurrentInstrumentPinned() const
{
    const TableSettings* settings = GetActiveTableProperties();
    const TableSettings::Instrument* instrument = settings ? settings->FindInstrument(GetSelectedInstrument()) : nullptr;
    return instrument && instrument->pinned;
}

bool TableConsumer::HasPinnedInstruments() const
{
    const TableSettings* settings = GetActiveTableProperties();
    return settings && std::ranges::any_of(settings->instruments, &TableSettings::Instrument::pinned);
}

void TableConsumer::ShowInstrument(unsigned instrument, bool show)
{
    if (TableWnd* table = Active())
        table->ShowInstrument(instrument, show);
}

bool TableConsumer::IsInstrumentVisible(unsigned instrument) const
{
    const TableSettings* settings = GetActiveTableProperties();
    const TableSettings::Instrument* found = settings ? settings->FindInstrument(instrument) : nullptr;
    // An instrument the table does not have is not visible either, so false does not prove that it
    // is hidden.
    return found && !found->hidden;
}

bool TableConsumer::HasHiddenInstruments() const
{
    // Derived from the list itself, so the answer cannot differ from what GetHiddenInstruments
    // returns.
    return !GetHiddenInstruments().empty();
}

std::vector<std::pair<unsigned, std::wstring>> TableConsumer::GetHiddenInstruments() const
{
    // In the table's order, with the ids that ShowInstrument takes to bring an instrument back.
    std::vector<std::pair<unsigned, std::wstring>> hidden;
    if (const TableSettings* settings = GetActiveTableProperties())
        for (const TableSettings::Instrument& instrument : settings->instruments)
            if (instrument.hidden)
                hidden.emplace_back(instrument.id, instrument.ticker);
    return hidden;
}

void TableConsumer::GetAllAssetsAndAssetsGroupId(std::set<Asset>& assets, std::set<std::wstring>&) const
{
    // Adds to the caller's set, where an asset shown twice appears once. The set of groups is left
    // untouched.
    if (TableWnd* table = Active())
        for (const Asset& asset : table->GetAssets())
            assets.insert(asset);
}

void TableConsumer::AddRemoveAssets(const std::set<Asset>& assets, const std::set<std::wstring>&)
{
    TableWnd* table = Active();
    if (!table)
        return;
    // Makes the table hold the given set. With A, B and C shown and a set of B and D, A and C are
    // deleted here and B and D are then passed on. Rows go while the list is walked, so GetAssets
    // has to give a list that deletion does not change.
    for (const Asset& asset : table->GetAssets())
        if (!assets.contains(asset))
            table->DeleteInstrument(table->GetModel().FindByAsset(asset));
    // The whole set is passed, in the set's order, including assets already shown, so
    // AddInstruments is what has to pass over those.
    table->AddInstruments({assets.begin(), assets.end()});
}

// ---- columns ----

void TableConsumer::AddColumn(bool before)
{
    if (TableWnd* table = Active())
        table->AddColumn(before);
}

bool TableConsumer::CanRemoveColumn() const
{
    TableWnd* table = Active();
    const int column = table ? table->GetCurrentColumn() : -1;
    // The column is -1 without a table, so table is dereferenced only when there is one. The name
    // column cannot be removed.
    return column >= 0 && table->GetSettings().columns[static_cast<std::size_t>(column)].field != TableFieldType::kName;
}

void TableConsumer::RemoveColumn()
{
    if (TableWnd* table = Active())
        table->RemoveColumn();
}

bool TableConsumer::CanHideColumn() const
{
    TableWnd* table = Active();
    const int column = table ? table->GetCurrentColumn() : -1;
    return column >= 0 && !table->GetSettings().columns[static_cast<std::size_t>(column)].hidden;
}

void TableConsumer::HideSelectedColumn()
{
    if (TableWnd* table = Active())
        if (const int column = table->GetCurrentColumn(); column >= 0)
            table->ShowColumn(table->GetSettings().columns[static_cast<std::size_t>(column)].field, false);
}

bool TableConsumer::HasHiddenColumns() const
{
    return !GetHiddenColumns().empty();
}

std::vector<std::pair<unsigned, std::wstring>> TableConsumer::GetHiddenColumns() const
{
    // The number in each pair is the field id, ready to be passed to ShowColumn. An empty header
    // stands for the field's default label.
    std::vector<std::pair<unsigned, std::wstring>> hidden;
    if (const TableSettings* settings = GetActiveTableProperties())
        for (const TableSettings::Column& column : settings->columns)
            if (column.hidden)
                hidden.emplace_back(static_cast<unsigned>(column.field),
                                    column.header.empty() ? TableFieldType::DefaultLabel(column.field) : column.header);
    return hidden;
}

void TableConsumer::ShowColumn(unsigned column, bool show)
{
    // Despite its name, column is a field id as given by GetHiddenColumns, not a position.
    if (TableWnd* table = Active())
        table->ShowColumn(static_cast<int>(column), show);
}

bool TableConsumer::CanMoveColumnToLeft() const
{
    TableWnd* table = Active();
    // Rules out both the first column (0) and no current column (-1).
    return table && table->GetCurrentColumn() > 0;
}

bool TableConsumer::CanMoveColumnToRight() const
{
    TableWnd* table = Active();
    const int column = table ? table->GetCurrentColumn() : -1;
    // Positions count hidden columns too. With five columns position 3 can still move right, while
    // 4 cannot, as 4 + 1 is not below 5.
    return column >= 0 && column + 1 < static_cast<int>(table->GetSettings().columns.size());
}

void TableConsumer::MoveColumnToLeft()
{
    // MoveColumn takes positions, and the range is not tested here: at the first column this asks
    // for a move from 0 to -1. CanMoveColumnToLeft tells beforehand whether a move is possible.
    if (TableWnd* table = Active())
        table->MoveColumn(table->GetCurrentColumn(), table->GetCurrentColumn() - 1);
}

void TableConsumer::MoveColumnToRight()
{
    if (TableWnd* table = Active())
        table->MoveColumn(table->GetCurrentColumn(), table->GetCurrentColumn() + 1);
}

std::wstring TableConsumer::GetColumnHeader() const
{
    TableWnd* table = Active();
    const int column = table ? table->GetCurrentColumn() : -1;
    if (column < 0)
        return {};
    const TableSettings::Column& one = table->GetSettings().columns[static_cast<std::size_t>(column)];
    return one.header.empty() ? TableFieldType::DefaultLabel(one.field) : one.header;
}

void TableConsumer::SetColumnHeader(const std::wstring& text)
{
    TableWnd* table = Active();
    const int column = table ? table->GetCurrentColumn() : -1;
    if (column < 0)
        return;
    // An empty text brings back the default label, as GetColumnHeader reads an empty header that
    // way. The settings are edited directly, so the rebuild below is what makes the window show
    // it.
    table->GetSettings().columns[static_cast<std::size_t>(column)].header = text;
    table->RebuildAll();
}

void TableConsumer::CopyToClipboard(bool ddeLinks)
{
    TableWnd* table = Active();
    const unsigned id = table ? table->GetSelectedInstrument() : 0;
    // Only the selected instrument's row is copied; with nothing selected the clipboard keeps its
    // contents.
    const QuoteTableModel::Row* row = id ? table->GetModel().Find(id) : nullptr;
    if (!row)
        return;
    std::wstring text;
    for (const TableSettings::Column& column : table->GetSettings().columns) {
        // Hidden columns are left out, so the copied row follows the columns as shown. A link has
        // the DDE form =server|topic!item, with the field's label as the topic and the ticker as
        // the item.
        if (column.hidden)
            continue;
        if (!text.empty())
            text += L'\t';
        // The links name the ticker and the field's label, as spreadsheets expect.
        text += ddeLinks ? L"=Ortelan|" + TableFieldType::DefaultLabel(column.field) + L"!" + row->asset.GetShortName()
                         : table->GetModel().GetText(id, column.field, 0, table->GetSettings());
    }
    Clipboard::SetText(text);
}

// ---- display parameters ----

void TableConsumer::ChangeTdsParams(int part, int parameter, std::uint32_t value)
{
    TableWnd* table = Active();
    if (!table)
        return;
    // The whole table's values live in the overrides and the parts' values in display, so the part
    // decides which store is changed.
    if (part == TableStyleOverrides::kPart) {
        table->GetSettings().overrides.Change(parameter, static_cast<int>(value));
        return;
    }
    const TableDisplayParams::Key key = CurrentKey(*table, part);
    // Stays open until ApplyTdsParams or CancelTdsParams settles it. A change of font size keeps
    // the part's link, as a linked style supplies only colours.
    table->GetSettings().display.Change(key, parameter, value);
    // A colour of the user's own: the part no longer follows a style.
    if (parameter != TableDisplayParams::kFontSize)
        table->GetSettings().display.Link(key, 0);
}

std::uint32_t TableConsumer::GetTdsParams(int part, int parameter) const
{
    TableWnd* table = Active();
    // The marker for a part without a value of its own, so callers read it as the style's look.
    if (!table)
        return TableDisplayParams::kStyleValue;
    if (part == TableStyleOverrides::kPart) {
        const auto style = table->GetStyle();
        // A value the table does not override comes from its style, or from the general defaults
        // without one. The cast mirrors the one in ChangeTdsParams, so negative values survive the
        // trip: -2 goes out as 0xFFFFFFFE and turns back into -2.
        return static_cast<std::uint32_t>(table->GetSettings().overrides.Value(
            parameter, style ? style->Values() : TableDisplayDefaults::Get()));
    }
    return table->GetSettings().display.Get(CurrentKey(*table, part), parameter);
}

void TableConsumer::CancelTdsParams()
{
    if (TableSettings* settings = GetActiveTableProperties()) {
        // A change may sit in either store, so both are cancelled together; ApplyTdsParams pairs
        // them in the same way.
        settings->display.Cancel();
        settings->overrides.Cancel();
    }
}

void TableConsumer::ApplyTdsParams()
{
    if (TableSettings* settings = GetActiveTableProperties()) {
        settings->display.Apply();
        settings->overrides.Apply();
    }
}

void TableConsumer::ResetTdsParams(int kind)
{
    TableWnd* table = Active();
    if (!table)
        return;
    TableDisplayParams& display = table->GetSettings().display;
    // The table's own values go with the whole table.
    if (kind == 0 || kind == 1)
        table->GetSettings().overrides.Reset();
    // Kind 0 clears the overrides and every part. Kind 1 clears the overrides and the odd rows'
    // values, and the other kinds clear just their own part at the current selection.
    if (kind == 0) {
        display.ResetAll();
    } else {
        display.Reset(CurrentKey(*table, PartOfKind(kind)));
    }
    table->RedrawTable();
}

// ---- alert arguments ----

unsigned TableConsumer::ArgumentSourceIdOf(const std::wstring& providerName)
{
    if (providerName.empty())
        return kNoProviderSourceId;
    // FNV-1a over the lower-case name: the same id at every start, above
    // the id without a provider and within an int.
    std::uint32_t hash = 2166136261u;
    for (const wchar_t c : TextHelper::ToLower(providerName)) {
        // Takes in a whole character per step, not single bytes, and relies on unsigned arithmetic
        // wrapping at 32 bits. Changing either would give the providers different ids.
        hash ^= static_cast<std::uint32_t>(c);
        hash *= 16777619u;
    }
    // The remainder is at most 0x7FFFFFEF, so the id fits an int as long as kNoProviderSourceId is
    // at most 15. A hash of 0xFFFFFFFF leaves 31 and gives kNoProviderSourceId + 32. Two names can
    // still share an id.
    return kNoProviderSourceId + 1 + hash % 0x7FFFFFF0u;
}

void TableConsumer::OnCurrentProviderChanged(const std::wstring& providerName)
{
    const unsigned newId = ArgumentSourceIdOf(providerName);
    // Swaps the ids in one step, so two calls at once cannot both take the same old id. The new
    // one is in place before the alert module hears of the change.
    const unsigned oldId = m_argumentSourceId.exchange(newId);
    // Names that differ only in letter case have the same id and cause no update.
    if (oldId == newId)
        return;
    IAppMediator* mediator = Mediator();
    if (IAlertModule* alerts = mediator ? mediator->GetAlertModule() : nullptr)
        alerts->OnUpdateArgRequestId(oldId, newId);
}

AlertExprArgDesc TableConsumer::DescribeArgument(const Asset& asset, int field) const
{
    // IsArgumentSupported sets the same limit on the series id, so such a field could not be
    // registered anyway.
    if (field <= 0)
        return {};
    const std::wstring label = TableFieldType::DefaultLabel(field);
    // Read once, so both places below carry the same id even if the provider changes in the
    // meantime.
    const unsigned sourceId = GetArgumentSourceId();
    AlertExprArgDesc description(kModuleName, sourceId, asset.GetShortName() + L" " + label, L"Tabela: " + label);
    // The field id travels as the series id, which OnValuesChanged later looks up among the
    // changed values.
    description.SetSeriesBasedArgumentSourceID(sourceId, DSProp(field, label));
    description.SetAsset(asset);
    return description;
}

void TableConsumer::SendArgumentValues(std::shared_ptr<AlertExprArgList> values)
{
    IAppMediator* mediator = Mediator();
    IAlertModule* alerts = mediator ? mediator->GetAlertModule() : nullptr;
    // An empty list is normal here: OnValuesChanged passes one on when no registered argument
    // matched.
    if (!alerts || !values || values->ArgumentsCount() == 0)
        return;
    // A single value goes out by the plain call, and two or more go as one list, which is handed
    // over to the alert module.
    if (values->ArgumentsCount() == 1)
        alerts->OnUpdateArgValue(values->ArgDescription(0), values->ArgValue(0));
    else
        alerts->OnUpdateArgListValues(std::move(values));
}

void TableConsumer::ForwardArgumentEvent(const AlertExprArgDesc& description)
{
    IAppMediator* mediator = Mediator();
    // The only event passed on is the end of an argument. The registration itself stays until
    // UnregisterArgument removes it.
    if (IAlertModule* alerts = mediator ? mediator->GetAlertModule() : nullptr)
        alerts->OnArgDestroyed(description);
}

bool TableConsumer::IsArgumentSupported(const AlertExprArgDesc& description)
{
    // The series id and the asset are required because OnValuesChanged matches on these two. The
    // source id is not compared.
    return description.IsValid() && description.GetSourceModuleName() == kModuleName && description.IsSeriesBased() &&
           description.GetExtendedArgumentSourceID().GetSeriesID() > 0 && !description.GetAsset().IsEmpty();
}

bool TableConsumer::RegisterArgument(const AlertExprArgDesc& description)
{
    if (!IsArgumentSupported(description))
        return false;
    SAFE_AUTO_LOCK(m_argumentsLock, L"TableConsumer::RegisterArgument");
    // The outcome of the insertion is not reported, so registering an argument again also returns
    // true.
    m_arguments.insert(description);
    return true;
}

void TableConsumer::UnregisterArgument(const AlertExprArgDesc& description)
{
    SAFE_AUTO_LOCK(m_argumentsLock, L"TableConsumer::UnregisterArgument");
    m_arguments.erase(description);
}

void TableConsumer::OnValuesChanged(const TableWnd& table, unsigned instrument, const CurrentState& changes)
{
    // The row supplies the asset to match and the precisions; an instrument no longer in the table
    // has nothing to report.
    const QuoteTableModel::Row* row = table.GetModel().Find(instrument);
    if (!row)
        return;
    auto values = std::make_shared<AlertExprArgList>();
    {
        // Held only while the values are gathered. Sending happens after this block, so an alert
        // handler that registers or unregisters arguments in response does not run under the lock.
        SAFE_AUTO_LOCK(m_argumentsLock, L"TableConsumer::OnValuesChanged");
        if (m_arguments.empty())
            return;
        for (const AlertExprArgDesc& argument : m_arguments) {
            const int series = argument.GetExtendedArgumentSourceID().GetSeriesID();
            const ValueCS* value = changes.Find(series);
            // An argument gets a value only if its series is part of this change, holds a number
            // and belongs to this row's asset. A change of price alone sends nothing for an
            // argument on volume.
            if (!value || !value->IsNumber() || !(argument.GetAsset() == row->asset))
                continue;
            // A series without a recorded precision is sent with two decimal places.
            const auto precision = row->precisions.find(series);
            values->Attach(argument, AlertExprArgValue(NDateTime::FromMilliseconds(WarsawClock::NowMilliseconds()),
                                                       value->GetNumber(),
                                                       precision == row->precisions.end() ? 2 : precision->second));
        }
    }
    SendArgumentValues(std::move(values));
}

TableConsumer* GetTableConsumer()
{
    // Created at the first call and kept until the program ends; callers share this one object and
    // must not delete it.
    static TableConsumer consumer;
    return &consumer;
}

void TableConsumer::LogTablesState() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator)
        return;
    for (const TableWnd* table : m_tables)
        mediator->LogInfo(kModuleName, L"TableConsumer::LogTablesState", __LINE__, table->DescribeState());
}

void TableConsumer::SearchInTable()
{
    // Works as a switch: a second call hides the search again.
    if (TableWnd* table = Active())
        table->ShowSearch(!table->IsSearchVisible());
}

bool TableConsumer::IsSearchVisible() const
{
    const TableWnd* table = Active();
    return table && table->IsSearchVisible();
}
