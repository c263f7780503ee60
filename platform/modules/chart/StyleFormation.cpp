/*
 * Gives a drawing tool's style its default colours, pens and font, and paints a small sample of
 * them. The constructor hands the base two maps, one of integer values and one of GDI objects, and
 * PaintPreview reads both back through the base's getters, so the sample follows later changes to
 * the style. The type registers its creator under its type name during static initialisation.
 */
#include "platform/modules/chart/StyleFormation.h"

#include "platform/ui/Color.h"
#include "platform/ui/Graphics.h"

#include <variant>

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

void StyleFormation::PaintPreview(Graphics& graphics) const
{
    // A missing object, or one that is not a pen, gives a default Pen, so std::get is not reached
    // with the wrong type.
    const auto pen = [this](int parameter) {
        const auto object = GetGdiObject(parameter);
        return object && std::holds_alternative<Pen>(*object) ? std::get<Pen>(*object) : Pen{};
    };
    const auto colour = [this](int parameter) { return static_cast<COLORREF>(GetValue(parameter)); };
    const Pen base = pen(BaseLine);
    // A shape in the fill, framed by the base line.
    const CRect shape{8, 44, 52, 74};
    // Filled before it is framed, since the fill covers the whole rectangle and would paint over
    // the frame.
    graphics.FillSolidRect(shape, colour(Fill));
    graphics.DrawRectangle(shape, base);
    // The trend line from low left up to its end, and its extension on.
    const CPoint start{6, 66};
    const CPoint end{62, 34};
    graphics.DrawLine(start, end, base);
    graphics.DrawLine(end, {114, 4}, pen(Extension));
    // The price label under the line's end, tied to it.
    const CRect label{70, 52, 114, 70};
    // Runs from the line's end at (62, 34) to the middle of the label's top edge, x = 70 + 44 / 2
    // = 92. The label is painted afterwards, over the connector's tip.
    graphics.DrawLine(end, {label.left + label.Width() / 2, label.top}, Pen{Pen::Solid, 1, colour(Connector)});
    graphics.FillSolidRect(label, colour(LabelBack));
    graphics.DrawRectangle(label, Pen{Pen::Solid, 1, colour(LabelFrame)});
    // Without a usable font the text is drawn in whatever font the graphics already has.
    if (const auto font = GetGdiObject(TextFont); font && std::holds_alternative<Font>(*font))
        graphics.SetFont(std::get<Font>(*font));
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(colour(LabelText));
    CRect labelText = label;
    graphics.DrawText(L"12,50", labelText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    graphics.SetTextColor(colour(TextColor));
    CRect text{6, 4, 70, 24};
    graphics.DrawText(L"Opór", text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleFormation::kTypeName, StyleFormation::Type,
                                                            &StyleFormation::CreateInstance);
}
