#pragma once
#include "platform/controls/ITableView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ITableContextMenu;

// Sent when the user drags a column to another place: wParam the old
// display position, lParam the new one. The table sends it to itself first
// and, unless a subclass takes it, passes it on to its parent.
constexpr unsigned TCM_COLUMNMOVED = 0x8045;

// The owner-data table: it keeps columns, lines (item data) and the
// selection, and asks its ITableHandler for row heights and to paint each
// visible row. It paints its own header and scroll bars and handles the
// mouse and keys. Scroll positions are in pixels. Points given to the
// handler (OnClick, HitTest, OnRightClick) are in row-content coordinates:
// x from the left edge of the first column, y from the top of the first row.
class TableCtrl : public Wnd, public ITableView {
public:
    static constexpr int kScrollBarSize = 14;
    // The header's least height; a larger font of its captions makes it taller.
    static constexpr int kHeaderHeight = 22;
    static constexpr int kMinColumnWidth = 16;
    // How near a header border a press starts a resize.
    static constexpr int kResizeGrip = 3;
    // How far the mouse moves before a press becomes a column move or a drag.
    static constexpr int kDragDistance = 5;

    struct Look {
        COLORREF window = RGB(255, 255, 255);
        COLORREF headerFace = RGB(236, 236, 236);
        COLORREF headerText = RGB(0, 0, 0);
        COLORREF headerLine = RGB(190, 190, 190);
        COLORREF selection = RGB(0, 120, 215);
        int selectionAlpha = 70;
        COLORREF track = RGB(240, 240, 240);
        COLORREF thumb = RGB(192, 192, 192);
        Font font;
    };

    TableCtrl() = default;
    ~TableCtrl() override;

    // A visible child table filling nothing yet; `tabStop` lets dialogs give
    // it the focus with Tab.
    bool Create(unsigned id, Wnd* parent, bool tabStop);
    // Also gives the handler this view (SetTable). The handler outlives the
    // table or is replaced before it goes.
    void SetTableHandler(ITableHandler* handler);
    void SetContextMenuHandler(std::shared_ptr<ITableContextMenu> menu);
    void SetLook(const Look& look);
    const Look& GetLook() const { return m_look; }
    // Row heights are asked again and the table repainted.
    void Redraw();
    // The owner's handler fills the whole rectangle of every row it draws
    // (within the clip), so the table covers its client with opaque colour
    // and nothing is painted under it. Set before Create.
    void SetRowsFilledByHandler(bool filled) { m_rowsFilledByHandler = filled; }
    bool PaintsEveryPixel() const override { return m_rowsFilledByHandler; }

    void HideHeader(bool hide = true);
    int GetHeaderHeight() const;
    void EnableColumnWidthResizing(bool enable);
    void EnableSortingOnColumnHeaderClick(bool enable);
    void EnableMouseMovingColumns(bool enable);
    // While the view is at the bottom it stays there as rows come and go.
    void KeepVScrollToBottomSide(bool keep = true);
    void SetVScrollAlwaysVisible(bool always);
    // Without its horizontal bar a table still scrolls sideways when told
    // (SetHScrollPos), e.g. in step with a table above it.
    void ShowHScrollbar(bool show);
    // Scrolls to the last row.
    void SetVScrollMaxPos();

    // Column widths by display position, without telling the handler.
    void UpdateColumnWidths(int index, int width);
    void UpdateColumns(const std::vector<int>& widths);
    // Each column's minimum becomes the width the handler says it needs (at
    // least kMinColumnWidth); locked columns keep their widths.
    void UpdateMinWidth();
    // The display order becomes the columns' creation order.
    void UpdateOrderArray();
    // Column ids in display order; SetOrderArray ignores a list that is not
    // an order of all the ids.
    std::vector<int> GetOrderArray() const;
    bool SetOrderArray(const std::vector<int>& order);
    void MoveColumn(int from, int to);
    // Hides or shows a column; a hidden column keeps its width for showing.
    void ShowColumn(int index, bool show);
    bool IsColumnShown(int index) const;
    int GetColumnMinWidth(int index) const;
    void SetColumnMinWidth(int index, int width);
    int GetMinWidthVisibleColumns() const;
    // The width the owner or the user gave a column, which a window file
    // keeps: GetColumnWidth is the width drawn, wider while the handler's
    // fonts need it (ITableHandler::GetColumnsNeedStamp).
    int GetColumnUserWidth(int index) const;
    // The user dragged the column narrower than its content: a window file
    // keeps that too (TableColumnDescription::narrowedByUser).
    bool IsColumnNarrowedByUser(int index) const;
    int GetTotalColumnsWidth() const;
    // Where the column at the display position starts in the rows' content:
    // the widths of the columns before it (the total width past the last).
    int GetColumnLeft(int column) const;
    bool AreColumnsLocked() const { return m_locked; }
    // Row heights asked again from the handler.
    void UpdateAllHeights();
    // Replaces every line at once (one height pass instead of one per line);
    // the selection is emptied.
    void SetItems(std::vector<TableItemData> items);
    // A handler that counts its own rows (ITableHandler::GetRowCount) has
    // `count` more before `position`: the selection moves with its rows, and
    // lines past the new count (rows dropped at the end) leave it.
    void RowsInserted(int position, int count);

    // -1 when not sorted.
    int GetSortColumnId() const { return m_sortColumnId; }
    bool IsSortAscending() const { return m_sortAscending; }
    void SortBy(int columnId, bool ascending);
    // Moves the header's sort arrow to the column (-1: none) without
    // reordering the lines, for an owner whose columns moved.
    void SetSortMark(int columnId, bool ascending);

    std::vector<int> GetSelectedItems() const;
    bool IsItemSelected(int line) const { return m_selection.contains(line); }
    void ClearSelection();
    int GetRowCount() const;
    int GetTopLine() const;
    int GetVScrollPos() const { return m_vPos; }
    int GetHScrollPos() const { return m_hPos; }
    int GetVScrollMax() const;
    int GetHScrollMax() const;
    void SetVScrollPos(int position);
    void SetHScrollPos(int position);
    bool IsVScrollVisible() const;
    bool IsHScrollVisible() const;
    void EnsureVisible(int line);
    // Scrolls the least that shows the column at the display position whole
    // (its left edge when it is wider than the list).
    void EnsureColumnVisible(int column);
    // The line under a client point, -1 when none.
    int LineFromPoint(CPoint point) const;
    // The display position whose header span holds client x, -1 when none.
    int ColumnFromX(int x) const;
    // Where the rows are drawn, in client coordinates.
    CRect GetListRect() const;
    // Printing: the first line of each page of `pageHeight` pixels (the
    // header included; a line taller than a page gets one of its own), and
    // one page drawn from (0, 0): the header, then the lines [first, end),
    // unscrolled and unselected.
    std::vector<int> GetPageStarts(int pageHeight) const;
    void PaintPage(Graphics& graphics, int width, int first, int end);

    // ITableView
    int AddColumn(const std::wstring& title, int addType) override;
    void RebuildHeader(const std::vector<TableColumnDescription>& columns) override;
    void LockColumns(bool lock) override;
    int GetColumnCount() const override;
    int GetColumnId(int index) const override;
    int GetColumnWidth(int index) const override;
    void SetColumnWidth(int index, int width, bool redraw) override;
    void AddItem(TableItemData data) override;
    void InsertItem(TableItemData data, int position) override;
    void DeleteItem(TableItemData data) override;
    void DeleteItems(const std::set<TableItemData>& items) override;
    void DeleteAllItems() override;
    TableItemData GetItemData(int line) const override;
    int GetItemCount() const override;
    int GetSelectedItem() const override;
    void SelectItem(int line, bool ensureVisible) override;
    ITableHandler* GetHandler() const override { return m_handler; }
    int GetItemHeight(int line) const override;
    void SetItemHeight(int line, int height) override;
    int GetAllItemsHeight() const override;
    int GetListCtrlHeight() const override;
    int GetFontCap() const override;
    // A table sized to its content takes its fonts' cap from the window
    // that sizes it (DrawnFontCap; 0 for none) from then on, never from
    // its own height, which follows its fonts.
    void SetFontCap(int cap);
    void UpdateVScroll() override;
    void ShowScrollbar(bool show) override;
    void InvalidateView(bool eraseBackground) override;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnDestroy() override;
    unsigned OnGetDlgCode() override;
    void OnSize(unsigned type, int cx, int cy) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnRButtonUp(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    void OnMouseLeave() override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnSetFocus(Wnd* other) override;
    void OnKillFocus(Wnd* other) override;
    void OnCaptureChanged(Wnd* newCapture) override;

private:
    struct Column {
        std::wstring title;
        int width = 0; // drawn
        int minWidth = kMinColumnWidth;
        bool visible = true;
        bool fitsContent = false;
        bool userSized = false;
        int userWidth = 0;
        // What the content needed when the columns last grew, and whether
        // the user dragged the column narrower than that: it then keeps the
        // user's width until the user widens it.
        int need = 0;
        bool narrowedByUser = false;
    };
    // What a left press started.
    enum class Press { None, Resize, Header, Rows, VThumb, HThumb };

    // The header's height while shown: its captions' font may need more.
    int ShownHeaderHeight() const;
    // The captions' font as the table's height lets it be drawn.
    Font HeaderFont() const;
    const Column* ColumnAt(int index) const;
    Column* ColumnAt(int index);
    void EnsureHeights() const;
    // Where a line starts (the row count: where the rows end), and the last
    // line up to `limit` that starts at or above y (-1 above the rows).
    int LineTop(int line) const;
    int LastLineStartingBy(int y, int limit) const;
    void ItemsChanged();
    void ClampScroll();
    CRect VBarRect() const;
    CRect HBarRect() const;
    // Thumb of a bar along its length: start and length in pixels.
    void Thumb(bool vertical, int& start, int& length) const;
    int ResizeBorderAt(CPoint point) const;
    CPoint ToContent(CPoint point) const;
    void SelectByUser(int line, bool shift, bool control);
    void TellSelection(int line);
    int NavigationTarget(unsigned key, int from) const;
    void OnHeaderClicked(int index);
    void PressScrollBar(bool vertical, CPoint point);
    void PaintHeader(Graphics& graphics, int width, int hPos) const;
    void PaintRows(Graphics& graphics, const CRect& list);
    // Widens the fitting columns the user has not sized to their content.
    void FitColumnsToContent();
    // A width the user gave a column by its border.
    void SetColumnWidthByUser(int index, int width);
    // Widens the columns whose numbers or captions no longer fit their
    // fonts, and narrows those that fit again back to their given widths,
    // when the handler's stamp or the given widths changed; true when a
    // drawn width changed.
    bool GrowColumnsToContent(Graphics& graphics);
    // The width a caption needs in the header's font; 0 when it did not fit
    // the given width in the header's first font either (the owner's
    // choice, not the font's doing).
    int CaptionNeed(Graphics& graphics, const Column& column) const;
    void PaintContent(Graphics& graphics);
    void PaintScrollBars(Graphics& graphics) const;

    ITableHandler* m_handler = nullptr;
    std::shared_ptr<ITableContextMenu> m_menu;
    Look m_look;
    std::vector<Column> m_columns; // creation order; the index is the id
    std::vector<int> m_order;      // display position -> id
    std::vector<TableItemData> m_items;
    mutable std::vector<int> m_tops; // line -> top; one more for the end; empty for alike rows
    mutable int m_uniformHeight = 0;  // the handler's height of every row; 0: m_tops
    mutable int m_measuredRows = 0;
    mutable bool m_heightsStale = true;
    bool m_fitPending = false;
    unsigned m_grownStamp = 0;
    int m_fontCap = 0;
    std::optional<int> m_givenFontCap;
    bool m_growPending = true;
    std::map<int, int> m_heightOverrides; // line -> height

    std::set<int> m_selection;
    int m_anchor = -1;
    int m_focusLine = -1;
    int m_vPos = 0;
    int m_hPos = 0;
    bool m_atBottom = true;

    bool m_rowsFilledByHandler = false;
    bool m_headerHidden = false;
    bool m_resizing = true;
    bool m_sorting = false;
    bool m_moving = false;
    bool m_locked = false;
    bool m_keepBottom = false;
    bool m_vAlways = false;
    bool m_vShown = true;
    bool m_hShown = true;
    int m_sortColumnId = -1;
    bool m_sortAscending = true;

    Press m_press = Press::None;
    int m_pressIndex = -1;
    CPoint m_pressPoint;
    int m_pressValue = 0; // width or scroll position when pressed
    bool m_pressMoved = false;
};
