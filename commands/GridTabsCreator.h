#pragma once
#include "platform/core/StyleBase.h"
#include "ribbon/RibbonTabsCreator.h"
#include "ribbon/ValmoroTab.h"

#include <span>
#include <string>

class ControlPopup;
class PopupWindowManager;
class IGenericModule;
class IDynamicGalleryHelper;
class RibbonGroup;

// Base of the grid modules' tab creators: one green context tab for the
// module's consumer, its groups built at its first showing, and the
// display-options group's controls (style popup in extended mode, colour
// buttons with "Domyślny", font buttons, "Więcej opcji").
class GridTabsCreator : public RibbonTabsCreator {
public:
    GridTabsCreator(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar, unsigned tabId, std::wstring context);

    // False without the module's consumer or when the tab cannot be added.
    bool CreateTabs() override;
    // The groups of the tab, on its first showing.
    virtual bool CreateMainTabGroups(ValmoroTab& tab) = 0;
    // Whether this edition's tab has a display-options group.
    virtual bool HasDisplayOptionsGroup() const { return true; }

protected:
    // The consumer whose windows show the tab; null when the library has none.
    virtual IGenericModule* Module() const = 0;

    RibbonGroup* AddGroup(ValmoroTab& tab, unsigned groupId, int groupIcon);
    bool AddButton(RibbonGroup* group, unsigned id, int smallIcon, int largeIcon, bool beginGroup = false);
    ControlPopup* AddPopup(RibbonGroup* group, unsigned id, int smallIcon, int largeIcon, bool beginGroup = false);
    // "Powiąż": the connected-tables gallery.
    bool AddConnectPopup(RibbonGroup* group, unsigned id);
    // "Pokaż kolumny": a check-box gallery under `galleryId`.
    bool AddColumnsPopup(RibbonGroup* group, unsigned id, unsigned galleryId,
                         std::shared_ptr<IDynamicGalleryHelper> helper);
    // In extended mode the style popup; false when it cannot be added.
    // The style button, captioned by the string `captionId` ("Styl"); only in the extended mode.
    bool AddStylePopup(RibbonGroup* group, unsigned id, unsigned galleryId, StyleType styleType, const std::wstring& noun,
                       unsigned captionId);
    // Colour buttons with "Domyślny"; a listed id in `groupStarts` begins a
    // group; an id of 0 is a disabled blank spacer.
    bool AddColourButtons(RibbonGroup* group, std::span<const unsigned> ids, std::span<const int> icons,
                          std::span<const unsigned> groupStarts);
    bool AddFontButtons(RibbonGroup* group, unsigned larger, unsigned smaller, unsigned restore);
    // "Więcej opcji": the popup `manager` makes, starting a group.
    bool AddMoreOptions(RibbonGroup* group, unsigned id, std::shared_ptr<PopupWindowManager> manager);
    // Icons of the grid tabs' colour buttons, in button order.
    static constexpr int kColourIcons[12] = {901, 900, 899, 898, 897, 896, 895, 894, 893, 892, 891, 890};

private:
    const unsigned m_tabId;
    const std::wstring m_context;
};

// A grid module's context tab: its creator builds its groups.
class GridTab : public ValmoroTab {
public:
    explicit GridTab(GridTabsCreator* creator) : ValmoroTab(ertlModule, creator), m_creator(creator) {}

protected:
    bool CreateGroups() override { return m_creator->CreateMainTabGroups(*this); }

private:
    GridTabsCreator* m_creator;
};
