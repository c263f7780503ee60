/*
 * Keeps a position clamped to a range and paints it as a fraction.
 */
#include "platform/kit/ProgressCtrl.h"

#include "platform/kit/PaintManager.h"

#include <algorithm>

void ProgressCtrl::SetRange(int low, int high)
{
    m_low = low;
    // std::clamp needs low <= high, so a reversed range collapses to low.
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
    PaintManager& painter = PaintManager::Get();
    painter.FillStatusBar(graphics, GetClientRect());
    const int span = m_high - m_low;
    // Position 25 in 0 to 100 gives 0.25; an empty range gives 0.
    painter.DrawProgress(graphics, GetClientRect(), span > 0 ? static_cast<double>(m_pos - m_low) / span : 0.0);
}
