#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <map>
#include <utility>

// The default look of one grid window kind: its font and the default value of
// each display parameter (part, parameter). The display styles of the grid
// windows take their defaults from here.
struct GridLook {
    // Display parameters shared by the grid windows.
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

    Font font{L"Tahoma", -12};
    std::map<std::pair<int, int>, int> values;

    // The value of (part, param); 0 when the look has none.
    int Value(int part, int param) const;
    // Sets the font size and the odd and even rows' colours.
    static GridLook Rows(COLORREF oddText, COLORREF oddBack, COLORREF evenText, COLORREF evenBack, COLORREF rise,
                         COLORREF fall, COLORREF riseBack, COLORREF fallBack);
};
