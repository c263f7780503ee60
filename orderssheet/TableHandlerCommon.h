#pragma once
#include "orderssheet/OSAlertReporter.h"
#include "orderssheet/OrdersSheetCellStyleResolver.h"
#include "platform/controls/ITableHandler.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class IOrdersSheetTableContainer;
class OrdersSheetColumnProperties;
class OrdersSheetSettings;
class OrdersSheetTableSettings;
class StyleBase;
class StyleOrdersSheet;
class TableDataSetOrdersSheet;

// The cells of a sheet's sell or buy table: texts and number formats,
// colours by change state, the short flash of changed values, the strip
// that marks orders inside the real band, the cell cursor with its keys and
// clicks, row heights, the spacer row that keeps the sell orders at the
// bottom, column resizing and the drag of a cell as an alert argument.
// Rows: the sell table's row 0 is the spacer, its row r shows data row
// r - 1; other tables show data row r in row r. UI thread only.
class TableHandlerCommon : public ITableHandler {
public:
    using Clock = std::function<std::uint32_t()>;

    static constexpr int kNoResize = -1;
    static constexpr int kWindowResize = -2;
    static constexpr int kMinRowHeight = 18;
    static constexpr int kStripWidth = 8;
    static constexpr COLORREF kNoStyleFill = 0xC8C8C8;
    static constexpr COLORREF kNoStyleNeutral = 0x646464;
    static constexpr COLORREF kNoStyleBand = 255;
    static constexpr COLORREF kNoStyleCursor = 0xFF;
    static constexpr int kSpacerThemeColour = 53;

    explicit TableHandlerCommon(IOrdersSheetTableContainer& container);
    ~TableHandlerCommon() override;

    // Whether a change mark made at `lastUpdate` is over at `now`: strictly
    // more than `highlightMs` passed. Ticks wrap, so they are compared by
    // their difference; a mark from after `now` is not over.
    static bool IsFlashOver(std::uint32_t lastUpdate, std::uint32_t highlightMs, std::uint32_t now);

    virtual void SetDataSet(TableDataSetOrdersSheet* dataSet);
    // The data row the table row's data row is asked as (-1: the
    // current-value row).
    virtual int MapRow(int row) const { return row; }

    TableDataSetOrdersSheet* GetDataSet() const { return m_dataSet; }
    // -1 as the row clears the focus.
    void SetFocusedCell(int row, int column);
    int GetFocusedRow() const { return m_focusedRow; }
    int GetFocusedColumn() const { return m_focusedColumn; }
    const std::wstring& GetFocusedRowKey() const { return m_focusedKey; }
    // After the rows were rebuilt: the focus follows its row's key.
    void RestoreFocusedRow();
    std::shared_ptr<OSAlertReporter> GetAlertReporter() const { return m_reporter; }
    void FillSpacerRow();
    int GetResizeMarker() const { return m_resizeMarker; }
    void SetResizeMarker(int marker) { m_resizeMarker = marker; }
    // Whether the sheet window is active.
    void SetWindowActive(bool active);
    // The tick source of the flash (the data set's clock unless set).
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // The sell table: a kind-0 data set whose rows are real rows.
    bool HasSpacerRow() const;
    // The next row height is measured in a new style pass (styles may have
    // changed since the last one); the rows after it share that pass.
    void RestartMeasuring() { m_pass = Pass::None; }

    // The text of a cell (data row, display position); `measure` fits the
    // numbers of the volume columns to `width`.
    std::wstring GetCellText(const OrdersSheetColumnProperties& column, int dataRow, int position, Graphics& dc,
                             int width);
    COLORREF GetStripColour(int dataRow);
    bool IsRowHighlighted(int dataRow);

    // ITableHandler
    void OnLayout() override;
    void OnPaintEnd(Graphics& dc, const CRect& rect) override;
    int DrawRow(Graphics& dc, int row, const CRect& rect) override;
    void SetTable(ITableView* view) override;
    int OnKey(int key) override;
    void OnClick(int row, CPoint point) override;
    int GetCurrentRow() override { return m_focusedRow; }
    void OnColumnResizeEnd() override;
    void OnColumnResize(int column, int width) override;
    void OnPaintStart() override;
    void SetFocused(bool focused) override;
    bool IsFocused() override { return m_focused; }
    int GetRowHeight(int row) override;
    // The height a line of the style's text takes, its font no higher
    // than `cap` pixels (DrawnFontCap::Capped).
    static int TextLineHeight(const StyleBase& style, int cap);
    void SetCurrentRow(int, bool) override {}
    bool NeedsRedraw() override { return m_needsRedraw; }
    void SetNeedsRedraw() override { m_needsRedraw = true; }
    // The widest number a column of any of the sheet's tables showed since
    // the styles last changed, with the text's margins.
    int GetColumnWidthNeeded(int position) override;
    unsigned GetColumnsNeedStamp() override;
    void OnItemsChanged() override {}
    // The ladder's tables scroll sideways together.
    void OnScroll() override;
    bool CanDrag(int row) override;
    void BeginDrag() override;

protected:
    struct CellPlace {
        const OrdersSheetColumnProperties* column = nullptr;
        int position = 0;
        CRect rect;
    };

    // Runs `paint` for each shown cell of a row laid out in `rect`; the
    // last cell ends `lastInset` short of the right edge. Answers that end,
    // -1 when no cell is shown.
    int ForEachCell(int dataRow, const CRect& rect, int lastInset, const std::function<void(const CellPlace&)>& paint);
    // Whether the column at the display position shows in the rows.
    bool IsShown(int position) const;
    // The last display position shown, -1 when none is.
    int LastShownPosition() const;
    // Resets the row's change marks once their time is over, else asks
    // for another pass.
    void FlashBookkeeping(int dataRow);
    void DrawCell(Graphics& dc, int dataRow, const CellPlace& cell, const StyleBase* style, bool highlight);
    // A number longer than its column measured in the font, or one its cell
    // did not hold whole (`whole`), is measured: a larger font or a longer
    // value widens the column instead of showing "###".
    void MeasureNumber(Graphics& dc, const CellPlace& cell, const std::wstring& text, bool whole);
    // The room around a cell's text.
    int TextMargins();
    // A row with nothing to show (no data, no shown column): the sheet's
    // panel colour, as around the tables; the table paints no background.
    void FillBlankRow(Graphics& dc, const CRect& rect) const;
    bool IsCurrentValueTable() const { return MapRow(0) == -1; }
    int Mode() const;
    OrdersSheetSettings& Settings() const;
    OrdersSheetTableSettings& TableSettings() const;
    int Side() const;
    COLORREF ThemeColour(int index) const;
    ITableView* View() const { return m_view; }
    IOrdersSheetTableContainer& Container() const { return m_container; }
    int TableRowCount() const;
    int DataRowCount() const;

private:
    void DrawCellBackground(Graphics& dc, int dataRow, const CellPlace& cell, const StyleBase* style, bool highlight,
                            int state, bool numeric);
    void DrawCellText(Graphics& dc, int dataRow, const CellPlace& cell, const StyleBase* style, int state,
                      bool numeric);
    void SelectFont(Graphics& dc, const StyleBase* style);
    int ResolveRowHeight(int dataRow);
    const StyleOrdersSheet* SheetStyle();

    OrdersSheetCellStyleResolver m_resolver;
    std::shared_ptr<OSAlertReporter> m_reporter;
    IOrdersSheetTableContainer& m_container;
    TableDataSetOrdersSheet* m_dataSet = nullptr;
    ITableView* m_view = nullptr;
    std::uint32_t m_paintTick = 0;
    int m_focusedColumn = -1;
    int m_focusedRow = -1;
    CRect m_cursorRect;
    std::wstring m_focusedKey;
    int m_resizeMarker = kNoResize;
    bool m_needsRedraw = false;
    bool m_focused = false;
    Clock m_clock;
    // What the resolver's current pass does. Measuring fills its cache with
    // fonts only, so painting and measuring never share a pass; rows of one
    // paint (or one measuring run) share theirs.
    enum class Pass { None, Measure, Paint };
    Pass m_pass = Pass::None;

    // Taken once per paint pass.
    std::shared_ptr<StyleBase> m_gridStyle;
    std::shared_ptr<StyleBase> m_sheetStyle;
    std::uint32_t m_highlightMs = 0;
    double m_bandLimit = 0.0;
    bool m_passFontSet = false;
    Font m_passFont;
    // The panes' font cap the rows were last measured and drawn with
    // (IOrdersSheetTableContainer::GetFontCap).
    int m_fontCap = 0;
};
