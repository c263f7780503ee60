#pragma once
#include "platform/controls/TableCtrl.h"
#include "platform/controls/TextTableHandler.h"
#include "platform/core/Asset.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/modules/grids/GridDisplayParams.h"
#include "platform/modules/grids/GridLiveFeed.h"
#include "platform/modules/grids/GridStyleLayout.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>
#include <vector>

class GridConsumer;
class Settings;
class StyleBase;

// A grid module window in a panel: a table control filling it, the live data
// of the instruments it watches (taken on a UI timer), its display parameters
// over its look, the column lock, the scroll bar and the style id, all kept
// in its window file. Subclasses give the columns, the cells and what a
// batch of live data changes. It deletes itself when destroyed. UI thread
// only.
class GridWnd : public Wnd, public ModuleWndBase, public DragAndDropDataProcess, protected TextTableHandler {
public:
    static constexpr unsigned kLiveTimer = 1;
    static constexpr unsigned kLivePeriodMs = 250;
    static constexpr unsigned kTableId = 1;
    // The style id of the window kind's default look.
    static constexpr int kDefaultStyleId = 0;

    // A new window draws with its module's default style from its first
    // paint; a window file read into it may name another.
    explicit GridWnd(GridConsumer& consumer);
    ~GridWnd() override;

    // Creates the window maximised in the panel view.
    bool CreateIn(Wnd& panelView);

    // Display parameters; Redraw shows them.
    GridDisplayParams& Params() { return m_params; }
    const GridDisplayParams& Params() const { return m_params; }
    void Redraw();

    bool AreColumnsLocked() const { return m_locked; }
    void LockColumns(bool lock);
    bool IsScrollHidden() const { return m_scrollHidden; }
    void HideScroll(bool hide);
    // Column visibility by column id; hiding keeps the width for showing.
    bool IsColumnVisible(int columnId) const;
    void ShowColumn(int columnId, bool show);

    // Style previews: the window draws with the named style of the id (of
    // its module's style type), or with the module's default style.
    int GetStyleId() const { return m_previewStyleId.value_or(m_styleId); }
    // The style id chosen, a preview aside.
    int GetCommittedStyleId() const { return m_styleId; }
    // The style the window paints with: the named one, else (id 0, or a
    // style since removed) the module's default style.
    std::shared_ptr<StyleBase> GetStyle() const;
    // The style as the window shows it: its style with the display
    // parameters changed since written in (a copy), else the style itself.
    std::shared_ptr<StyleBase> GetStyleWithParams() const;
    // Paints with the style of its id again (the module's default changed).
    void TakeStyleLook();
    bool PreviewStyle(int styleId);
    void CancelPreviewStyle();
    void ApplyPreviewStyle();

    // The window file: a settings tree with the subclass's root name; with
    // `embedStyles` a named style goes along in full ("StyleNamed").
    bool SaveToFile(const std::wstring& path, bool embedStyles = false) const;
    // Reads the state written by SaveState; false with the reason.
    virtual bool LoadState(const Settings& node, std::wstring& error);
    virtual void SaveState(Settings& node) const;

    // Takes what the live feed collected (the live timer's work).
    void ApplyLiveData();
    // Stops the live data; the providers are about to go.
    void StopLive();
    // Watches no instrument any more, then these.
    void WatchOnly(const std::vector<Asset>& assets);
    const std::vector<Asset>& GetWatched() const { return m_watched; }

    TableCtrl& GetTable() { return m_table; }
    // What paints the table's rows.
    ITableHandler& GetHandler() { return *this; }
    bool IsInEditStyleMode() const { return m_editStyleMode; }

    // ModuleWndBase
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    CmdTarget* GetCmdTarger() const override;
    std::wstring GetWindowName() const override { return m_name; }
    void SetWindowName(std::wstring name) { m_name = std::move(name); }
    bool IsContextRibbonAvailable() const override { return true; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;
    // The style may have changed under the window: its look is taken again.
    void RedrawAfterLayoutMayChanged() override { TakeStyleLook(); }
    void EnterEditStyleMode() override;
    void LeaveEditStyleMode() override;
    void OnBeforeLeavingStyleEditMode() override { TakeStyleLook(); }

    // The root node of the window file.
    virtual const wchar_t* RootName() const = 0;

    // A window that shows one instrument shows another one: a linked quote
    // table hands it its selected instrument. False when the kind shows
    // several or none.
    virtual bool TakesOneInstrument() const { return false; }
    virtual void ShowAsset(const Asset& /*asset*/) {}
    // DragAndDropDataProcess: an instrument, for a window that takes one.
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;

protected:
    // Columns in their id order: title and default width.
    virtual std::vector<TableColumnDescription> Columns() const = 0;
    // Fills the rows once the table exists (the instruments are watched).
    virtual void OnTableCreated() {}
    // True when the batch changed what the window shows.
    virtual bool OnLiveData(const GridLiveFeed::Batch& batch) = 0;
    // How many of the newest trades the window keeps: no more wait for it.
    virtual std::size_t TradesKept() const { return 0; }
    // The look of a row's part: odd rows part 0, even rows part 1.
    static int RowPart(int row) { return row % 2 == 0 ? GridLook::kOddRows : GridLook::kEvenRows; }
    // The odd or even part of a cell by the colouring mode: by its row, or
    // by its column's place (a row's background, column -1, the even part).
    int ElementPart(int row, int columnId) const;
    // The style part's colouring mode as the paint takes it; rows for a
    // value out of range.
    int ColouringMode() const;
    // A cell in the text field of a part: its font and plain colours.
    CellLook PartLook(int part) const;
    // The part's font as painted; the table's font for a part the kind lacks.
    const Font* PartFont(int part) const;
    // Odd and even elements' colours; subclasses colour rises and falls.
    CellLook GetCellLook(int row, int columnId) override;
    // The row's cells, then the grid lines of the style part's pen.
    int DrawRow(Graphics& dc, int row, const CRect& rect) override;
    // High enough for the largest font of the parts.
    int GetRowHeight(int row) override;
    // Captions, instruments and sides are short words a larger font must
    // not cut.
    bool HoldsWords(int /*columnId*/) const override { return true; }
    int GetUniformRowHeight() override { return m_rowHeight; }
    void OnPaintStart() override;
    void OnClick(int row, CPoint point) override;
    // The display index of a column id, -1 when none.
    int ColumnIndex(int columnId) const;
    // The window file's instrument: "Provider" and "Ticker".
    static void SaveInstrument(Settings& node, const Asset& asset);
    // False with the reason when the file names none or it is not served.
    static bool LoadInstrument(const Settings& node, Asset& asset, std::wstring& error);

    int OnCreate() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnTimer(unsigned id) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnSetFocus(Wnd* other) override;

private:
    void Unwatch();
    // The style id a window file names: by the style's GUID, else its id
    // when the style is of the module's kind, else the style it carries
    // (added to the styles), else the default with a log line.
    int StyleIdFromFile(const Settings& node) const;
    // A display parameter saved in the earlier numbering, in this one.
    int FromEarlierNumbering(int part, int param, int value) const;
    // The width a hidden column comes back with; 0 for a shown one.
    int HiddenWidth(int columnId) const;
    // The fonts, grid and row height from the display parameters.
    void TakeParams();

    GridConsumer& m_consumer;
    std::wstring m_name;
    GridDisplayParams m_params;
    // What the parameters give, taken before each paint.
    std::vector<Font> m_fonts;   // by text-field part
    Pen m_gridPen;
    bool m_horizontalGrid = false;
    bool m_verticalGrid = false;
    int m_colouring = GridStyleLayout::kRows;
    int m_rowHeight = 18;
    TableCtrl m_table;
    GridLiveFeed m_feed;
    std::vector<Asset> m_watched;
    std::vector<int> m_hiddenWidths;   // by column id; 0 while shown
    std::vector<int> m_loadedWidths;   // by column id from the window file; 0: the default
    bool m_locked = false;
    bool m_scrollHidden = false;
    bool m_editStyleMode = false;
    int m_styleId = kDefaultStyleId;
    std::optional<int> m_previewStyleId;
};
