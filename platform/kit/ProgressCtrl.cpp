#include "platform/kit/ProgressCtrl.h"

#include "platform/ui/Color.h"
#include "platform/ui/Graphics.h"

#include <algorithm>

void ProgressCtrl::SetRange(int low, int high)
{
    m_low = low;
    m_high = std::max(low, high);
    SetPos(m_pos);
}

void ProgressCtrl::SetPos(int pos)
{
    m_pos = std::clamp(pos, m_low, m_high);
    Invalidate();
}

void ProgressCtrl::OnPaint(Graphics& graphics)
{
    CRect filled = GetClientRect();
    const int span = m_high - m_low;
    filled.right = filled.left + (span > 0 ? filled.Width() * (m_pos - m_low) / span : 0);
    graphics.FillSolidRect(filled, RGB(0x3C, 0xB3, 0x71));
}
