/*
 * Holds a yes/no value that is edited through its two captions or, in check box style, toggled in
 * place. Captions come in through SetValue, which tells nobody; the space bar and the left button
 * go through Toggle, which flips the value and notifies the grid.
 */
#include "platform/kit/PropertyGridItemBool.h"

#include "platform/ui/Graphics.h"

void PropertyGridItemBool::SetTrueFalseText(std::wstring trueText, std::wstring falseText)
{
    // Both captions must tell the values apart, or the choice could not be read back.
    if (trueText.empty() || falseText.empty() || trueText == falseText)
        return;
    m_trueText = std::move(trueText);
    m_falseText = std::move(falseText);
}

bool PropertyGridItemBool::SetValue(const std::wstring& text)
{
    if (text != m_trueText && text != m_falseText)
        return false;
    m_bool = text == m_trueText;
    return true;
}

std::vector<std::wstring> PropertyGridItemBool::GetConstraints() const
{
    // A check box offers no choices, as it is toggled and not picked from a list.
    if (m_checkBox)
        return {};
    return {m_trueText, m_falseText};
}

void PropertyGridItemBool::DrawValue(Graphics& graphics, const CRect& rect) const
{
    if (!m_checkBox) {
        PropertyGridItem::DrawValue(graphics, rect);
        return;
    }
    // Centres a box of 13 pixels: with rect.top 10 and a height of 21, top is 10 + 8 / 2 = 14.
    const int top = rect.top + (rect.Height() - 13) / 2;
    const CRect box{rect.left, top, rect.left + 13, top + 13};
    graphics.FillSolidRect(box, RGB(255, 255, 255));
    graphics.DrawRectangle(box, Pen{Pen::Solid, 1, RGB(51, 51, 51)});
    if (m_bool) {
        const CPoint tick[] = {{box.left + 3, box.top + 6}, {box.left + 5, box.top + 9}, {box.left + 10, box.top + 3}};
        graphics.DrawPolyline(tick, Pen{Pen::Solid, 2, RGB(51, 51, 51)});
    }
}

bool PropertyGridItemBool::OnChar(unsigned character)
{
    // False leaves the character to the grid, which may then act on it itself.
    if (!m_checkBox || character != L' ' || IsReadOnly())
        return false;
    Toggle();
    return true;
}

bool PropertyGridItemBool::OnLButtonDown(CPoint /*point*/)
{
    if (!m_checkBox || IsReadOnly())
        return false;
    Toggle();
    return true;
}

void PropertyGridItemBool::Toggle()
{
    m_bool = !m_bool;
    OnValueChanged();
}
