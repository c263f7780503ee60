#include "platform/modules/chart/StyleFormation.h"

#include "platform/ui/Color.h"

StyleFormation::StyleFormation()
    : ChartStyleBase(
          {
              {TextColor, static_cast<int>(RGB(40, 44, 52))},
              {LabelBack, static_cast<int>(RGB(255, 250, 220))},
              {LabelText, static_cast<int>(RGB(40, 44, 52))},
              {LabelFrame, static_cast<int>(RGB(150, 140, 100))},
              {Connector, static_cast<int>(RGB(150, 140, 100))},
              {Fill, static_cast<int>(RGB(220, 230, 250))},
          },
          {
              {BaseLine, Pen{Pen::Solid, 1, RGB(200, 120, 0)}},
              {Extension, Pen{Pen::Dash, 1, RGB(200, 120, 0)}},
              {TextFont, Font{L"Arial", -11, Font::Normal, false, false, false}},
          })
{
}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleFormation::kTypeName, StyleFormation::Type,
                                                            &StyleFormation::CreateInstance);
}
