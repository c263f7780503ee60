#pragma once
#include "platform/kit/PropertyGridItem.h"
#include "platform/ui/Font.h"

// A font, written "face; size" followed by "B", "I", "U", "S" for bold,
// italic, underline and strike-out; the size is the character height in
// pixels. A size of 0 is the default size.
class PropertyGridItemFont : public PropertyGridItem {
public:
    PropertyGridItemFont(std::wstring caption, Font font) : PropertyGridItem(std::move(caption)), m_font(std::move(font)) {}

    const Font& GetFont() const { return m_font; }
    std::wstring GetValue() const override;
    bool SetValue(const std::wstring& text) override;

private:
    Font m_font;
};
