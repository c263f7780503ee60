/*
 * Lays out and draws up to three groups in a band at the bottom of the pane, and measures how much
 * room they need. Fit sets the row heights and the needed width from the style's font, and Paint
 * then divides the client area into thirds and draws title, bar and legend in each. Both take
 * their font from DrawnFont, so what is measured agrees with what is drawn. Painting also writes
 * the rectangles of the bar parts back into the items, and their hit testing depends on that.
 */
#include "sessionstatistics/OverallWindowPainter.h"

#include "sessionstatistics/IOverallWindowStyle.h"
#include "sessionstatistics/OverallWindowItemBase.h"
#include "platform/ui/DrawnFontCap.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSquare = 5;
constexpr int kTintPercent = 53;
// The widest shortest form of a value: three digits and the millions.
constexpr const wchar_t* kWidestShortValue = L"888M";

} // namespace

void OverallWindowPainter::SetTextHeight(int height)
{
    // The pane height is derived and must be set along with the rows: with the default sizes and a
    // height of 13 it is 20 + 2 * 5 + 13 + 13 = 56. Changing barHeight or verticalGap later needs
    // another call.
    legendHeight = titleHeight = height;
    paneHeight = barHeight + 2 * verticalGap + legendHeight + titleHeight;
}

void OverallWindowPainter::Fit(const IOverallWindowStyle& style,
                               std::span<const std::shared_ptr<OverallWindowItemBase>> items)
{
    // Texts are measured on a screen graphics because no paint is in progress here.
    const std::unique_ptr<Graphics> screen = ScreenGraphics::Create();
    const Font font = DrawnFont(style);
    screen->SetFont(font);
    const CSize value = screen->GetTextExtent(kWidestShortValue);
    // A capped font has the text height of its drawn size.
    const int textHeight = font == style.GetFont() ? style.GetTextHeight() : std::abs(font.height) * 3 / 2;
    // The measured line height is the lower limit, so a style that states too small a text height
    // does not clip the digits.
    SetTextHeight(std::max(textHeight, static_cast<int>(value.cy)));
    // Mirrors the geometry of PaintLegend and PaintLegendEntry: both outer margins and three
    // entries of square, 2 pixels, text and text margin. For a value 28 pixels wide that is 10 + 3
    // * (5 + 2 + 28 + 4) = 127. A change to the legend's layout has to be made here too.
    const int legend = 2 * horizontalMargin + 3 * (kSquare + 2 + static_cast<int>(value.cx) + legendTextMargin);
    int title = 0;
    for (const auto& item : items)
        if (item)
            title = std::max(title, static_cast<int>(screen->GetTextExtent(item->GetTitle()).cx));
    // The columns are equally wide, so the widest need, legend or longest title, counts three
    // times.
    neededWidth = 3 * std::max(legend, title + 2 * horizontalMargin);
}

Font OverallWindowPainter::DrawnFont(const IOverallWindowStyle& style) const
{
    return DrawnFontCap::Capped(style.GetFont(), fontCap);
}

COLORREF OverallWindowPainter::Tint(COLORREF colour, int percent)
{
    // Integer mix per channel, rounded down: at 53 per cent a channel of 0 becomes 255 * 53 / 100
    // = 135, and 255 stays 255. The percentage must lie between 0 and 100, since the sum is done
    // in unsigned numbers.
    const auto mix = [percent](unsigned value) {
        return static_cast<std::uint8_t>((value * (100 - percent) + 255u * percent) / 100);
    };
    return RGB(mix(GetRValue(colour)), mix(GetGValue(colour)), mix(GetBValue(colour)));
}

std::pair<int, int> OverallWindowPainter::SplitBar(int left, int right, double increasing, double unchanged,
                                                   double total)
{
    // The total must be positive, which PaintBars checks first. Both widths are cut to whole
    // pixels, and the falling part takes the rest: from 5 to 105 with 30 rising and 20 unchanged
    // of 100, the result is 35 and 55, leaving 55 to 105.
    const int width = right - left;
    const int x1 = left + static_cast<int>(width * increasing / total);
    const int x2 = x1 + static_cast<int>(width * unchanged / total);
    return {x1, x2};
}

void OverallWindowPainter::Paint(Graphics& dc, const IOverallWindowStyle* style, const CRect& client,
                                 std::span<const std::shared_ptr<OverallWindowItemBase>> items) const
{
    if (!style)
        return;
    dc.FillSolidRect(client, style->GetBkColor());
    const int top = client.bottom - paneHeight;
    // Integer division can leave one or two pixels at the right edge, which show only the
    // background.
    const int third = client.Width() / 3;
    for (std::size_t i = 0; i < items.size() && i < 3; ++i) {
        // A null item leaves its column blank; the others keep their places.
        if (!items[i])
            continue;
        const int left = client.left + static_cast<int>(i) * third;
        PaintItem(dc, *style, *items[i], {left, top, left + third, client.bottom});
    }
}

void OverallWindowPainter::PaintItem(Graphics& dc, const IOverallWindowStyle& style, OverallWindowItemBase& item,
                                     const CRect& column) const
{
    dc.SetFont(DrawnFont(style));
    dc.SetTextColor(style.GetFontColor());
    dc.SetBkMode(Graphics::BkMode::Transparent);
    CRect title{column.left, column.top, column.right, column.top + titleHeight};
    dc.DrawText(item.GetTitle(), title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The bar gets what title, legend and the two gaps leave over, which is barHeight as long as
    // paneHeight matches the other sizes. With the defaults, the title covers 0 to 13, the bar 18
    // to 38 and the legend 43 to 56.
    PaintBars(dc, style, item,
              {column.left, column.top + titleHeight + verticalGap, column.right,
               column.bottom - verticalGap - legendHeight});
    PaintLegend(dc, style, item, {column.left, column.bottom - legendHeight, column.right, column.bottom});
}

void OverallWindowPainter::PaintBars(Graphics& dc, const IOverallWindowStyle& style, OverallWindowItemBase& item,
                                     const CRect& bar) const
{
    // Written as a negation so that a NaN total is turned away as well; SplitBar divides by this
    // value.
    if (!(item.GetTotal() > 0))
        return;
    const int x0 = bar.left + horizontalMargin;
    const int end = bar.right - horizontalMargin;
    const auto [x1, x2] = SplitBar(x0, end, item.GetIncreasing(), item.GetUnchanged(), item.GetTotal());
    const CRect increasing{x0, bar.top, x1, bar.bottom};
    const CRect unchanged{x1, bar.top, x2, bar.bottom};
    const CRect decreasing{x2, bar.top, end, bar.bottom};
    // Stored exactly as drawn, so a later hit test agrees with the picture on the screen.
    item.SetHitRect(OverallWindowItemBase::Increasing, increasing);
    item.SetHitRect(OverallWindowItemBase::Decreasing, decreasing);
    item.SetHitRect(OverallWindowItemBase::Unchanged, unchanged);
    PaintBar(dc, increasing, style.GetIncreaseColor());
    PaintBar(dc, unchanged, style.GetNoChangeColor());
    PaintBar(dc, decreasing, style.GetDecreaseColor());
}

void OverallWindowPainter::PaintBar(Graphics& dc, const CRect& rect, COLORREF colour)
{
    if (rect.IsRectEmpty())
        return;
    const COLORREF tint = Tint(colour, kTintPercent);
    // A bar higher than 9 pixels runs from tint to full colour at the middle and back; a lower one
    // gets a single run from tint to colour.
    if (rect.Height() > 9) {
        const int middle = rect.top + rect.Height() / 2;
        dc.FillGradient({rect.left, rect.top, rect.right, middle}, tint, colour, Graphics::Gradient::Vertical);
        dc.FillGradient({rect.left, middle, rect.right, rect.bottom}, colour, tint, Graphics::Gradient::Vertical);
    } else {
        dc.FillGradient(rect, tint, colour, Graphics::Gradient::Vertical);
    }
}

void OverallWindowPainter::PaintLegend(Graphics& dc, const IOverallWindowStyle& style,
                                       const OverallWindowItemBase& item, const CRect& row) const
{
    dc.SetFont(DrawnFont(style));
    dc.SetTextColor(style.GetFontColor());
    dc.SetBkMode(Graphics::BkMode::Transparent);
    // The entries share the width inside the margins; the last one runs on to the right margin and
    // so takes up the division's remainder.
    const int entry = (row.right - 2 * horizontalMargin - row.left) / 3;
    const int x0 = row.left + horizontalMargin;
    PaintLegendEntry(dc, {x0, row.top, x0 + entry, row.bottom}, style.GetIncreaseColor(), item.GetIncreasing());
    PaintLegendEntry(dc, {x0 + entry, row.top, x0 + 2 * entry, row.bottom}, style.GetNoChangeColor(),
                     item.GetUnchanged());
    PaintLegendEntry(dc, {x0 + 2 * entry, row.top, row.right - horizontalMargin, row.bottom},
                     style.GetDecreaseColor(), item.GetDecreasing());
}

void OverallWindowPainter::PaintLegendEntry(Graphics& dc, const CRect& entry, COLORREF colour, double value) const
{
    // Centres the 5 pixel square on the row: in a row 13 high it starts 4 pixels down and leaves 4
    // below.
    const int squareTop = entry.top + entry.Height() / 2 - 2;
    dc.FillSolidRect({entry.left, squareTop, entry.left + kSquare, squareTop + kSquare}, colour);
    CRect text{entry.left + kSquare + 2, entry.top, entry.right - legendTextMargin, entry.bottom};
    // Measures with the font currently selected in dc, so PaintLegend has to set the font before
    // it draws an entry.
    const Number2String::TextMeasure measure = [&dc](const std::wstring& value) {
        return dc.GetTextExtent(value).cx;
    };
    // The room is kept from going below 0 in a narrow column. The number is fitted to it first and
    // converted to Polish notation afterwards.
    const std::wstring shown =
        PolishNumber::FromPointText(Number2String(L"%s", measure, std::max(0, text.Width()), value, 0, -1).GetText());
    dc.DrawText(shown, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
