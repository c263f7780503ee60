/*
 * Supplies a popup button with a small child window that paints a fixed note. The window is a
 * member of the manager, created on request and reused while its handle lives.
 */
#include "commands/MoreTableOptionsPopupManager.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"

MoreTableOptionsPopupManager::MoreTableOptionsPopupManager(std::wstring note) : m_window(std::move(note)) {}

bool MoreTableOptionsPopupManager::CreateWindowObj(Wnd* parent)
{
    // A live window is kept as it is, so `parent` matters only when there is no window yet or the
    // earlier one was destroyed.
    if (Wnd::IsWindow(m_window.GetSafeHwnd()))
        return true;
    return m_window.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 220, 48}, parent);
}

void MoreTableOptionsPopupManager::Note::OnPaint(Graphics& graphics)
{
    CRect rect = GetClientRect();
    graphics.FillSolidRect(rect, RGB(250, 250, 250));
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(RGB(60, 60, 60));
    // Insets the text by 8 at the sides and 4 above and below: a 220 by 48 client area leaves 204
    // by 40.
    rect = {rect.left + 8, rect.top + 4, rect.right - 8, rect.bottom - 4};
    graphics.DrawText(m_text, rect, DT_LEFT | DT_WORDBREAK);
}
