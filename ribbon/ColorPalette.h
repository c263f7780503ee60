#pragma once
#include "platform/ui/Color.h"

#include <functional>
#include <string>

// The palette of the colour galleries and the colour picker: ten theme
// colours in six shades each and ten fixed colours, laid out like an office
// suite's colour menu.

// Values that stand for entries rather than colours, as gallery item ids
// and picker values.
constexpr COLORREF kColorInert = static_cast<COLORREF>(-1);   // a caption: no preview, no pick
constexpr COLORREF kColorDefault = static_cast<COLORREF>(-2); // the caller's default colour
constexpr COLORREF kColorMore = static_cast<COLORREF>(-3);    // "Więcej kolorów": the colour dialog

constexpr int kThemeColorRows = 6;
constexpr int kThemeColorColumns = 10;

using ColorCellCallback = std::function<void(COLORREF color, const std::wstring& text, int row, int column)>;

// The ten fixed colours as one row (row 0, column = index), text = name.
void EnumFixedColors(const ColorCellCallback& callback);
// The 60 theme cells row by row, text = "name, slot[, Lighter|Darker n%]".
void EnumThemeColors(const ColorCellCallback& callback);

// The base colour with its lightness moved by `percent`: towards black
// below 0, towards white above 0.
COLORREF ShadeColor(COLORREF base, int percent);

// Rows 0 and 1 of the theme cells are set apart from the row above, rows 0
// and 5 from the row below; rows 1 to 5 read as one block per column.
bool ThemeRowHasTopGap(int row);
bool ThemeRowHasBottomGap(int row);
