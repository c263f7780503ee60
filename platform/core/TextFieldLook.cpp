/*
 * Converts between a style's numbered parameters and a plain set of one font and six colours.
 * Reading starts from the defaults, so a missing font keeps the default one, while colours are
 * taken from the field without such a fallback. Writing does no range check of its own.
 */
#include "platform/core/TextFieldLook.h"

#include "platform/core/StyleTextField.h"
#include "platform/core/StyleValueRange.h"

TextFieldLook TextFieldLook::Of(const StyleBase& field)
{
    TextFieldLook look;
    if (const auto font = field.GetGdiObject(StyleTextField::FontParam); font && std::holds_alternative<Font>(*font))
        look.font = StyleValueRange::CheckedFont(std::get<Font>(*font));
    // Only a font read from the field can bring a 0 here, as the look starts at -12.
    if (look.font.height == 0)
        look.font.height = TextFieldLook{}.font.height;
    // Keeps the low 24 bits: a stored -1 becomes 0xFFFFFF, white.
    const auto colour = [&field](int parameter) { return static_cast<COLORREF>(field.GetValue(parameter)) & 0xFFFFFF; };
    look.text = colour(StyleTextField::TextColor);
    look.back = colour(StyleTextField::BkColor);
    look.textUp = colour(StyleTextField::RiseTextColor);
    look.backUp = colour(StyleTextField::RiseBkColor);
    look.textDown = colour(StyleTextField::FallTextColor);
    look.backDown = colour(StyleTextField::FallBkColor);
    return look;
}

void TextFieldLook::WriteTo(StyleBase& field) const
{
    field.SetGdiObject(StyleTextField::FontParam, font);
    const auto set = [&field](int parameter, COLORREF colour) { field.SetValue(parameter, static_cast<int>(colour)); };
    set(StyleTextField::TextColor, text);
    set(StyleTextField::BkColor, back);
    set(StyleTextField::RiseTextColor, textUp);
    set(StyleTextField::RiseBkColor, backUp);
    set(StyleTextField::FallTextColor, textDown);
    set(StyleTextField::FallBkColor, backDown);
    // Comes after the writes, so that the field ends unmarked.
    field.ResetModFlags();
}
