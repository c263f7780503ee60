/*
 * Reads what the statistics views need from a shared style pointer, with a fallback for a missing
 * style or one of another type. List texts come from the style's related styles, while grid lines
 * and the overall pane need the concrete statistics style. The pointers handed out for those two
 * point into the style, so the caller must keep it alive while using them. Text widths are taken
 * on a screen surface that the returned measure keeps alive.
 */
#include "sessionstatistics/StatisticsStyleParts.h"

#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/DrawnFontCap.h"
#include "platform/ui/ScreenGraphics.h"

#include <algorithm>
#include <cstdlib>

namespace StatisticsStyleParts {

ListText GetListText(const std::shared_ptr<StyleBase>& style, int list, int cap)
{
    static const StyleTextField defaults;
    const std::shared_ptr<StyleBase> related = style ? style->GetRelatedStyle(list) : nullptr;
    const StyleBase& text = related ? *related : static_cast<const StyleBase&>(defaults);
    ListText result;
    if (const auto font = text.GetGdiObject(StyleTextField::FontParam); font && std::holds_alternative<Font>(*font))
        result.font = std::get<Font>(*font);
    result.height = text.GetValue(StyleTextField::TextHeight);
    // When the cap changes the font, the height may shrink with it but never grows: height 20 with
    // a drawn font height of -12 becomes 12. GDI font heights can be negative, hence the absolute
    // value.
    if (const Font drawn = DrawnFontCap::Capped(result.font, cap); !(drawn == result.font)) {
        result.font = drawn;
        result.height = std::min(result.height, std::abs(drawn.height));
    }
    result.text = static_cast<COLORREF>(text.GetValue(StyleTextField::TextColor));
    result.background = static_cast<COLORREF>(text.GetValue(StyleTextField::BkColor));
    return result;
}

const IGridLineManager* GetGridLines(const std::shared_ptr<StyleBase>& style)
{
    return dynamic_cast<const StyleSessionStatistics*>(style.get());
}

const IOverallWindowStyle* GetOverallStyle(const std::shared_ptr<StyleBase>& style)
{
    const auto* statistics = dynamic_cast<const StyleSessionStatistics*>(style.get());
    return statistics ? &statistics->GetOverallStyle() : nullptr;
}

int GetGridLineWidth(const std::shared_ptr<StyleBase>& style)
{
    const IGridLineManager* lines = GetGridLines(style);
    return lines ? lines->GetGridLineWidth() : 0;
}

int GetHighlightType(const std::shared_ptr<StyleBase>& style)
{
    return style ? style->GetValue(StyleSessionStatistics::EHighLightType) : 0;
}

COLORREF GetHighlightColour(const std::shared_ptr<StyleBase>& style)
{
    return style ? static_cast<COLORREF>(style->GetValue(StyleSessionStatistics::EHighlightColor)) : RGB(0, 200, 0);
}

Number2String::TextMeasure MakeTextMeasure(const Font& font)
{
    std::shared_ptr<Graphics> surface = ScreenGraphics::Create();
    surface->SetFont(font);
    return [surface](const std::wstring& text) {
        CRect rect{0, 0, 0, 0};
        // DT_CALCRECT only writes the needed size into the rectangle, and DT_NOPREFIX makes an
        // ampersand count as a character.
        surface->DrawText(text, rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        return rect.Width();
    };
}

int MeasureTextWidth(const Font& font, const std::wstring& text)
{
    return MakeTextMeasure(font)(text);
}

} // namespace StatisticsStyleParts
