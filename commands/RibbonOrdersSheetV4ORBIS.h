#pragma once
#include "commands/GridTabsCreator.h"

#include <memory>

class OrdersSheetManager;
class PopupWindowManager;
class RibbonTab;

// The orders-sheet tabs "Arkusz zleceń", "Kolumna", "Wiersz zlecenia" and
// "Wiersz aktualnej ceny": green context tabs ("Arkusz zlecen") of the
// orders-sheet module, shown while a sheet window is active; their groups
// are built when a tab is first shown. Every control's command goes to
// CmdTargetOrdersSheet.
class RibbonOrdersSheetV4ORBIS : public GridTabsCreator {
public:
    static constexpr unsigned kMainTab = 68;
    static constexpr unsigned kColumnTab = 347;
    static constexpr unsigned kOrderRowTab = 348;
    static constexpr unsigned kRowCurrValueTab = 350;
    static constexpr unsigned kContentGroup = 439;
    static constexpr unsigned kVisibilityGroup = 464;
    static constexpr unsigned kDisplayGroup = 245;

    // Without a manager no tab is made (the module is absent).
    RibbonOrdersSheetV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar, OrdersSheetManager* manager);

    bool CreateTabs() override;

    // The group builders of the four tabs.
    bool CreateMainTabGroups(ValmoroTab& tab) override;
    bool CreateColumnTabGroups(ValmoroTab& tab);
    bool CreateOrderRowTabGroups(ValmoroTab& tab);
    bool CreateRowCurrValueTabGroups(ValmoroTab& tab);
    virtual bool CreateDisplayOptionsGroup(ValmoroTab& tab);

    // A group of that id captioned with the text after the first line feed
    // of `text`, appended to the tab.
    RibbonGroup* AddToolbarGroup(RibbonTab& tab, unsigned groupId, const std::wstring& text);
    // The controls of "Zawartość" or "Widoczność"; a null group throws
    // std::invalid_argument, a group of another id gets nothing.
    void SetupMainTabGroup(RibbonGroup* group);

protected:
    IGenericModule* Module() const override;

private:
    void SetupContentGroup(RibbonGroup& group);
    void SetupVisibilityGroup(RibbonGroup& group);
    // "Nowe zlecenie:" and the new-order font and background buttons.
    bool AddNewOrderColours(RibbonGroup* group, unsigned font, unsigned fontCaption, unsigned background,
                            unsigned backgroundCaption);
    // The colour, font and restore buttons of the order-row and current-price-row tabs.
    bool CreateRowTabGroups(ValmoroTab& tab, std::span<const unsigned> colours, unsigned larger, unsigned smaller,
                            unsigned restoreFont, unsigned restore);
    bool AddRestoreButton(RibbonGroup* group, unsigned id);
    bool AddPopupEx(RibbonGroup* group, unsigned id, std::shared_ptr<PopupWindowManager> manager, int icon);

    OrdersSheetManager* m_manager;
    RibbonGroup* m_contentGroup = nullptr;
    RibbonGroup* m_visibilityGroup = nullptr;
};
