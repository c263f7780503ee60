#include "platform/modules/chart/StyleChartElement.h"

#include "platform/ui/Color.h"
#include "platform/ui/Pen.h"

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
    default: return ValueKind::Colour;
    }
}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleChartElement::kTypeName, StyleChartElement::Type,
                                                            &StyleChartElement::CreateInstance);
}
