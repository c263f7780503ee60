/*
 * Checks the palette of theme and fixed colours, the drawing of one gallery cell, and the
 * galleries that the ribbon factory builds from them. The expected shades are computed here by a
 * separate formula, so a mistake in the palette code is not repeated in the test. The gallery
 * tests then take the cells from the palette functions and compare only order, ids, texts and
 * sizes.
 */
#include "platform/ui/tests/MockGraphics.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/RibbonBar.h"
#include "ribbon/ColorPalette.h"
#include "ribbon/GalleryItemFontColor.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The palette as the tests know it: base colours as 0xRRGGBB and the shade
// percentages of rows 1 to 5 per column.
struct Column {
    const wchar_t* name;
    const wchar_t* slot;
    unsigned rgb;
    // A positive percentage goes towards white, a negative one towards black. Row 0 is the base
    // colour and has no entry, so row n is found at n - 1.
    int shades[5];
};
const Column kColumns[] = {
    {L"White", L"Background 1", 0xFFFFFF, {-5, -15, -25, -35, -50}},
    {L"Black", L"Text 1", 0x000000, {50, 35, 25, 15, 5}},
    {L"Tan", L"Background 2", 0xEEECE1, {-10, -25, -50, -75, -90}},
    {L"Dark Blue", L"Text 2", 0x1F497D, {80, 60, 40, -25, -50}},
    {L"Blue", L"Accent 1", 0x4F81BD, {80, 60, 40, -25, -50}},
    {L"Red", L"Accent 2", 0xC0504D, {80, 60, 40, -25, -50}},
    {L"Olive Green", L"Accent 3", 0x9BBB59, {80, 60, 40, -25, -50}},
    {L"Purple", L"Accent 4", 0x8064A2, {80, 60, 40, -25, -50}},
    {L"Aqua", L"Accent 5", 0x4BACC6, {80, 60, 40, -25, -50}},
    {L"Orange", L"Accent 6", 0xF79646, {80, 60, 40, -25, -50}},
};

// A COLORREF keeps red in its lowest byte, the reverse of 0xRRGGBB: 0x4F81BD becomes 0xBD814F.
COLORREF FromRgb(unsigned rgb)
{
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The shade by the textbook HSL model (chroma form), channels rounded to
// the nearest integer.
COLORREF ExpectedShade(unsigned rgb, int percent)
{
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), chroma = high - low;
    double l = (high + low) / 2;
    // For greys the saturation is set to 0 directly, since for black and white the divisor would
    // be 0.
    const double s = chroma == 0 ? 0 : chroma / (1 - std::abs(2 * l - 1));
    double h = 0;
    // The hue is counted in sixths of a turn, from 0 up to 6. With red highest and blue above
    // green the quotient is negative, and adding 6 before the remainder brings it back into range.
    // Greys keep hue 0 and skip the division by a chroma of 0.
    if (chroma > 0)
        h = high == r ? std::fmod((g - b) / chroma + 6, 6) : high == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    // The percentage is a share of the way left to black or white: a lightness of 0.4 becomes 0.3
    // at -25 and 0.4 + 0.6 * 0.8 = 0.88 at 80.
    l = percent < 0 ? l * (1 + percent / 100.0) : l + (1 - l) * percent / 100.0;
    const double c = (1 - std::abs(2 * l - 1)) * s;
    const double x = c * (1 - std::abs(std::fmod(h, 2) - 1));
    double rgbOut[3] = {};
    const int sector = static_cast<int>(h) % 6;
    // For each sixth, says which of c, x and 0 goes to red, green and blue. In sector 1 the row
    // {1, 0, 2} gives red x, green c and blue 0.
    const int order[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
    const double parts[3] = {c, x, 0};
    // Adding l - c / 2 to all three channels brings the colour to the wanted lightness without
    // changing its hue.
    for (int i = 0; i < 3; ++i)
        rgbOut[i] = parts[order[sector][i]] + l - c / 2;
    // Clamping catches values that rounding errors push just outside 0 to 1.
    const auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return RGB(channel(rgbOut[0]), channel(rgbOut[1]), channel(rgbOut[2]));
}

struct Cell {
    COLORREF color;
    std::wstring text;
    int row;
    int column;
};

// Keeps the cells in the order in which the palette reports them, as that order is itself under
// test.
std::vector<Cell> ThemeCells()
{
    std::vector<Cell> cells;
    EnumThemeColors([&](COLORREF color, const std::wstring& text, int row, int column) {
        cells.push_back({color, text, row, column});
    });
    return cells;
}

// The cells come row by row, so row r and column c are found at r * 10 + c, and six rows of ten
// make 60.
TEST(ColorPalette, ThemeCellsAreTheShadesOfTheTableRowByRow)
{
    const std::vector<Cell> cells = ThemeCells();
    ASSERT_EQ(cells.size(), 60u);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 10; ++col) {
            const Cell& cell = cells[static_cast<std::size_t>(row * 10 + col)];
            const Column& column = kColumns[col];
            const int percent = row == 0 ? 0 : column.shades[row - 1];
            EXPECT_EQ(cell.row, row);
            EXPECT_EQ(cell.column, col);
            EXPECT_EQ(cell.color, row == 0 ? FromRgb(column.rgb) : ExpectedShade(column.rgb, percent))
                << "row " << row << " column " << col;
            // The text is name, slot and shade; base colours have no shade part, and the sign is
            // told by the word, not by the number.
            std::wstring text = std::wstring(column.name) + L", " + column.slot;
            if (percent != 0)
                text += (percent > 0 ? L", Lighter " : L", Darker ") + std::to_wstring(std::abs(percent)) + L"%";
            EXPECT_EQ(cell.text, text);
        }
    // Two texts are written out in full, so a slip in the way the loop builds its texts would not
    // go unnoticed.
    EXPECT_EQ(cells[1 * 10 + 0].text, L"White, Background 1, Darker 5%");
    EXPECT_EQ(cells[4 * 10 + 3].text, L"Dark Blue, Text 2, Darker 25%");
}

TEST(ColorPalette, ShadesKeepTheBaseAtZeroAndReachTheEnds)
{
    EXPECT_EQ(ShadeColor(FromRgb(0x4F81BD), 0), FromRgb(0x4F81BD));
    EXPECT_EQ(ShadeColor(FromRgb(0x4F81BD), 100), RGB(255, 255, 255));
    EXPECT_EQ(ShadeColor(FromRgb(0x4F81BD), -100), RGB(0, 0, 0));
    EXPECT_EQ(ShadeColor(RGB(0, 0, 0), 50), RGB(128, 128, 128)) << "0.5 * 255 rounds up";
    // 255 * 0.95 is 242.25, which rounds down to 242.
    EXPECT_EQ(ShadeColor(RGB(255, 255, 255), -5), RGB(242, 242, 242));
}

TEST(ColorPalette, FixedColorsFormOneRowInOrder)
{
    std::vector<Cell> cells;
    EnumFixedColors([&](COLORREF color, const std::wstring& text, int row, int column) {
        cells.push_back({color, text, row, column});
    });
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[0].text, L"Dark Red");
    // Red is the lowest byte, so this is a red of 0xC0 with no green or blue.
    EXPECT_EQ(cells[0].color, 0x0000C0u);
    EXPECT_EQ(cells[4].color, 0x50D092u);
    EXPECT_EQ(cells[9].text, L"Purple");
    EXPECT_EQ(cells[9].color, 0xA03070u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(cells[static_cast<std::size_t>(i)].row, 0);
        EXPECT_EQ(cells[static_cast<std::size_t>(i)].column, i);
    }
}

// Draws a cell with a gap above it and then a marked one without gaps. Once a call is expected on
// the mock, a line at any other place fails, so the missing bottom line is checked too.
TEST(GalleryItemFontColor, PlainCellsAreNarrowedAndLinedOnTheirOpenSides)
{
    using testing::_;
    MockGraphics graphics;
    const Pen grey{Pen::Solid, 1, 0xC5C5C5};
    // A row-1 cell: a gap above it, none below.
    EXPECT_CALL(graphics, FillSolidRect(CRect{2, 2, 15, 15}, 0x123456u));
    EXPECT_CALL(graphics, DrawLine(CPoint{2, 2}, CPoint{2, 15}, grey));
    // The right edge 15 is not part of the rectangle, so the line lies at 14.
    EXPECT_CALL(graphics, DrawLine(CPoint{14, 2}, CPoint{14, 15}, grey));
    EXPECT_CALL(graphics, DrawLine(CPoint{2, 2}, CPoint{15, 2}, grey));
    GalleryItemFontColor(0x123456, L"x", true, false).Draw(graphics, {0, 0, 17, 15}, false, false);

    // Settles the first cell's expectations and drops them, so that they cannot match calls made
    // by the second one.
    testing::Mock::VerifyAndClearExpectations(&graphics);
    EXPECT_CALL(graphics, FillSolidRect(CRect{2, 0, 15, 13}, 0x123456u));
    // The mark is two frames, the inner one a pixel inside the outer, and it takes the place of
    // the grey side lines.
    EXPECT_CALL(graphics, DrawRectangle(CRect{2, 0, 15, 13}, Pen{Pen::Solid, 1, 0x1048EF}));
    EXPECT_CALL(graphics, DrawRectangle(CRect{3, 1, 14, 12}, Pen{Pen::Solid, 1, 0x94E2FF}));
    EXPECT_CALL(graphics, DrawLine(_, _, _)).Times(0);
    GalleryItemFontColor(0x123456, L"x", false, false).Draw(graphics, {0, 0, 17, 13}, false, true);
}

struct ColorGalleryFixture : RibbonFactoryFixture {
    RibbonTabGroup* group = nullptr;

    void SetUp() override
    {
        // Has to come first, as the tab that the group is added to comes from the base fixture.
        RibbonFactoryFixture::SetUp();
        group = AddRibbonGroup(tab, 20);
        ASSERT_NE(group, nullptr);
    }
};

// The places in the gallery are 0 for the default entry, 1 for a label, 2 to 61 for theme cells,
// 62 for a label, 63 to 72 for fixed colours, 73 for the separator and 74 for more colours.
TEST_F(ColorGalleryFixture, GalleryHoldsShadesFixedColoursAndMoreInOrder)
{
    ControlPopup* button = factory->AddColorButtonWithDefault(L"Automatyczny", group, 33301);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetType(), ControlType::ButtonPopup);
    EXPECT_EQ(button->GetFlags() & 0x20u, 0x20u);
    ControlGallery* gallery = factory->FindGallery(33301);
    ASSERT_NE(gallery, nullptr);
    EXPECT_TRUE(gallery->IsShowLabels());
    EXPECT_FALSE(gallery->IsShowScrollBar());
    EXPECT_EQ(gallery->GetSize(), (CSize{171, 162 + 18}));

    const ControlGalleryItems& items = *gallery->GetItems();
    ASSERT_EQ(items.GetItemCount(), 1 + 1 + 60 + 1 + 10 + 2);
    EXPECT_EQ(items.GetItemSize(), (CSize{17, 17}));
    EXPECT_EQ(items.GetItem(0)->GetCaption(), L"Automatyczny");
    // Colour cells have their colour as id, which is never negative, so the negative ids of this
    // entry and the last one cannot be taken for a colour.
    EXPECT_EQ(items.GetItem(0)->GetID(), -2);
    EXPECT_EQ(items.GetItem(0)->GetSize(), (CSize{170, 16}));
    EXPECT_TRUE(items.GetItem(1)->IsLabel());
    EXPECT_EQ(items.GetItem(1)->GetCaption(), L"Kolory motywu");
    const std::vector<Cell> cells = ThemeCells();
    // A cell is 13 high and gets 2 more for each open side: row 0 has two, row 1 one above, row 5
    // one below, and the rows between touch.
    const int heights[6] = {17, 15, 13, 13, 13, 15};
    for (int i = 0; i < 60; ++i) {
        const GalleryItem* item = items.GetItem(2 + i);
        EXPECT_EQ(static_cast<COLORREF>(item->GetID()), cells[static_cast<std::size_t>(i)].color);
        EXPECT_EQ(item->GetToolTip(), cells[static_cast<std::size_t>(i)].text);
        EXPECT_EQ(item->GetSize(), (CSize{17, heights[i / 10]})) << i;
    }
    EXPECT_EQ(items.GetItem(62)->GetCaption(), L"Kolory standardowe");
    EXPECT_EQ(items.GetItem(63)->GetCaption(), L"Dark Red");
    EXPECT_EQ(items.GetItem(63)->GetSize(), (CSize{17, 17}));
    // The separator is a label only 2 pixels high.
    EXPECT_TRUE(items.GetItem(73)->IsLabel());
    EXPECT_EQ(items.GetItem(73)->GetSize(), (CSize{170, 2}));
    EXPECT_EQ(items.GetItem(74)->GetCaption(), L"Więcej kolorów");
    EXPECT_EQ(items.GetItem(74)->GetID(), -3);
}

TEST_F(ColorGalleryFixture, ButtonsDifferInTheirDefaultEntryAndFlag)
{
    ControlPopup* plain = factory->AddColorButton(group, 33302);
    ControlPopup* chartLine = factory->AddDefaultColorButton(group);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(chartLine, nullptr);
    EXPECT_EQ(plain->GetFlags() & 0x20u, 0x20u);
    EXPECT_EQ(chartLine->GetID(), 1346u);
    EXPECT_EQ(chartLine->GetFlags() & 0x20u, 0u);

    const ControlGallery* withDefault = factory->FindGallery(1346);
    const ControlGallery* without = factory->FindGallery(33302);
    // The default entry adds 17 pixels to the height; without it the gallery starts with the label
    // of the theme colours.
    EXPECT_EQ(withDefault->GetSize().cy, without->GetSize().cy + 17);
    EXPECT_EQ(withDefault->GetItems()->GetItem(0)->GetCaption(), L"Domyślny");
    EXPECT_EQ(without->GetItems()->GetItem(0)->GetCaption(), L"Kolory motywu");

    // Without a group no button is made, and the gallery call below must leave nothing behind that
    // could be found by its id.
    EXPECT_EQ(factory->AddColorButton(nullptr, 33303), nullptr);
    factory->AddColorGallery(L"", nullptr, 33304, true);
    EXPECT_EQ(factory->FindGallery(33304), nullptr);
}

} // namespace
