/*
 * Chooses the concrete class behind the products that the base leaves to the edition and returns
 * each under its base type, so callers need not know the edition's classes. The ribbon methods
 * hand the ribbon factory and the bar on to the creator they make. Two methods also depend on
 * state set up beforehand: the main frame is built from the setup stored in the base, and the
 * orders sheet tabs look up a module through the mediator. Nothing made here is kept, so a second
 * call gives a second object.
 */
#include "app/Valmoro4OrbisFactory.h"

#include "app/AppMediator.h"
#include "app/ChooseAssetChartParamsV4Orbis.h"
#include "app/ConsumerManagerV4Orbis.h"
#include "app/GlobalSettingsV4ORBIS.h"
#include "app/HelpV4Orbis.h"
#include "app/MainFrame.h"
#include "commands/CmdTargetChartProcessorV4ORBIS.h"
#include "commands/CmdTargetGeneralProcessorV4Orbis.h"
#include "commands/FormationsRibbonTabsCreator.h"
#include "commands/RibbonChartsTabsV4ORBIS.h"
#include "commands/RibbonDetailsTabsV4ORBIS.h"
#include "commands/RibbonOffersTabsV4ORBIS.h"
#include "commands/RibbonOrdersSheetV4ORBIS.h"
#include "commands/RibbonSessionStatisticsV4ORBIS.h"
#include "commands/RibbonTablesTabsV4ORBIS.h"
#include "commands/RibbonTransListsTabsV4ORBIS.h"
#include "commands/RibbonTransactionsMonitorTabsV4ORBIS.h"
#include "commands/ValmoroMainTabsV4Orbis.h"
#include "orderssheet/OrdersSheetManager.h"
#include "styles/RibbonStyleChartElementTabsV4Orbis.h"
#include "styles/RibbonStyleChartTabsV4Orbis.h"
#include "styles/RibbonStyleDetailsTabsV4Orbis.h"
#include "styles/RibbonStyleFormation.h"
#include "styles/RibbonStyleOffersTabsV4Orbis.h"
#include "styles/RibbonStyleOrdersSheetV4Orbis.h"
#include "styles/RibbonStyleSessionStatisticsTabsV4Orbis.h"
#include "styles/RibbonStyleTableTabsV4Orbis.h"
#include "styles/RibbonStyleTextFieldTabs.h"
#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"
#include "styles/RibbonStyleTransactionsTabsV4Orbis.h"
#include "styles/StylePreviewGalleryHelperV4ORBIS.h"

// The creator gets the plain pointers as they came; factory and bar are not taken over here, and
// only the creator itself is shared. The other tab methods work the same way.
std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateMainTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar)
{
    return std::make_shared<ValmoroMainTabsV4Orbis>(factory, bar);
}

std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateChartsTabs(RibbonsFactory* factory,
                                                                         ValmoroRibbonBar* bar)
{
    return std::make_shared<RibbonChartsTabsV4ORBIS>(factory, bar);
}

std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateTransListsTabs(RibbonsFactory* factory,
                                                                             ValmoroRibbonBar* bar)
{
    return std::make_shared<RibbonTransListsTabsV4ORBIS>(factory, bar);
}

std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateTransactionsMonitorTabs(RibbonsFactory* factory,
                                                                                      ValmoroRibbonBar* bar)
{
    return std::make_shared<RibbonTransactionsMonitorTabsV4ORBIS>(factory, bar);
}

std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateOffersTabs(RibbonsFactory* factory,
                                                                         ValmoroRibbonBar* bar)
{
    return std::make_shared<RibbonOffersTabsV4ORBIS>(factory, bar);
}

std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateDetailsTabs(RibbonsFactory* factory,
                                                                          ValmoroRibbonBar* bar)
{
    return std::make_shared<RibbonDetailsTabsV4ORBIS>(factory, bar);
}

// Unlike the other tabs, these also take the orders sheet manager, which is found by name among
// the mediator's modules. Calling CreateOrdersSheetManager instead would give a second, unrelated
// manager.
std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateOrdersSheetTabs(RibbonsFactory* factory,
                                                                              ValmoroRibbonBar* bar)
{
    // The mediator may not have been made yet; the lookup is then skipped.
    AppMediator* mediator = AppMediator::InstanceIfMade();
    // The cast gives null both for a module that was not found and for one of another type, so
    // sheets is either a real manager or null.
    auto* sheets = mediator ? dynamic_cast<OrdersSheetManager*>(mediator->FindModuleByName(OrdersSheetManager::kModuleName))
                            : nullptr;
    // A null manager still yields a creator. The pointer is passed without ownership.
    return std::make_shared<RibbonOrdersSheetV4ORBIS>(factory, bar, sheets);
}

std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateSessionStatisticsTabs(RibbonsFactory* factory,
                                                                                    ValmoroRibbonBar* bar)
{
    return std::make_shared<RibbonSessionStatisticsV4ORBIS>(factory, bar);
}

std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateTablesTabs(RibbonsFactory* factory,
                                                                         ValmoroRibbonBar* bar)
{
    return std::make_shared<RibbonTablesTabsV4ORBIS>(factory, bar);
}

std::shared_ptr<RibbonTabsCreator> Valmoro4OrbisFactory::CreateFormationsTabs(RibbonsFactory* factory,
                                                                             ValmoroRibbonBar* bar)
{
    return std::make_shared<FormationsRibbonTabsCreator>(factory, bar);
}

// Needs SetMainFrameSetup first: the frame is built from the setup stored at the time of the call,
// and a setup given later counts only for the next frame.
PulpitFrame* Valmoro4OrbisFactory::CreateMainFrame()
{
    const MainFrameSetup& setup = GetMainFrameSetup();
    return new MainFrame(setup.monitors, setup.extended, setup.themes);
}

StylePreviewGalleryHelper* Valmoro4OrbisFactory::CreateChartStyleGalleryHelper(StyleType styleType, bool renameMode,
                                                                               bool ownMenuOnly)
{
    return new StylePreviewGalleryHelperV4ORBIS(styleType, renameMode, ownMenuOnly);
}

// The chart helper with ownMenuOnly fixed to false: renameMode true here makes the same helper as
// CreateChartStyleGalleryHelper with true and false.
StylePreviewGalleryHelper* Valmoro4OrbisFactory::CreateStyleGalleryHelper(StyleType styleType, bool renameMode)
{
    return new StylePreviewGalleryHelperV4ORBIS(styleType, renameMode, false);
}

// Uses the constructor that takes a noun in place of the two flags, so neither renameMode nor
// ownMenuOnly can be chosen through this method.
StylePreviewGalleryHelper* Valmoro4OrbisFactory::CreateModuleStyleGalleryHelper(StyleType styleType,
                                                                                const std::wstring& noun)
{
    return new StylePreviewGalleryHelperV4ORBIS(styleType, noun);
}

std::shared_ptr<CmdTargetGeneralProcessor> Valmoro4OrbisFactory::CreateGeneralProcessor()
{
    return std::make_shared<CmdTargetGeneralProcessorV4Orbis>();
}

std::shared_ptr<ChooseAssetChartParams> Valmoro4OrbisFactory::CreateChooseAssetChartParams()
{
    return std::make_shared<ChooseAssetChartParamsV4Orbis>();
}

std::shared_ptr<CmdTargetChartProcessor> Valmoro4OrbisFactory::CreateChartProcessor()
{
    return std::make_shared<CmdTargetChartProcessorV4ORBIS>();
}

// The host must be ready to answer before this call, not only after it. An exception from the
// constructor reaches the caller, who then gets no settings object.
std::shared_ptr<GlobalSettingsV4Plura> Valmoro4OrbisFactory::CreateGlobalSettings(IGlobalSettingsHost& host)
{
    return std::make_shared<GlobalSettingsV4ORBIS>(host);
}

// The caller has to keep the manager it uses: asking again gives another one, not the first.
std::shared_ptr<ConsumerManager> Valmoro4OrbisFactory::CreateConsumerManager()
{
    return std::make_shared<ConsumerManagerV4Orbis>();
}

// Appends to the caller's list in the order below and leaves what is already there. A list that
// holds 2 entries ends with 13: the text field tabs come third and the formation tabs last. A
// second call with the same list adds a second set, and if making one creator throws, those before
// it stay in the list.
void Valmoro4OrbisFactory::CreateStyleEditTabs(std::list<std::shared_ptr<RibbonStyleEditTabs>>& creators,
                                               RibbonsFactory* factory, ValmoroRibbonBar* bar)
{
    // Each creator becomes a shared pointer to RibbonStyleEditTabs as it enters the list, which
    // then holds the reference made here.
    creators.push_back(std::make_shared<RibbonStyleTextFieldTabs>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleTableTabsV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleOrdersSheetV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleDetailsTabsV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleOffersTabsV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleTransactionsTabsV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleTransactionsMonitorTabsV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleChartTabsV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleChartElementTabsV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleSessionStatisticsTabsV4Orbis>(factory, bar));
    creators.push_back(std::make_shared<RibbonStyleFormation>(factory, bar));
}

std::shared_ptr<HelpBase> Valmoro4OrbisFactory::CreateHelp()
{
    return std::make_shared<HelpV4Orbis>();
}
