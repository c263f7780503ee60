#pragma once
#include "platform/controls/ITableContextMenu.h"
#include "platform/core/MenuItemImages.h"

#include <vector>

class Wnd;

// The context menu of the statistics tables and the overall pane (menu
// 942): "Przenieś na", with its picture, and the other panels, which moves
// the window there.
class SessionStatisticsContextMenu : public ITableContextMenu {
public:
    static constexpr unsigned kMenuId = 942;
    static constexpr unsigned kMoveToPanel = 33921;
    static constexpr unsigned kFirstPanelCommand = 100000;
    // The module kind whose picture "Przenieś na" shows.
    static constexpr int kMoveToPanelImageKind = 113;

    explicit SessionStatisticsContextMenu(Wnd* window) : m_window(window) {}

    void Show(int x, int y) override;
    void OnCommand(unsigned command) override;

    // The menu as Show tracks it.
    std::vector<MenuItem> BuildMenu();
    const MenuItemImages& GetItemImages() const { return m_images; }

private:
    Wnd* m_window;
    MenuItemImages m_images;
};
