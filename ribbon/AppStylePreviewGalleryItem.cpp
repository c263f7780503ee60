/*
 * Draws a theme's picture and paints over it the previews of the theme's chart-window and table
 * styles. DrawImage gets each style from ThemeStyle, which goes from module name to style id to
 * style, and where a style or its preview is absent the picture beneath stays visible. The areas
 * are relative to the picture's corner, so each is shifted by the drawing position.
 */
#include "ribbon/AppStylePreviewGalleryItem.h"

#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace {

// The module names the themes key their styles by, and the style types.
constexpr wchar_t kChartModule[] = L"Wykresy";
constexpr wchar_t kTableModule[] = L"Tabele";
constexpr wchar_t kChartWindowStyle[] = L"StyleChartWindow";
constexpr wchar_t kTableStyle[] = L"StyleTable";

CRect Offset(const CRect& rect, CPoint by)
{
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

CRect Whole(const Image& image)
{
    return {0, 0, image.GetWidth(), image.GetHeight()};
}

} // namespace

// Scales to the width of 123 in proportion, capped at 118: 246 by 100 gives 50, while 123 by 300
// gives 118. Multiplying first keeps the integer division from losing the ratio.
int AppStylePreviewGalleryItem::TableHeight(CSize preview)
{
    if (preview.cx <= 0)
        return 0;
    return std::min(preview.cy * kTableWidth / preview.cx, kTableBandHeight);
}

std::shared_ptr<StyleBase> AppStylePreviewGalleryItem::ThemeStyle(const std::wstring& module,
                                                                  const std::wstring& typeName) const
{
    const auto found = m_windowStyles.find(module);
    if (found == m_windowStyles.end())
        return nullptr;
    std::shared_ptr<StyleBase> style = StylesContainer::Instance().FindStyle(found->second);
    // An id may lead to a style of another type, whose preview would not suit the place, so that
    // counts as not found.
    return style && style->GetTypeName() == typeName ? style : nullptr;
}

void AppStylePreviewGalleryItem::DrawImage(Graphics& graphics, CPoint at) const
{
    BitmapGalleryItem::DrawImage(graphics, at);
    const std::shared_ptr<StyleBase> chart = ThemeStyle(kChartModule, kChartWindowStyle);
    if (const std::shared_ptr<Image> preview = chart ? chart->Preview() : nullptr)
        graphics.DrawImage(*preview, Offset(kChartArea, at), Whole(*preview));
    const std::shared_ptr<StyleBase> table = ThemeStyle(kTableModule, kTableStyle);
    const std::shared_ptr<Image> preview = table ? table->Preview() : nullptr;
    // Also 0 for a very flat preview: 200 by 1 gives 123 / 200, which is 0.
    const int height = preview ? TableHeight({preview->GetWidth(), preview->GetHeight()}) : 0;
    if (height <= 0)
        return;
    const CRect first = Offset({kTableLeft, kTableTop, kTableLeft + kTableWidth, kTableTop + height}, at);
    // The clip must not outlast this item's drawing, so Save needs its Restore below.
    graphics.Save();
    // A short preview is repeated down the band.
    graphics.IntersectClipRect(Offset({0, kTableTop, 5000, kTableTop + kTableBandHeight}, at));
    graphics.DrawImage(*preview, first, Whole(*preview));
    // At a height of 70 the two copies reach 140 and the clip cuts them at 118; from 59 up the
    // second copy completes the band.
    if (height < kTableBandHeight)
        graphics.DrawImage(*preview, {first.left, first.bottom, first.right, first.bottom + height}, Whole(*preview));
    graphics.Restore();
}
