/*
 * Judges typed text first by value type and then by the validator, and lets a custom painter take
 * over the box's face. The painter's tracked area serves both as edit field and as hover zone;
 * without a painter neither applies.
 */
#include "ribbon/RibbonEditExControl.h"

#include "platform/controls/ITextValidator.h"
#include "platform/ui/Graphics.h"
#include "platform/util/TextHelper.h"

#include <utility>

bool RibbonEditExControl::AcceptText(const std::wstring& text)
{
    double number = 0.0;
    if (m_valueType != ValueType::Text && !TextHelper::ToDouble(text, number))
        return false;
    // Written as a negation so that NaN is refused along with 0 and negative numbers. Refusals by
    // type show no message.
    if (m_valueType == ValueType::PositiveNumber && !(number > 0.0))
        return false;
    if (!m_validator || m_validator->IsValid(text))
        return true;
    m_validator->ShowError(text);
    return false;
}

bool RibbonEditExControl::DrawOwnFace(Graphics& graphics, const CRect& rect)
{
    if (!m_painter)
        return false;
    m_painter->Draw(graphics, *this, rect);
    return true;
}

std::optional<CRect> RibbonEditExControl::GetOwnFieldRect(const CRect& /*rect*/) const
{
    if (!m_painter || m_trackArea.IsRectEmpty())
        return std::nullopt;
    return m_trackArea;
}

bool RibbonEditExControl::OnMouseOver(std::optional<CPoint> point)
{
    const bool over = m_painter && point && m_trackArea.PtInRect(*point);
    // True only when the state changes: entering the area gives true, moving on inside it false.
    return std::exchange(m_mouseOver, over) != over;
}

void RibbonEditExControl::HyperLinkDrawHelper::Draw(Graphics& graphics, const std::wstring& text, const CRect& rect,
                                                    COLORREF colour, bool hover, bool underlineAlways) const
{
    Font font = graphics.GetFont();
    font.underline = hover || underlineAlways;
    // Font, background mode and colour stay set on the graphics afterwards.
    graphics.SetFont(font);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(colour);
    CRect place = rect;
    graphics.DrawText(text, place, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
}
