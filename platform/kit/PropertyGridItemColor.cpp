/*
 * Shows and edits a colour through the shared text helpers, so SetValue reads the form GetValue
 * writes; a text that does not read leaves the colour as it was.
 */
#include "platform/kit/PropertyGridItemColor.h"

#include "platform/kit/PropertyGridValueText.h"
#include "platform/ui/Graphics.h"

std::wstring PropertyGridItemColor::GetValue() const { return PropertyGridValueText::WriteColor(m_color); }

bool PropertyGridItemColor::SetValue(const std::wstring& text)
{
    const auto color = PropertyGridValueText::ReadColor(text);
    if (!color)
        return false;
    m_color = *color;
    return true;
}

void PropertyGridItemColor::DrawValue(Graphics& graphics, const CRect& rect) const
{
    // With rect.left 100 the sample spans 100 to 120 and the text starts at 124.
    const CRect sample{rect.left, rect.top + 3, rect.left + 20, rect.bottom - 3};
    graphics.FillSolidRect(sample, m_color);
    graphics.DrawRectangle(sample, Pen{Pen::Solid, 1, RGB(0, 0, 0)});
    CRect textRect{sample.right + 4, rect.top, rect.right, rect.bottom};
    graphics.DrawText(GetValue(), textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
