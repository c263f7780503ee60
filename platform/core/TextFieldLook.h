#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

class StyleBase;

// What a module paints a text field with, read out of a StyleTextField:
// the font and the text and background colours, plain, after a rise and
// after a fall. The defaults are a light field in Tahoma.
struct TextFieldLook {
    Font font{L"Tahoma", -12};
    COLORREF text = RGB(30, 30, 30);
    COLORREF back = RGB(255, 255, 255);
    COLORREF textUp = RGB(0, 130, 50);
    COLORREF backUp = RGB(200, 240, 205);
    COLORREF textDown = RGB(200, 30, 30);
    COLORREF backDown = RGB(250, 205, 205);

    bool operator==(const TextFieldLook&) const = default;

    // The field's look; a font out of range is brought into it, a missing
    // size is the default's.
    static TextFieldLook Of(const StyleBase& field);
    // Writes every parameter into the field and leaves it unmarked.
    void WriteTo(StyleBase& field) const;
};
