#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/util/Number2String.h"

#include <memory>
#include <string>

class IGridLineManager;
class IOverallWindowStyle;
class StyleBase;

// What the statistics views read of the module's style: the four lists'
// text styles (related keys 0 to 3), the grid lines and the overall pane's
// part. A missing style or part reads as the text field's defaults.
namespace StatisticsStyleParts {

struct ListText {
    Font font;
    int height = 13;
    COLORREF text = RGB(0, 0, 0);
    COLORREF background = RGB(255, 255, 255);
};

// The list's text style, its font no higher than `cap` pixels
// (DrawnFontCap; 0 for no cap).
ListText GetListText(const std::shared_ptr<StyleBase>& style, int list, int cap = 0);
// Null when the style is not the statistics style.
const IGridLineManager* GetGridLines(const std::shared_ptr<StyleBase>& style);
const IOverallWindowStyle* GetOverallStyle(const std::shared_ptr<StyleBase>& style);
// The grid line width the columns leave room for (0 without lines).
int GetGridLineWidth(const std::shared_ptr<StyleBase>& style);
// The highlight parameters of the rows.
int GetHighlightType(const std::shared_ptr<StyleBase>& style);
COLORREF GetHighlightColour(const std::shared_ptr<StyleBase>& style);

// Width of one line of text in the font, as the screen draws it.
int MeasureTextWidth(const Font& font, const std::wstring& text);
// The same for many texts in one font, on one measuring surface.
Number2String::TextMeasure MakeTextMeasure(const Font& font);

} // namespace StatisticsStyleParts
