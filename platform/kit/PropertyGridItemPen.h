#pragma once
#include "platform/kit/PropertyGridItem.h"
#include "platform/ui/Pen.h"

// A pen, written "style; width; R; G; B" with the style by its Polish name,
// beside a sample line.
class PropertyGridItemPen : public PropertyGridItem {
public:
    PropertyGridItemPen(std::wstring caption, const Pen& pen) : PropertyGridItem(std::move(caption)), m_pen(pen) {}

    const Pen& GetPen() const { return m_pen; }
    std::wstring GetValue() const override;
    bool SetValue(const std::wstring& text) override;
    void DrawValue(Graphics& graphics, const CRect& rect) const override;

private:
    Pen m_pen;
};
