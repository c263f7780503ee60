/*
 * Declares the factory that fills in what the base leaves abstract, from ribbon tabs to settings
 * and help. It can be used through the base or through the ribbon interface, and the overrides
 * then pick the edition's classes. It has no fields of its own: edition code, product name and
 * main frame setup all sit in the base. One can therefore be made briefly just to ask for the
 * product name, as the program's entry point does.
 */
#pragma once
#include "app/Valmoro4FactoryBase.h"
#include "styles/StylePreviewGalleryHelper.h"

// The factory of the "Valmoro 4 ORBIS" edition (edition code 2).
class Valmoro4OrbisFactory : public Valmoro4FactoryBase {
public:
    // The base constructor sets code, name and About data, so GetProductName works at once; only
    // CreateMainFrame wants a setup beforehand.
    Valmoro4OrbisFactory() = default;

    // This and the other tab methods come from IRibbonEditionFactory. CreatePAPTabs is not
    // overridden here, so the base's empty result stands.
    std::shared_ptr<RibbonTabsCreator> CreateMainTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateChartsTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateTransListsTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateTransactionsMonitorTabs(RibbonsFactory* factory,
                                                                    ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateOffersTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateDetailsTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateOrdersSheetTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateSessionStatisticsTabs(RibbonsFactory* factory,
                                                                  ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateTablesTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) override;
    std::shared_ptr<RibbonTabsCreator> CreateFormationsTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar) override;

    PulpitFrame* CreateMainFrame() override;
    StylePreviewGalleryHelper* CreateChartStyleGalleryHelper(StyleType styleType, bool renameMode,
                                                             bool ownMenuOnly) override;
    StylePreviewGalleryHelper* CreateStyleGalleryHelper(StyleType styleType, bool renameMode) override;
    StylePreviewGalleryHelper* CreateModuleStyleGalleryHelper(StyleType styleType, const std::wstring& noun) override;

    std::shared_ptr<CmdTargetGeneralProcessor> CreateGeneralProcessor() override;
    std::shared_ptr<ChooseAssetChartParams> CreateChooseAssetChartParams() override;
    std::shared_ptr<CmdTargetChartProcessor> CreateChartProcessor() override;
    std::shared_ptr<GlobalSettingsV4Plura> CreateGlobalSettings(IGlobalSettingsHost& host) override;
    std::shared_ptr<ConsumerManager> CreateConsumerManager() override;
    void CreateStyleEditTabs(std::list<std::shared_ptr<RibbonStyleEditTabs>>& creators, RibbonsFactory* factory,
                             ValmoroRibbonBar* bar) override;
    std::shared_ptr<HelpBase> CreateHelp() override;
};
