#pragma once
#include "platform/core/TextFieldLook.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"

#include <map>
#include <utility>

struct GridStyleLayout;

// What a grid window paints with, as display parameters (part, parameter):
// each text-field part's font and colours, and the window's own values in
// its style part (GridStyleLayout). Its styles give it (GridStyle::Look);
// each kind's default look is what a new style starts from.
struct GridLook {
    // Parameters of a text-field part.
    static constexpr int kFontColour = 2;
    static constexpr int kBackground = 3;
    static constexpr int kRiseFontColour = 4;
    static constexpr int kRiseBackground = 5;
    static constexpr int kFallFontColour = 6;
    static constexpr int kFallBackground = 7;
    static constexpr int kFontSize = 12;
    // Row parts.
    static constexpr int kOddRows = 0;
    static constexpr int kEvenRows = 1;
    static constexpr Pen kDefaultGridPen{Pen::Solid, 1, RGB(222, 226, 232)};

    std::map<int, Font> fonts;   // by text-field part
    std::map<std::pair<int, int>, int> values;

    // The value of (part, param); 0 when the look has none.
    int Value(int part, int param) const;
    // The part's font; the default text field's when it has none.
    Font FontOf(int part) const;
    // The part as a text field, and the part set from one.
    TextFieldLook Field(int part) const;
    void SetField(int part, const TextFieldLook& field);
    // The style part's grid lines, colouring mode and grid pen.
    void SetGrid(const GridStyleLayout& layout, bool horizontal, bool vertical, int colouring, const Pen& pen);
    // Odd and even rows' text fields in Tahoma.
    static GridLook Rows(COLORREF oddText, COLORREF oddBack, COLORREF evenText, COLORREF evenBack, COLORREF rise,
                         COLORREF fall, COLORREF riseBack, COLORREF fallBack);
};
