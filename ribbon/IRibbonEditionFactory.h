#pragma once
#include "platform/core/StyleBase.h"
#include "ribbon/EmptyTabsCreator.h"
#include "ribbon/IDynamicGalleryHelper.h"

#include <list>
#include <memory>
#include <string>

class RibbonsFactory;
class RibbonStyleEditTabs;
class RibbonTabsCreator;
class ValmoroRibbonBar;

// What the ribbons factory asks of the edition: the tab creators and the
// module style galleries that differ between editions. The edition factory of
// the application implements it.
class IRibbonEditionFactory {
public:
    virtual ~IRibbonEditionFactory() = default;

    // Ribbon tab creators; each keeps the ribbons factory and the ribbon bar
    // and builds its tabs when the ribbons factory asks.
    virtual std::shared_ptr<RibbonTabsCreator> CreateMainTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) = 0;
    virtual std::shared_ptr<RibbonTabsCreator> CreateChartsTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) = 0;
    virtual std::shared_ptr<RibbonTabsCreator> CreateTransListsTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) = 0;
    virtual std::shared_ptr<RibbonTabsCreator> CreateTransactionsMonitorTabs(RibbonsFactory* factory,
                                                                            ValmoroRibbonBar* bar) = 0;
    virtual std::shared_ptr<RibbonTabsCreator> CreateOffersTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) = 0;
    virtual std::shared_ptr<RibbonTabsCreator> CreateDetailsTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) = 0;
    virtual std::shared_ptr<RibbonTabsCreator> CreateOrdersSheetTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) = 0;
    virtual std::shared_ptr<RibbonTabsCreator> CreateSessionStatisticsTabs(RibbonsFactory* factory,
                                                                          ValmoroRibbonBar* bar) = 0;
    virtual std::shared_ptr<RibbonTabsCreator> CreateTablesTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) = 0;
    // The context tabs of a selected drawing; an edition without them adds none.
    virtual std::shared_ptr<RibbonTabsCreator> CreateFormationsTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar)
    {
        return std::make_shared<EmptyTabsCreator>(factory, bar);
    }

    // A new module tab's style-gallery helper, owned by the caller (the gallery).
    // The ribbon knows it by its gallery interface only: the style galleries
    // live in a layer above the ribbon.
    virtual IDynamicGalleryHelper* CreateModuleStyleGalleryHelper(StyleType styleType, const std::wstring& noun) = 0;
    // Appends the edition's style-edit tab creators to `creators`.
    virtual void CreateStyleEditTabs(std::list<std::shared_ptr<RibbonStyleEditTabs>>& creators,
                                     RibbonsFactory* factory, ValmoroRibbonBar* bar) = 0;
};
