/*
 * Renders style previews into off-screen images and checks single pixels for colours the test
 * itself has set. Each test follows one path: create a style, give it distinctive colours, size a
 * QtImageSurface from the style's own preview size, let PaintPreview draw into it, save a PNG and
 * read the pixels back. Colours go in as COLORREF, with red in the low byte, but come back as
 * 0xAARRGGBB, so the comparisons mask off the alpha byte and expect red and blue swapped.
 */
#include "app/tests/OffscreenTestSupport.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/core/StyleTextField.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/ui/Graphics.h"

#include <gtest/gtest.h>

// The orders sheet style's sample sheet as the style galleries show it.
TEST(StylePreviewOffscreenTest, TheOrdersSheetPreviewDrawsItsRowStyles)
{
    // Declared first so that it is destroyed last, after the style and the surface that are used
    // under it.
    OffscreenUI ui;
    auto style = StyleOrdersSheet::CreateInstance();
    style->GetOwnStyle(StyleOrdersSheet::OddRowStyle)->SetValue(StyleTextField::BkColor, RGB(255, 255, 255));
    style->GetOwnStyle(StyleOrdersSheet::EvenRowStyle)->SetValue(StyleTextField::BkColor, RGB(225, 235, 250));
    style->GetOwnStyle(StyleOrdersSheet::RowCurrValueStyle)->SetValue(StyleTextField::BkColor, RGB(255, 230, 150));
    style->SetValue(StyleOrdersSheet::GridPenColor, static_cast<int>(RGB(160, 160, 160)));

    const CSize source = style->PreviewSourceSize();
    QtImageSurface surface(source.cx, source.cy);
    surface.Paint([&style](Graphics& graphics) {
        graphics.FillSolidRect({0, 0, 220, 150}, RGB(240, 240, 240));
        style->PaintPreview(graphics);
    });
    // Saved before the pixel checks, so the picture is there to look at when one of them fails.
    EXPECT_TRUE(surface.SavePng(OPath::FromFsPath(OffscreenUI::OutputFolder() / "orders-sheet-style-preview.png")));

    const CSize size = style->PreviewSize();
    const Image image = surface.GetImage(size.cx, size.cy);
    ASSERT_EQ(image.GetWidth(), 185);
    ASSERT_EQ(image.GetHeight(), 100);
    // Somewhere in the middle rows lies the current-value row's colour.
    bool currentRowSeen = false;
    // Scans one pixel column near the right edge, x = 181 for the width of 185 asserted above.
    // RGB(255, 230, 150) reads back as 0xFFE696, which differs from the odd, even, grid and
    // background colours, so a match can't come from those.
    for (int y = 0; y < image.GetHeight(); ++y)
        currentRowSeen |= (image.GetPixel(image.GetWidth() - 4, y) & 0xFFFFFF) == 0xFFE696;
    EXPECT_TRUE(currentRowSeen);
}

// The session statistics style's preview: the lists in miniature over the
// overall pane's sample bars, about 3 : 2.
TEST(StylePreviewOffscreenTest, TheSessionStatisticsPreviewShowsTheListsOverTheBars)
{
    OffscreenUI ui;
    StyleSessionStatistics style;
    style.GetRelatedStyle(StyleSessionStatistics::IncreasedGridText)->SetValue(StyleTextField::BkColor, RGB(220, 245, 220));
    style.GetRelatedStyle(StyleSessionStatistics::DecreasedGridText)->SetValue(StyleTextField::BkColor, RGB(250, 225, 225));
    const CSize source = style.PreviewSourceSize();
    // A lower bound only: the 3 allows for rounding, so a height of 100 needs a width of at least
    // 149, and a wider preview passes too.
    EXPECT_GE(source.cx * 2, source.cy * 3 - 3);
    QtImageSurface surface(source.cx, source.cy);
    surface.Paint([&style, source](Graphics& graphics) {
        graphics.FillSolidRect({0, 0, source.cx, source.cy}, RGB(240, 240, 240));
        style.PaintPreview(graphics);
    });
    EXPECT_TRUE(surface.SavePng(OPath::FromFsPath(OffscreenUI::OutputFolder() / "session-statistics-style-preview.png")));
    const Image image = surface.GetImage(source.cx, source.cy);
    EXPECT_EQ(image.GetPixel(1, 1) & 0xFFFFFF, 0xDCF5DCu) << "the rising list's background, top left";
}

// The chart element and drawing-tool styles' pictures show their own
// colours over the background the gallery gives, as their galleries list
// them.
TEST(StylePreviewOffscreenTest, ChartElementAndFormationPreviewsShowTheirColours)
{
    OffscreenUI ui;
    // One style with the parameters to set and look for; the file name also identifies the case in
    // failure messages.
    struct Case {
        std::shared_ptr<StyleBase> style;
        std::vector<std::pair<int, COLORREF>> colours;
        const char* file;
    };
    const Case cases[] = {
        {StyleChartElement::CreateInstance(),
         {{StyleChartElement::CandleUp, RGB(0, 200, 0)},
          {StyleChartElement::CandleDown, RGB(200, 0, 0)},
          {StyleChartElement::LineColor, RGB(0, 0, 200)}},
         "chart-element-style-preview.png"},
        {StyleFormation::CreateInstance(),
         {{StyleFormation::Fill, RGB(0, 200, 200)}, {StyleFormation::LabelBack, RGB(250, 250, 0)}},
         "formation-style-preview.png"},
    };
    for (const Case& test : cases) {
        for (const auto& [parameter, colour] : test.colours)
            test.style->SetValue(parameter, static_cast<int>(colour));
        const CSize size = test.style->PreviewSize();
        // Ends the whole test on failure, so the later cases don't run either.
        ASSERT_GT(size.cx, 0) << test.file;
        QtImageSurface surface(size.cx, size.cy);
        // No background is filled here, unlike in the tests above, because the alpha check at the
        // end needs the undrawn pixels to stay transparent.
        surface.Paint([&test](Graphics& graphics) { test.style->PaintPreview(graphics); });
        EXPECT_TRUE(surface.SavePng(OPath::FromFsPath(OffscreenUI::OutputFolder() / test.file)));
        const Image image = surface.GetImage(size.cx, size.cy);
        const Image* picture = &image;
        for (const auto& [parameter, colour] : test.colours) {
            bool seen = false;
            // Stops at the first exact match, so one pixel of the pure colour is enough and
            // blended edge pixels don't count. The expression swaps red and blue: RGB(200, 0, 0)
            // is 0x0000C8 as a COLORREF and is looked for as 0xC80000.
            for (int y = 0; y < picture->GetHeight() && !seen; ++y)
                for (int x = 0; x < picture->GetWidth() && !seen; ++x)
                    seen = (picture->GetPixel(x, y) & 0xFFFFFF) == ((colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF));
            EXPECT_TRUE(seen) << test.file << ": value " << parameter;
        }
        // The gallery's background shows through where nothing is drawn.
        EXPECT_EQ(picture->GetPixel(0, picture->GetHeight() - 1) >> 24, 0u) << test.file;
    }
}
