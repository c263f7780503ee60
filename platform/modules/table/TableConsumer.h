#pragma once
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/Asset.h"
#include "platform/core/ConsumerBase.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/modules/table/TableFieldType.h"
#include "platform/threading/SafeCriticalSection.h"
#include "platform/ui/Msg.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CurrentState;
class DataForConnectedWindow;
class ModuleWndBase;
class TableSettings;
class TableWnd;
class StyleBase;
class Wnd;

// The consumer of the quote-table module: opens quote tables in panels,
// saves each into its window file (".v4t", a settings tree with root
// "QuoteTable") with the desktop, and acts on the active table for the
// ribbon. It offers the tables' cells as alert arguments (an instrument's
// series; they name no window, so an alert keeps its argument across a
// restart) and feeds their values to the alerts module. UI thread only,
// except the argument registry, which the alerts module calls from its
// threads.
class TableConsumer : public ConsumerBase, public IAlertArgumentSource {
public:
    static constexpr const wchar_t* kModuleName = L"Tabele";
    static constexpr const wchar_t* kFileExtension = L".v4t";
    static constexpr const wchar_t* kV5ModuleName = L"Tables";
    static constexpr const wchar_t* kV5FileExtension = L".v5t";
    // The source id of the arguments while no provider is current.
    static constexpr unsigned kNoProviderSourceId = 1;

    TableConsumer();
    ~TableConsumer() override;

    // IGenericModule
    std::wstring GetModuleName() const override { return kModuleName; }
    std::wstring GetFileExtension() const override { return kFileExtension; }
    std::wstring GetSaveFileFilter(bool forOpening) const override;
    std::wstring GetWindowFileName(const ModuleWndBase* window) const override;
    bool CanSaveWindow() const override { return true; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override;
    void StopWork() override;
    void Release() override;
    void AddAssetToWindow(Wnd* target, const Asset& asset) override;
    // The first table's named style; -2 when a table before it shows values
    // of its own over its style; 0 when every table uses the default.
    int GetFirstNamedWindowStyleId() const override;
    // The theme's table style becomes the default every table without a
    // named style draws with; an unknown id gives a new default style.
    void SetModuleStyle(int styleId) override;

    // Opening and finding tables.
    // A new table in `parent` with the current provider's instruments; null
    // without a parent.
    virtual TableWnd* ShowNewTable(Wnd* parent, const std::wstring& name = {}, int flag = 0);
    // Named `name` unless it is empty or another table's, else "Tabela N".
    TableWnd* OpenTable(Wnd& parent, TableSettings settings, const std::vector<Asset>& assets,
                        const std::wstring& name = {});
    bool IsOpenedAtLeastOneTable() const { return !m_tables.empty(); }
    const std::vector<TableWnd*>& GetTables() const { return m_tables; }
    TableWnd* FindTable(const Wnd* window) const;
    // The table that is the active module window, else the one activated last.
    TableWnd* GetActiveTable() const;
    TableSettings* GetActiveTableProperties() const;
    // The instruments of the providers by name and ticker.
    std::optional<Asset> FindAsset(const std::wstring& provider, const std::wstring& ticker) const;
    void OnTableDestroyed(TableWnd* table);
    void OnTableActivated(TableWnd* table) { m_lastActive = table; }

    // Linking with other module windows.
    void GetInfoForConnectedWindow(WndHandle moduleWindow, std::vector<std::shared_ptr<DataForConnectedWindow>>& data) const;
    virtual void UpdateConnectedWindowData(const std::vector<std::shared_ptr<DataForConnectedWindow>>& data);
    const std::vector<std::shared_ptr<DataForConnectedWindow>>& GetConnectedWindowData() const { return m_windowsData; }
    // The providers' instrument lists changed: names are looked up again.
    void RefreshAfterInstrumentsChanged();
    // Before the program saves its last session: the active table keeps a
    // column edit the user is still dragging.
    void RefreshCurrentTableAfterColumnsEdit();

    // The active table, for the ribbon. Without a table each does nothing
    // and each query answers as for an empty table.
    void RecalcStrings();
    void RedrawCurrentTable();
    void ForceRedrawCurrentTable();
    void InvalidateHeights();
    // The cursor the active table shows; the setting is its table settings'.
    bool IsRowCursor() const;
    // The user's choice of cursor: kept in the settings and shown.
    void SetRowCursor(bool rowCursor);
    // Shows a cursor for the ribbon tab in use, leaving the setting alone.
    void ShowRowCursor(bool rowCursor);
    // "Dostosuj": the active table's cell-content window.
    bool IsConfigTypeFieldsWndVisible() const;
    void ShowConfigTypeFieldsWnd(bool show);
    void ShowScrollbar(bool show);
    bool AreColumnsLocked() const;
    void LockColumns(bool lock);
    void SetOfferLines(unsigned instrument, int lines);
    int GetOfferLines(unsigned instrument) const;
    const std::wstring* GetTableName() const;
    void SetTableName(const std::wstring& name);

    void SortAsc();
    void SortDesc();
    void SortSwitch();
    void EnableAutoSort(bool enable);
    bool IsAutoSort() const;
    std::vector<TableFieldType> GetSortableTableFields() const;
    // The field the table sorts by, empty when it does not.
    std::optional<TableFieldType> GetSortableTableField() const;
    void SortBy(const TableFieldType& field);

    // Notes on the active table's cells.
    bool IsCommentCellSelected() const;
    bool IsCommentCellFilled() const;
    bool AreCommentsInTable() const;
    void EditComment();
    void RemoveSelectedComment();
    void RemoveComments();

    // Merging the active table's selected cells.
    bool CanMergeFields() const;
    bool HasMergedFieldsInSelection() const;
    void MergeSelection();

    // "Autoprzewijanie tabeli" of the active table switched.
    void ToggleAutoscroll();
    // "Szukaj": the active table's search box opened or closed.
    void SearchInTable();
    bool IsSearchVisible() const;
    // "Wykonaj logowanie.": every open table's state into the log.
    bool IsLogTableStateAvailable() const { return !m_tables.empty(); }
    void LogTablesState() const;

    unsigned GetSelectedInstrument() const;
    void DeleteInstrument(unsigned instrument, int flag);
    void MoveInstrumentUp();
    void MoveInstrumentDown();
    void MoveInstrumentToBegin();
    void MoveInstrumentToEnd();
    void ResetPositions(unsigned instrument);
    bool IsCurrentInstrumentPinned() const;
    bool HasPinnedInstruments() const;
    void ShowInstrument(unsigned instrument, bool show);
    bool IsInstrumentVisible(unsigned instrument) const;
    bool HasHiddenInstruments() const;
    std::vector<std::pair<unsigned, std::wstring>> GetHiddenInstruments() const;
    void GetAllAssetsAndAssetsGroupId(std::set<Asset>& assets, std::set<std::wstring>& groups) const;
    void AddRemoveAssets(const std::set<Asset>& assets, const std::set<std::wstring>& groups);

    void AddColumn(bool before);
    bool CanRemoveColumn() const;
    void RemoveColumn();
    bool CanHideColumn() const;
    void HideSelectedColumn();
    bool HasHiddenColumns() const;
    std::vector<std::pair<unsigned, std::wstring>> GetHiddenColumns() const;
    void ShowColumn(unsigned column, bool show);
    bool CanMoveColumnToLeft() const;
    bool CanMoveColumnToRight() const;
    void MoveColumnToLeft();
    void MoveColumnToRight();
    std::wstring GetColumnHeader() const;
    void SetColumnHeader(const std::wstring& text);

    // Copies the selected row: its values, or links for spreadsheets.
    void CopyToClipboard(bool ddeLinks);

    // The colours and font of the table's parts (TableDisplayParams).
    void ChangeTdsParams(int part, int parameter, std::uint32_t value);
    std::uint32_t GetTdsParams(int part, int parameter) const;
    void CancelTdsParams();
    void ApplyTdsParams();
    // Kinds: 0 everything, 1 table, 2 column, 3 instrument, 4 sister cells, 5
    // cell. Part 6 holds the table's own values over its style
    // (TableStyleOverrides); kinds 0 and 1 reset them.
    void ResetTdsParams(int kind);

    // The module's own table style (the one kept as "Domyślny", else a new
    // one); a table without a named style draws with it.
    std::shared_ptr<StyleBase> DefaultStyle() const;
    static std::shared_ptr<StyleBase> KeptOrNewDefaultStyle();
    // The active table's style id and its previews from the style gallery.
    int GetActiveStyleId() const;
    // The active table's style (named or the module's) as it shows, its rows'
    // display parameters written into a copy; null without a table.
    std::shared_ptr<StyleBase> GetTableStyle() const;
    // A copy of that style with the table's own values (part 6) and its
    // rows' colours on it.
    std::shared_ptr<StyleBase> GetShownTableStyle() const;
    bool PreviewActiveStyle(int styleId);
    void CancelActivePreviewStyle();
    void ApplyActivePreviewStyle();
    // The "Styl" galleries by kind (as ResetTdsParams): kind 1 the table's
    // style, the others a text-field style whose colours preview on the
    // part, then are applied or cancelled with the part's colours.
    std::shared_ptr<StyleBase> GetAutoStyle(int kind) const;
    int GetTableFieldStyleId(int kind) const;
    void SetTableFieldStyle(int kind, int styleId);
    void CancelTableFieldStyle();
    void ApplyTableFieldStyle();

    // Alert arguments. Their source id names the request the tables make of
    // the current provider: stable for one provider across starts, and
    // another one when the current provider changes, which the alerts
    // module is told so that the alerts using the arguments follow.
    static unsigned ArgumentSourceIdOf(const std::wstring& providerName);
    unsigned GetArgumentSourceId() const { return m_argumentSourceId.load(); }
    void OnCurrentProviderChanged(const std::wstring& providerName);
    AlertExprArgDesc DescribeArgument(const Asset& asset, int field) const;
    void SendArgumentValues(std::shared_ptr<AlertExprArgList> values) override;
    void ForwardArgumentEvent(const AlertExprArgDesc& description) override;
    bool IsArgumentSupported(const AlertExprArgDesc& description) override;
    bool RegisterArgument(const AlertExprArgDesc& description) override;
    void UnregisterArgument(const AlertExprArgDesc& description) override;
    // A table took new values of an instrument; registered arguments of it
    // go to the alerts module.
    void OnValuesChanged(const TableWnd& table, unsigned instrument, const CurrentState& changes);
    void OnInstrumentRemoved(const Asset&) {}

private:
    std::wstring UniqueWindowName() const;
    TableWnd* Active() const { return GetActiveTable(); }

    std::vector<TableWnd*> m_tables;
    TableWnd* m_lastActive = nullptr;
    std::vector<std::shared_ptr<DataForConnectedWindow>> m_windowsData;
    mutable SafeCriticalSection m_argumentsLock{L"TableConsumer::arguments"};
    std::set<AlertExprArgDesc> m_arguments;
    std::atomic<unsigned> m_argumentSourceId{kNoProviderSourceId};
    mutable std::shared_ptr<StyleBase> m_defaultStyle;
    mutable std::shared_ptr<StyleBase> m_defaultFieldStyle;
};

// The quote-table module's one consumer.
TableConsumer* GetTableConsumer();
