/*
 * Stores a pane's properties and keeps its bar up to date: new text only needs a repaint, while
 * width, visibility or a hosted window call for a new layout. A pane without a bar just keeps the
 * value.
 */
#include "platform/kit/StatusBarPane.h"

#include "platform/kit/PaintManager.h"
#include "platform/kit/StatusBar.h"
#include "platform/ui/Graphics.h"

void StatusBarPane::SetText(const std::wstring& text)
{
    m_text = text;
    if (m_bar)
        m_bar->Invalidate();
}

void StatusBarPane::SetWidth(int width)
{
    m_width = width;
    if (m_bar)
        m_bar->RecalcLayout();
}

void StatusBarPane::SetCustomizationVisible(bool visible)
{
    m_visible = visible;
    if (m_bar)
        m_bar->RecalcLayout();
}

void StatusBarPane::SetControl(Wnd* control)
{
    m_control = control;
    if (m_bar)
        m_bar->RecalcLayout();
}

void StatusBarPane::Draw(Graphics& graphics, const CRect& rect) { PaintManager::Get().DrawStatusPane(graphics, *this, rect); }
