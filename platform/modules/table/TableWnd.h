#pragma once
#include "platform/kit/ModuleWndPicture.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/ODropTarget.h"
#include "platform/modules/table/QuoteTableHandler.h"
#include "platform/modules/table/QuoteTableModel.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableLiveFeed.h"
#include "platform/modules/table/TableSettings.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/ListBoxCtrl.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Asset;
class DataForConnectedWindow;
class IPrintSource;
class TableConsumer;

// A quote table in a panel: one row per instrument with its live values,
// which it takes from its providers on a UI timer; a changed cell flashes
// up or down for a moment. Rows can be dragged (an instrument, and the
// cell as an alert argument), instruments dropped on it, and it can drive
// one linked module window with the selected instrument. It deletes itself
// when destroyed. UI thread only.
class TableWnd : public Wnd, public ModuleWndBase, public DragAndDropDataProcess {
public:
    static constexpr unsigned kLiveTimer = 1;
    static constexpr unsigned kLivePeriodMs = 250;
    // While "Animuj" fades the flashing cells out, they repaint this often.
    static constexpr unsigned kFadeTimer = 2;
    static constexpr unsigned kFadePeriodMs = 80;
    // "Autoprzewijanie": the rows move up one line this often.
    static constexpr unsigned kAutoscrollTimer = 3;
    static constexpr unsigned kAutoscrollPeriodMs = 2000;
    static constexpr unsigned kTableId = 1;
    // Posted by the linked-tables gallery: (module window, its id).
    static constexpr unsigned kLinkMessage = 0x8004;
    static constexpr unsigned kUnlinkMessage = 0x8005;

    TableWnd(TableConsumer& module, TableSettings settings, std::wstring name);
    ~TableWnd() override;

    // The module's picture in the lists of open windows.
    const Image* GetImage() const override { return m_picture.Get(); }

    // Creates the window maximised in the panel view and starts the feeds.
    bool CreateIn(Wnd& panelView);

    TableSettings& GetSettings() { return m_settings; }
    const TableSettings& GetSettings() const { return m_settings; }
    const QuoteTableModel& GetModel() const { return m_model; }
    TableCtrl& GetTable() { return m_table; }
    // "Autoprzewijanie tabeli": its timer runs only while it is on.
    void SetAutoscroll(bool on);
    // The cursor drawn: the row cursor or the cell cursor. The ribbon tab in
    // use may show another cursor than the user's setting for a while, and
    // the "Dostosuj" list, which edits one column's cells, shows the cell
    // cursor; the setting itself, which is saved, stays as the user chose it.
    bool IsRowCursorShown() const;
    void ShowRowCursor(bool rowCursor);
    // The user's choice: sets the setting and shows it.
    void SetRowCursor(bool rowCursor);
    const TableCtrl& GetTable() const { return m_table; }
    QuoteTableHandler& GetHandler() { return m_handler; }

    // Instruments. Ids are the settings' instrument ids; 0 is none.
    unsigned AddInstrument(const Asset& asset);
    void AddInstruments(const std::vector<Asset>& assets);
    void DeleteInstrument(unsigned id);
    unsigned GetSelectedInstrument() const;
    void SelectInstrument(unsigned id);
    // Moves the selected instrument by `steps` rows (clamped); it is pinned
    // there and the table stops sorting.
    void MoveSelectedInstrument(int steps);
    void ShowInstrument(unsigned id, bool show);
    void SetOfferLines(unsigned id, int lines);
    void ResetPositions(unsigned id);
    std::vector<Asset> GetAssets() const;

    // Columns by display position (visible and hidden, the settings' order).
    int GetCurrentColumn() const;
    void SetCurrentColumn(int column);
    void AddColumn(bool before);
    void RemoveColumn();
    void ShowColumn(int field, bool show);
    void MoveColumn(int from, int to);

    // Sorting by a field; kNoSort stops it.
    void SortBy(int field, bool ascending);
    void Resort();
    void OnSorted(int field);

    // Rebuilds the header and rows from the settings.
    void RebuildAll();
    void RedrawTable();
    // Styles: the previewed or chosen named table style, else (0, or a
    // style since removed) the module's own.
    int GetStyleId() const { return m_previewStyleId.value_or(m_settings.styleId); }
    bool PreviewStyle(int styleId);
    void CancelPreviewStyle();
    void ApplyPreviewStyle();
    // Takes the current style's flash time and repaints.
    void OnStyleChanged();
    // The current style and what it paints with.
    std::shared_ptr<StyleTable> GetStyle() const;
    const TableDisplayDefaults& Look() const;
    // Takes the values that came since the last call (the live timer's work).
    void ApplyLiveChanges();
    void StopLive();
    // Instruments their providers did not list before are looked up again
    // and start taking values.
    void ResolveMissingInstruments();

    // The instrument of the selected row and the cell under the cursor, as
    // a dragged object.
    std::unique_ptr<class DDBaseDataObject> MakeDragObject() const;
    // Whether the table drives the window ("Powiąż"); a table drives every
    // window linked to it.
    bool IsLinkedTo(WndHandle window) const;
    // After a desktop load: links the windows of the list that carry the
    // numbers the table's file kept and are not linked yet; each window is
    // driven from the next row chosen on.
    void RelinkFrom(const std::vector<std::shared_ptr<DataForConnectedWindow>>& windows);

    // "Szukaj": a box under the rows; what is typed selects the first shown
    // instrument whose ticker or name starts with it (letter case aside).
    // Enter or Esc closes it and gives the keys back to the table.
    void ShowSearch(bool show);
    bool IsSearchVisible() const;
    // Selects the first instrument matching `text`; false when none does.
    bool SearchFor(const std::wstring& text);

    // "Dostosuj": the cell-content window at the right edge lists every
    // field a cell can show; choosing one makes the current column show it
    // (a field another column shows is refused). Its state is the
    // settings' field-type window flag.
    void ShowFieldTypes(bool show);
    bool IsFieldTypesVisible() const;
    // The current column shows `field`; false when there is no current
    // column or another column shows it already.
    bool SetCurrentColumnField(int field);

    // Notes: one per cell (the selected instrument, the current column). A
    // cell with a note has a mark in its corner; "Dodaj notatkę" edits it in
    // a box under the rows (Enter keeps it, Esc drops the edit, an empty
    // text removes the note).
    bool IsNoteCellSelected() const;
    const std::wstring* NoteOfSelectedCell() const;
    void EditNote();
    bool IsNoteEditVisible() const;
    // Enter in the note box; also for tests.
    void SetSelectedCellNote(const std::wstring& text);
    void RemoveNotes();

    // "Scal"/"Podziel": the selected instrument's current cell and the next
    // shown column's cell become one, showing the first one's value.
    bool CanMergeFields() const;
    bool HasMergedFieldsInSelection() const;
    // Splits a merged selection, else merges it when it can.
    void MergeSelection();

    // The table's state as text for the log: its name, then one line of
    // headers and one per shown instrument with its cells' texts.
    std::wstring DescribeState() const;

    // Called by the handler.
    bool OnTableKey(unsigned key, unsigned modifiers);
    void OnRowSelected();
    void OnColumnsResized();
    // Ends a drag of a column border or header the user has not finished:
    // the settings take the widths the columns show.
    void FinishColumnsEdit();
    void BeginDrag();

    // ModuleWndBase
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    CmdTarget* GetCmdTarger() const override;
    bool IsContextRibbonAvailable() const override { return true; }
    std::wstring GetWindowName() const override { return m_name; }
    std::wstring GetMainStyleMenuDescrPart() const override { return L"tabeli"; }
    std::wstring GetRibbonCaptionString() const override { return GetDisplayName(); }
    // The name the user gave the table ("Nazwa tabeli"), else its window's;
    // the window's own name stays, since its file is named after it.
    std::wstring GetDisplayName() const;
    // Renames the table: its title and the ribbon's context caption follow.
    void SetTableName(const std::wstring& name);
    void SetWindowName(std::wstring name) { m_name = std::move(name); }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;
    // Styles may have changed: the parts that took a style's colours take
    // them again.
    void RedrawAfterLayoutMayChanged() override;
    // "Drukuj...": every row under the header, as many A4 pages as they
    // need; a wide table goes landscape.
    bool IsPrintable() const override { return true; }
    void PrintWindowContent() override;
    std::shared_ptr<IPrintSource> MakePrintSource();

    // DragAndDropDataProcess: instruments dropped on the table join it.
    bool DragDropAllowed(CPoint point, const DDBaseDataObject& object) override;
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnTimer(unsigned id) override;
    void OnSetFocus(Wnd* other) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    bool OnCommand(WParam wParam, LParam lParam) override;

public:
    bool PreTranslateMessage(Msg& message) override;

protected:

private:
    ModuleWndPicture m_picture{616};
    // One step of "Autoprzewijanie": the next line comes to the top, and
    // after the last the first.
    void AutoscrollStep();
    void UpdateAutoscrollTimer();
    // A character typed on the rows that opens the search box with it.
    static bool StartsSearch(WParam character);
    void Subscribe(unsigned id, const Asset& asset);
    void Unsubscribe(const Asset& asset);
    void RebuildHeader();
    void LayOutChildren();
    // The "Dostosuj" list's width: its longest text shows whole.
    int FieldTypesWidth() const;
    // Marks the current column's field in the cell-content window.
    void SyncFieldTypes();
    void HideNoteEdit();
    // The instrument and field of the cell under the cursor.
    TableSettings::Instrument* SelectedNoteTarget(int& field);
    // The merged field covering the selected cell, kNoSort when none.
    int MergedFieldOfSelection() const;
    void RebuildRows();
    // A window the table drives and the instrument last handed to it.
    struct LinkedWindow {
        WndHandle window;
        unsigned windowId = 0;
        unsigned driven = 0;
    };

    void DriveLinkedWindows();
    void Link(WndHandle window, unsigned windowId);
    void Unlink(WndHandle window);
    std::vector<unsigned> DisplayedIds() const;
    // A sort the table opened with, without "Autosortowanie", is done once
    // the rows have their values: sorted before, the rows would only stand
    // in the order of having none under the sort arrow.
    void SortOnceValuesArrived();
    bool RowsHaveValues() const;

    TableConsumer& m_module;
    TableSettings m_settings;
    std::wstring m_name;
    QuoteTableModel m_model;
    QuoteTableHandler m_handler;
    TableCtrl m_table;
    EditCtrl m_search;
    EditCtrl m_noteEdit;
    ListBoxCtrl m_fieldTypes;
    std::unique_ptr<TableLiveFeed> m_feed;
    std::vector<Asset> m_subscribed;
    ODropTarget m_dropTarget;
    std::vector<LinkedWindow> m_linked;
    std::optional<int> m_previewStyleId;
    // The cursor a ribbon tab shows in place of the setting; none: the setting.
    std::optional<bool> m_shownRowCursor;
    bool m_sortWhenValuesArrive = false;
    bool m_fading = false;   // the fade timer runs
    // Kept while drawn with, should the style be removed meanwhile.
    mutable std::shared_ptr<StyleTable> m_style;
    // What the table paints with: the style's values under the table's own.
    mutable TableDisplayDefaults m_look;
};
