#pragma once
#include "app/MainFrameSetup.h"
#include "ribbon/IRibbonEditionFactory.h"

#include <list>
#include <memory>
#include <string>

class AboutDlgData;
class ArgumentParser;
class ChooseAssetChartParams;
class CmdTargetChartProcessor;
class CmdTargetGeneralProcessor;
class ConsumerManager;
class CrashHandlerBase;
class DataVersionUpdater;
class GlobalSettingsV4Plura;
class HelpBase;
class IGlobalSettingsHost;
class IUpdatesHandler;
class OrdersSheetManager;
class PulpitFrame;
class RibbonPAPTabs;
class StylePreviewGalleryHelper;

// Everything that differs between editions is made here. The base supplies
// the products every edition shares and holds the edition code and product
// name; the edition's factory supplies the rest. Products are shared except
// the main frame and the gallery helpers, which the caller owns. Allocation
// failure throws std::bad_alloc.
class Valmoro4FactoryBase : public IRibbonEditionFactory {
public:
    Valmoro4FactoryBase(const Valmoro4FactoryBase&) = delete;
    Valmoro4FactoryBase& operator=(const Valmoro4FactoryBase&) = delete;
    ~Valmoro4FactoryBase() override;

    // No edition has news tabs: always empty.
    virtual std::shared_ptr<RibbonPAPTabs> CreatePAPTabs(RibbonsFactory* factory, ValmoroRibbonBar* bar);

    // A new main frame for the setup last given; the caller owns it.
    virtual PulpitFrame* CreateMainFrame() = 0;
    void SetMainFrameSetup(const MainFrameSetup& setup) { m_frameSetup = setup; }
    // New style-gallery helpers, owned by the caller (the gallery).
    virtual StylePreviewGalleryHelper* CreateChartStyleGalleryHelper(StyleType styleType, bool renameMode,
                                                                     bool ownMenuOnly) = 0;
    virtual StylePreviewGalleryHelper* CreateStyleGalleryHelper(StyleType styleType, bool renameMode) = 0;

    virtual std::shared_ptr<CmdTargetGeneralProcessor> CreateGeneralProcessor() = 0;
    virtual std::shared_ptr<ChooseAssetChartParams> CreateChooseAssetChartParams() = 0;
    virtual std::shared_ptr<CmdTargetChartProcessor> CreateChartProcessor() = 0;
    // The global settings read their file while they are made, through `host`.
    virtual std::shared_ptr<GlobalSettingsV4Plura> CreateGlobalSettings(IGlobalSettingsHost& host) = 0;
    virtual std::shared_ptr<ConsumerManager> CreateConsumerManager() = 0;
    virtual std::shared_ptr<OrdersSheetManager> CreateOrdersSheetManager();
    virtual std::shared_ptr<ArgumentParser> CreateArgumentParser();
    // A copy of the About box's data, which the caller may change.
    virtual std::shared_ptr<AboutDlgData> GetAboutDlgData();
    virtual std::shared_ptr<HelpBase> CreateHelp() = 0;
    virtual std::shared_ptr<IUpdatesHandler> CreateUpdatesHandler();
    virtual std::shared_ptr<CrashHandlerBase> CreateCrashReportHandler();
    virtual std::shared_ptr<DataVersionUpdater> CreateDataVersionUpdater();

    std::wstring GetProductName() const { return m_productName; }
    int GetEditionCode() const { return m_editionCode; }

protected:
    Valmoro4FactoryBase();
    const MainFrameSetup& GetMainFrameSetup() const { return m_frameSetup; }

private:
    std::shared_ptr<AboutDlgData> m_aboutDlgData;
    MainFrameSetup m_frameSetup;
    int m_editionCode;
    std::wstring m_productName;
};
