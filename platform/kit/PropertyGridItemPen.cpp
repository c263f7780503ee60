/*
 * Writes a pen as text and reads it back, with one table serving both ways: a name's place in it
 * is the style number. SetValue checks the parts one after another and replaces the pen only when
 * all of them read.
 */
#include "platform/kit/PropertyGridItemPen.h"

#include "platform/kit/PropertyGridValueText.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <iterator>

namespace {

// By the stored style numbers.
constexpr const wchar_t* kStyleNames[] = {L"Ciągła", L"Kreskowa", L"Kropkowa", L"Kreska-kropka",
                                          L"Kreska-kropka-kropka", L"Brak"};

} // namespace

std::wstring PropertyGridItemPen::GetValue() const
{
    // Guards the table index: styles 0 to 5 have names, and any other is written as its number.
    const bool known = m_pen.style >= 0 && m_pen.style < static_cast<int>(std::size(kStyleNames));
    return PropertyGridValueText::Join({known ? kStyleNames[m_pen.style] : std::to_wstring(m_pen.style),
                                        std::to_wstring(m_pen.width),
                                        PropertyGridValueText::WriteColor(m_pen.color)});
}

bool PropertyGridItemPen::SetValue(const std::wstring& text)
{
    const auto parts = PropertyGridValueText::Split(text);
    std::vector<long long> numbers;
    // There are five parts because the colour takes three, as in "Kreskowa; 2; 255; 0; 0"; the
    // width at index 1 must lie within 0 to 100.
    if (parts.size() != 5 || !PropertyGridValueText::ReadWholes(parts, 1, 1, 0, 100, numbers))
        return false;
    const auto name = std::find(std::begin(kStyleNames), std::end(kStyleNames), parts[0]);
    if (name == std::end(kStyleNames))
        return false;
    // ReadColor takes a single text, so the last three parts are joined again, here to "255; 0;
    // 0".
    const auto color = PropertyGridValueText::ReadColor(PropertyGridValueText::Join({parts[2], parts[3], parts[4]}));
    if (!color)
        return false;
    m_pen = Pen{static_cast<int>(name - std::begin(kStyleNames)), static_cast<int>(numbers[0]), *color};
    return true;
}

void PropertyGridItemPen::DrawValue(Graphics& graphics, const CRect& rect) const
{
    // The sample line is 30 pixels long, and the text starts 6 pixels after it.
    const int middle = rect.top + rect.Height() / 2;
    graphics.DrawLine({rect.left, middle}, {rect.left + 30, middle}, m_pen);
    CRect textRect{rect.left + 36, rect.top, rect.right, rect.bottom};
    graphics.DrawText(GetValue(), textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
