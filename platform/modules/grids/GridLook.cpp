/*
 * Stores a look as fonts by part and plain integers by part and parameter, and converts between
 * these and the text field and pen types. Colours, flags and sizes share the integer map, hence
 * the casts. A missing entry is no error: it reads as 0 or as the default font. SetGrid takes its
 * keys from the layout, so the layout used for reading must be the one used for writing.
 */
#include "platform/modules/grids/GridLook.h"

#include "platform/modules/grids/GridStyleLayout.h"
#include "platform/ui/DrawnFontFamily.h"

#include <cstdlib>
#include <tuple>

int GridLook::Value(int part, int param) const
{
    const auto found = values.find({part, param});
    return found == values.end() ? 0 : found->second;
}

Font GridLook::FontOf(int part) const
{
    const auto found = fonts.find(part);
    return found == fonts.end() ? TextFieldLook{}.font : found->second;
}

TextFieldLook GridLook::Field(int part) const
{
    TextFieldLook field;
    // The font comes as stored; the separate kFontSize value is not applied to it here.
    field.font = FontOf(part);
    const auto colour = [this, part](int param) { return static_cast<COLORREF>(Value(part, param)); };
    // A part with no stored colours gets 0, black, for text and background alike.
    field.text = colour(kFontColour);
    field.back = colour(kBackground);
    field.textUp = colour(kRiseFontColour);
    field.backUp = colour(kRiseBackground);
    field.textDown = colour(kFallFontColour);
    field.backDown = colour(kFallBackground);
    return field;
}

void GridLook::SetField(int part, const TextFieldLook& field)
{
    fonts[part] = field.font;
    const auto set = [this, part](int param, COLORREF colour) { values[{part, param}] = static_cast<int>(colour); };
    set(kFontColour, field.text);
    set(kBackground, field.back);
    set(kRiseFontColour, field.textUp);
    set(kRiseBackground, field.backUp);
    set(kFallFontColour, field.textDown);
    set(kFallBackground, field.backDown);
    // The size is also kept as a value so that it can be overridden like any parameter: a height
    // of -12 is stored as 12.
    values[{part, kFontSize}] = std::abs(field.font.height);
}

void GridLook::SetGrid(const GridStyleLayout& layout, bool horizontal, bool vertical, int colouring, const Pen& pen)
{
    const int part = layout.StylePart();
    values[{part, layout.horizontalGrid}] = horizontal ? 1 : 0;
    values[{part, layout.verticalGrid}] = vertical ? 1 : 0;
    values[{part, layout.colouring}] = colouring;
    values[{part, layout.PenType()}] = pen.style;
    values[{part, layout.PenColour()}] = static_cast<int>(pen.color);
    values[{part, layout.PenWidth()}] = pen.width;
}

GridLook GridLook::Rows(COLORREF oddText, COLORREF oddBack, COLORREF evenText, COLORREF evenBack, COLORREF rise,
                        COLORREF fall, COLORREF riseBack, COLORREF fallBack)
{
    GridLook look;
    // Both row parts share the rise and fall colours. Each text colour is followed by its
    // background here, unlike in the order of this method's parameters.
    for (const auto& [part, text, back] : {std::tuple{kOddRows, oddText, oddBack}, std::tuple{kEvenRows, evenText, evenBack}})
        look.SetField(part, TextFieldLook{Font{DrawnFontFamily::Of(L"Tahoma"), -12}, text, back, rise, riseBack, fall, fallBack});
    return look;
}
