/*
 * Holds the price element's style as numbered integer parameters and translates them into the look
 * the chart painter draws with. The constructor supplies the defaults, KindOf tells what sort of
 * value a parameter holds, and ApplyTo copies the values into a look. The preview goes through the
 * same ApplyTo, so it follows the mapping used for any other look.
 */
#include "platform/modules/chart/StyleChartElement.h"

#include "platform/modules/chart/ChartStylePreview.h"
#include "platform/ui/Color.h"
#include "platform/ui/Pen.h"

// Colours are stored as int and cast back to COLORREF in ApplyTo.
StyleChartElement::StyleChartElement()
    : ChartStyleBase(
          {
              {WidthInPercent, 1},
              {Width, 70},
              {LineColor, static_cast<int>(RGB(30, 90, 200))},
              {FrameUp, static_cast<int>(RGB(22, 150, 90))},
              {FrameDown, static_cast<int>(RGB(214, 52, 52))},
              {LineType, Pen::Solid},
              {CandleUp, static_cast<int>(RGB(22, 150, 90))},
              {CandleDown, static_cast<int>(RGB(214, 52, 52))},
          },
          {})
{
}

ChartStyleBase::ValueKind StyleChartElement::KindOf(int parameter) const
{
    switch (parameter) {
    case WidthInPercent: return ValueKind::Flag;
    case Width: return ValueKind::ElementWidth;
    case LineType: return ValueKind::LineType;
    // A new parameter that is not a colour needs its own case above.
    default: return ValueKind::Colour;
    }
}

void StyleChartElement::ApplyTo(const StyleBase& element, ChartPainter::Look& look)
{
    look.line = static_cast<COLORREF>(element.GetValue(LineColor));
    look.lineStyle = element.GetValue(LineType);
    look.up = static_cast<COLORREF>(element.GetValue(CandleUp));
    look.down = static_cast<COLORREF>(element.GetValue(CandleDown));
    look.frameUp = static_cast<COLORREF>(element.GetValue(FrameUp));
    look.frameDown = static_cast<COLORREF>(element.GetValue(FrameDown));
    look.bodyInPercent = element.GetValue(WidthInPercent) != 0;
    look.bodyWidth = element.GetValue(Width);
}

void StyleChartElement::PaintPreview(Graphics& graphics) const
{
    // Fields that ApplyTo does not set keep the look's defaults.
    ChartPainter::Look look;
    ApplyTo(*this, look);
    const CSize size = PreviewSize();
    const CRect area{4, 4, size.cx - 4, size.cy - 4};
    ChartStylePreview::DrawCandles(graphics, area, look);
    ChartStylePreview::DrawCloseLine(graphics, area, Pen{look.lineStyle, 2, look.line});
}

namespace {
// The initializer runs during static initialization, which registers the type without an explicit
// call.
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleChartElement::kTypeName, StyleChartElement::Type,
                                                            &StyleChartElement::CreateInstance);
}
