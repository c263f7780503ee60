#pragma once
#include "platform/kit/PropertyGridItem.h"
#include "platform/ui/Color.h"

// A colour, written "R; G; B" beside a sample of it.
class PropertyGridItemColor : public PropertyGridItem {
public:
    PropertyGridItemColor(std::wstring caption, COLORREF color) : PropertyGridItem(std::move(caption)), m_color(color) {}

    COLORREF GetColor() const { return m_color; }
    std::wstring GetValue() const override;
    bool SetValue(const std::wstring& text) override;
    void DrawValue(Graphics& graphics, const CRect& rect) const override;

private:
    COLORREF m_color;
};
