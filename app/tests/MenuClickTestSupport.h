#pragma once
#include "platform/qt/QtTestInput.h"
#include "platform/res/MenuItem.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

// Clicks the item of the caption in the first menu that opens, as the mouse
// does, from a timer that runs within the menu's own loop; after a moment, as
// a person reads the menu first.
class MenuItemClicker : public Wnd {
public:
    // `stays`: the window that must stay shown while the menu is open.
    MenuItemClicker(std::wstring caption, const Wnd& stays) : m_caption(std::move(caption)), m_stays(stays) {}
    ~MenuItemClicker() override { DestroyWindow(); }
    bool Start() { return Create(L"", 0, {0, 0, 1, 1}) && SetTimer(1, 50) != 0; }
    bool Clicked() const { return m_clicked; }
    bool StayedShown() const { return m_stayedShown; }

protected:
    void OnTimer(unsigned) override
    {
        const std::vector<MenuPopupWnd*> levels = MenuTracker::OpenLevels();
        if (m_clicked || levels.empty())
            return;
        m_stayedShown = m_stayedShown && m_stays.IsWindowVisible();
        if (++m_ticksOpen < 6)
            return;
        const std::vector<MenuItem>& items = levels.front()->GetItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].caption == m_caption) {
                const CRect item = levels.front()->GetItemRect(static_cast<int>(i));
                m_clicked = true;
                QtTestInput::ClickAt(*levels.front(), {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
                return;
            }
    }

private:
    std::wstring m_caption;
    const Wnd& m_stays;
    bool m_stayedShown = true;
    int m_ticksOpen = 0;
    bool m_clicked = false;
};
