#include "app/tests/OffscreenTestSupport.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/core/StyleTextField.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/ui/Graphics.h"

#include <gtest/gtest.h>

// The orders sheet style's sample sheet as the style galleries show it.
TEST(StylePreviewOffscreenTest, TheOrdersSheetPreviewDrawsItsRowStyles)
{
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
    EXPECT_TRUE(surface.SavePng(OPath::FromFsPath(OffscreenUI::OutputFolder() / "orders-sheet-style-preview.png")));

    const CSize size = style->PreviewSize();
    const Image image = surface.GetImage(size.cx, size.cy);
    ASSERT_EQ(image.GetWidth(), 185);
    ASSERT_EQ(image.GetHeight(), 100);
    // Somewhere in the middle rows lies the current-value row's colour.
    bool currentRowSeen = false;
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
