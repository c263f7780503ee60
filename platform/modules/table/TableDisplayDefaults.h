#pragma once
#include "platform/core/TextFieldLook.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"

// What a quote table paints with, as its style gives it: the text fields of
// odd and even elements (rows, or columns when the colouring alternates
// columns), the grid, how a change is highlighted, and the cursor. The
// defaults are the look a table had before styles.
struct TableDisplayDefaults {
    // One text field: the font and the text and background colours, plain,
    // after a rise and after a fall.
    using Field = TextFieldLook;
    // How a change shows: the whole row, the cell, or not at all.
    enum Highlight { HighlightRows = 0, HighlightCells = 1, HighlightNone = 2 };
    // A cursor colour that draws no cursor.
    static constexpr int kTransparent = -2;

    Field odd;
    Field even = EvenField();
    Pen grid{Pen::Solid, 1, RGB(222, 226, 232)};
    bool horizontalGrid = true;
    bool verticalGrid = false;
    int highlight = HighlightCells;
    bool gradient = false;
    bool animate = false;
    bool boldChanges = false;
    COLORREF rowHighlight = RGB(255, 240, 190);
    int cursor = static_cast<int>(RGB(0, 90, 200));
    bool alternateColumns = false;
    // How long a change stays highlighted.
    int flashMs = 800;

    // The field of a cell: odd or even by its row, or by its column.
    const Field& FieldAt(int row, int column) const
    {
        return (alternateColumns ? column : row) % 2 == 0 ? odd : even;
    }

    static const TableDisplayDefaults& Get();

private:
    static Field EvenField()
    {
        Field field;
        field.back = RGB(243, 246, 250);
        return field;
    }
};
