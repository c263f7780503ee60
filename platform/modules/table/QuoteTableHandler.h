#pragma once
#include "platform/controls/TextTableHandler.h"
#include "platform/modules/table/TableSettings.h"
#include "platform/ui/Font.h"

class TableWnd;

// Paints a quote table's rows: an instrument's row has one line per offer
// line, each cell in the colours its parts were given (the style's where
// none were), rising and falling values in their colours, and a cell that
// changed a moment ago on its rise or fall background. Keys, clicks and
// drags go to the window.
class QuoteTableHandler : public TextTableHandler {
public:
    explicit QuoteTableHandler(TableWnd& window);

    // The instrument id of a table line; 0 for none.
    unsigned InstrumentAt(int line);
    // The settings' column of a table column id.
    int FieldOfColumn(int columnId) const;
    int LineHeight() const { return m_lineHeight; }
    void SetLineHeight(int height) { m_lineHeight = height; }

    std::wstring GetCellText(int row, int columnId) override;
    int DrawRow(Graphics& dc, int row, const CRect& rect) override;
    void OnPaintStart() override;
    int GetRowHeight(int row) override;
    int OnKeyWithModifiers(int key, unsigned modifiers) override;
    void OnClick(int row, CPoint point) override;
    bool IsLess(int rowA, int rowB, int column) override;
    void OnSortChanged(int column) override;
    bool CanDrag(int row) override { return row >= 0; }
    void BeginDrag() override;
    void OnSelectionChanged(int row) override;
    void SetCurrentRow(int row, bool ensureVisible) override;
    void OnColumnResizeEnd() override;

    // "Pokaż ikony linii ofert": the boxes at the right end of the first
    // line of an instrument's name cell that take one offer line away
    // (`more` false) or add one; `nameLine` is that line.
    CRect OfferLineIcon(const CRect& nameLine, bool more) const;

private:
    // The first line of the row's name cell in content coordinates (a
    // merged name cell spans two columns); empty when no column shows it.
    CRect NameLineOf(int row);
    // A cell of a row: columns [first, last] (a merged cell covers the next
    // column too and shows its own value), from `left` on, `width` wide.
    struct RowCell {
        int id; // of the first column
        int first;
        int last;
        int field;
        int left;
        int width;
    };
    // `visit(RowCell)` for each cell of a row of `instrument` from the
    // left, until it answers false.
    template <class Visit>
    void ForEachCell(const ITableView& view, const TableSettings::Instrument* instrument, Visit&& visit) const;
    void DrawOfferLineIcons(Graphics& dc, const CRect& nameLine, COLORREF colour) const;
    // A number's (or name's) width in the fonts of both kinds of rows,
    // `steps` larger, and bold too where changes are drawn bold: it fits its
    // column whichever row it moves to and however it changes. Leaves the
    // graphics' font set.
    int TextWidth(Graphics& dc, const std::wstring& value, int steps) const;

    // What the rows were last painted with: when it changes, the columns
    // measure their numbers again.
    struct Fonts {
        Font odd;
        Font even;
        bool boldChanges = false;
        std::size_t stepsKey = 0;
        // The table's font cap (ITableView::GetFontCap).
        int cap = 0;
        bool operator==(const Fonts&) const = default;
    };
    Fonts m_fonts;

    TableWnd& m_window;
    int m_lineHeight = 18;
};
