#pragma once
#include "platform/controls/ITableHandler.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Graphics;
class IAlertsGridOwner;

// What both alert grids share: the current row and cell, the focus, the
// redraw flag, the row look, the arrow keys and the column hit test. The
// current row never points past the table's last line. UI thread only.
class AlertsInfoGridHandlerBase : public ITableHandler {
public:
    static constexpr int kRowPadding = 2;
    static constexpr int kCellPadding = 4;
    // A cloud row's first cell keeps this much at its right end for the
    // cloud mark (drawn 26 pixels before the cell's end), the padding between
    // them included, so that the name never runs into the mark.
    static constexpr int kCloudMarkRoom = 22 + kCellPadding;

    explicit AlertsInfoGridHandlerBase(IAlertsGridOwner& owner) : m_owner(owner) {}

    void SetTable(ITableView* view) override { m_view = view; }
    ITableView* GetView() const { return m_view; }
    int OnKey(int key) override;
    void OnClick(int row, CPoint point) override;
    int GetCurrentRow() override;
    void OnPaintStart() override {}
    void SetFocused(bool focused) override;
    bool IsFocused() override { return m_focused; }
    int GetRowHeight(int row) override;
    // Whether the heights of the odd and even lines differ from those seen
    // at the last call (the default table style changed).
    bool RowHeightsChanged();
    void SetCurrentRow(int row, bool ensureVisible) override;
    void SetCurrentCell(int column, int row) override;
    TableCell GetCurrentCell() override;
    bool NeedsRedraw() override { return m_needsRedraw; }
    void SetNeedsRedraw() override { m_needsRedraw = true; }
    void ClearNeedsRedraw() { m_needsRedraw = false; }
    void OnItemsChanged() override;
    TableCell HitTest(int x, int y) override;
    // The widest text of the column over all lines, with padding.
    int GetColumnWidthNeeded(int columnId) override;

protected:
    // A line's text colour, background and font (none: the owner's), from
    // the quote tables' default style: its odd-element text field for lines
    // 0, 2, 4 ..., its even-element one for the others.
    struct RowLook {
        COLORREF text;
        COLORREF background;
        std::optional<Font> font;
    };
    RowLook LookOf(int line) const;
    // Theme colours the grids use: the grid without a table style, the
    // text of an inactive alert, the focus frame.
    static constexpr int kThemeGrid = 40;
    static constexpr int kThemeInactiveText = 52;
    static constexpr int kThemeFocusFrame = 32;
    static COLORREF ThemeColour(int index);
    // The row's background and a transparent text mode; its look.
    RowLook BeginRow(Graphics& dc, int line, const CRect& rect) const;
    // The cell rectangles of a row, in display order; empty widths skipped,
    // the last visible column reaching the row's right edge.
    struct Cell {
        int column;
        CRect rect;
    };
    std::vector<Cell> CellsOf(const CRect& rowRect) const;
    void DrawGridLines(Graphics& dc, const CRect& rowRect, const std::vector<Cell>& cells) const;
    void DrawFocusFrame(Graphics& dc, int line, const CRect& rowRect) const;
    static void DrawCellText(Graphics& dc, const std::wstring& text, CRect rect, unsigned alignment);
    // The text a line shows in the column for measuring; false when the
    // line's row is gone.
    virtual bool MeasuredText(int line, int columnId, std::wstring& text) const = 0;
    // Whether a line may be drawn in the highlight font, so that the widths
    // measure it in that font too.
    virtual bool MayHighlight() const { return false; }
    // Room a line's cell in the column takes beside its text.
    virtual int ExtraCellWidth(int /*line*/, int /*columnId*/) const { return 0; }

    IAlertsGridOwner& m_owner;
    ITableView* m_view = nullptr;
    bool m_needsRedraw = false;
    int m_currentRow = -1;
    int m_currentColumn = -1;
    bool m_focused = false;
    std::pair<int, int> m_seenRowHeights{0, 0};
};
