/*
 * Holds the fixed and theme colour tables and hands their cells to a callback, one call per cell.
 * Theme shades are not stored but worked out from each column's base colour through HSL, and the
 * cell's text is put together from the same percentage. The two row predicates tell a gallery
 * where to leave space between rows.
 */
#include "ribbon/ColorPalette.h"

#include "platform/kit/DrawHelpers.h"

#include <array>
#include <cstdlib>

namespace {

struct NamedColor {
    const wchar_t* name;
    COLORREF color;
};

constexpr std::array<NamedColor, 10> kFixedColors{{
    {L"Dark Red", RGB(0xC0, 0x00, 0x00)},
    {L"Red", RGB(0xFF, 0x00, 0x00)},
    {L"Orange", RGB(0xFF, 0xC0, 0x00)},
    {L"Yellow", RGB(0xFF, 0xFF, 0x00)},
    {L"Light Green", RGB(0x92, 0xD0, 0x50)},
    {L"Green", RGB(0x00, 0xB0, 0x50)},
    {L"Light Blue", RGB(0x00, 0xB0, 0xF0)},
    {L"Blue", RGB(0x00, 0x70, 0xC0)},
    {L"Dark Blue", RGB(0x00, 0x20, 0x60)},
    {L"Purple", RGB(0x70, 0x30, 0xA0)},
}};

// Row 0 of a column is the base colour itself, so row n takes shades[n - 1].
struct ThemeColumn {
    const wchar_t* slot;
    NamedColor base;
    // Shade percentages of rows 1 to 5.
    std::array<int, kThemeColorRows - 1> shades;
};

// Positive percentages lighten and negative ones darken; the columns that share this list run from
// lightest to darkest.
constexpr std::array<int, 5> kAccentShades{80, 60, 40, -25, -50};

constexpr std::array<ThemeColumn, kThemeColorColumns> kThemeColumns{{
    {L"Background 1", {L"White", RGB(0xFF, 0xFF, 0xFF)}, {-5, -15, -25, -35, -50}},
    {L"Text 1", {L"Black", RGB(0x00, 0x00, 0x00)}, {50, 35, 25, 15, 5}},
    {L"Background 2", {L"Tan", RGB(0xEE, 0xEC, 0xE1)}, {-10, -25, -50, -75, -90}},
    {L"Text 2", {L"Dark Blue", RGB(0x1F, 0x49, 0x7D)}, kAccentShades},
    {L"Accent 1", {L"Blue", RGB(0x4F, 0x81, 0xBD)}, kAccentShades},
    {L"Accent 2", {L"Red", RGB(0xC0, 0x50, 0x4D)}, kAccentShades},
    {L"Accent 3", {L"Olive Green", RGB(0x9B, 0xBB, 0x59)}, kAccentShades},
    {L"Accent 4", {L"Purple", RGB(0x80, 0x64, 0xA2)}, kAccentShades},
    {L"Accent 5", {L"Aqua", RGB(0x4B, 0xAC, 0xC6)}, kAccentShades},
    {L"Accent 6", {L"Orange", RGB(0xF7, 0x96, 0x46)}, kAccentShades},
}};

// Text 2 at 80 gives "Dark Blue, Text 2, Lighter 80%"; at 0 the last part is left out.
std::wstring ThemeCellText(const ThemeColumn& column, int percent)
{
    std::wstring text = std::wstring(column.base.name) + L", " + column.slot;
    if (percent != 0)
        text += std::wstring(L", ") + (percent > 0 ? L"Lighter " : L"Darker ") + std::to_wstring(std::abs(percent)) +
                L"%";
    return text;
}

} // namespace

void EnumFixedColors(const ColorCellCallback& callback)
{
    // The text is a temporary made for the call, so a callback that keeps it must copy it.
    for (std::size_t i = 0; i < kFixedColors.size(); ++i)
        callback(kFixedColors[i].color, kFixedColors[i].name, 0, static_cast<int>(i));
}

void EnumThemeColors(const ColorCellCallback& callback)
{
    // Rows are the outer loop, so a gallery that adds items in call order gets ten neighbouring
    // cells per row.
    for (int row = 0; row < kThemeColorRows; ++row)
        for (int col = 0; col < kThemeColorColumns; ++col) {
            const ThemeColumn& column = kThemeColumns[static_cast<std::size_t>(col)];
            const int percent = row == 0 ? 0 : column.shades[static_cast<std::size_t>(row - 1)];
            callback(ShadeColor(column.base.color, percent), ThemeCellText(column, percent), row, col);
        }
}

COLORREF ShadeColor(COLORREF base, int percent)
{
    // The base colour comes back exactly, with no rounding on the way through HSL.
    if (percent == 0)
        return base;
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
    DrawHelpers::RGBtoHSL(base, hue, saturation, lightness);
    // Lightness runs from 0 to 1. From 0.4, -25 gives 0.4 * 0.75 = 0.3, and 80 gives 0.4 + 0.6 *
    // 0.8 = 0.88. Scaling the distance left to black or white keeps the result in range for
    // percentages from -100 to 100.
    if (percent < 0)
        lightness *= 1 + percent / 100.0;
    else
        lightness += (1 - lightness) * percent / 100.0;
    return DrawHelpers::HSLtoRGB(hue, saturation, lightness);
}

bool ThemeRowHasTopGap(int row)
{
    return row == 0 || row == 1;
}

bool ThemeRowHasBottomGap(int row)
{
    // Row 0 has a gap on both sides, which sets the base colours apart from their shades; the last
    // row closes the block.
    return row == 0 || row == kThemeColorRows - 1;
}
