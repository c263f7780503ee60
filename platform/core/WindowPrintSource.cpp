/*
 * Holds the window's handle and looks the window up before each callback, so once it is gone the
 * size is empty, the count is 0 and painting does nothing.
 */
#include "platform/core/WindowPrintSource.h"

#include "platform/ui/Wnd.h"

WindowPrintSource::WindowPrintSource(Wnd& window, std::wstring title, LayoutFunction layout, PaintFunction paint)
    : m_window(window.GetSafeHwnd()), m_title(std::move(title)), m_layout(std::move(layout)), m_paint(std::move(paint))
{
}

CSize WindowPrintSource::GetPageSize() const
{
    return GetSourceWnd() ? m_layout().pageSize : CSize{};
}

int WindowPrintSource::GetPageCount() const
{
    return GetSourceWnd() ? m_layout().pageCount : 0;
}

void WindowPrintSource::PaintPage(Graphics& graphics, int page) const
{
    // Pages count from 0: with pageCount 3, pages 0 to 2 are drawn and 3 is ignored.
    if (GetSourceWnd() && page >= 0 && page < m_layout().pageCount)
        m_paint(graphics, page);
}

Wnd* WindowPrintSource::GetSourceWnd() const
{
    return Wnd::FromHandle(m_window);
}
