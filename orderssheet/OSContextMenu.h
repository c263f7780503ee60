#pragma once
#include "platform/controls/ITableContextMenu.h"
#include "platform/core/MenuItemImages.h"
#include "platform/res/MenuItem.h"
#include "platform/ui/Image.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class OrderSheetMainDlg;

// The context menu of a sheet's tables (menu 1291): "Przenieś na" with the
// other panels and the mode switch, each with its picture. UI thread only.
class OSContextMenu : public ITableContextMenu {
public:
    static constexpr unsigned kMenuId = 1291;
    static constexpr unsigned kMoveToPanel = 33921;
    static constexpr unsigned kMode = 33924;
    // Commands of the panels in the "Przenieś na" sub-menu.
    static constexpr unsigned kFirstPanelCommand = 100000;
    static constexpr unsigned kOffersModeString = 475;
    static constexpr unsigned kOrdersModeString = 474;

    explicit OSContextMenu(OrderSheetMainDlg* window) : m_window(window) {}

    void Show(int x, int y) override;
    void OnCommand(unsigned command) override;

    // The menu as Show tracks it.
    std::vector<MenuItem> BuildMenu();
    const std::map<unsigned, std::shared_ptr<const Image>>& GetItemImages() const { return m_images.Get(); }

private:
    void UpdateModeItemText(std::vector<MenuItem>& items) const;

    OrderSheetMainDlg* m_window;
    MenuItemImages m_images;
};
