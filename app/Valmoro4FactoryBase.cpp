/*
 * Builds the products that do not vary by edition and holds the edition's identity: its code, its
 * name and the About data made from the code. The methods that return a product make a fresh one
 * for every call and keep no reference to it. The About data goes out as a copy, so no caller
 * changes what another gets.
 */
#include "app/Valmoro4FactoryBase.h"

#include "app/AboutDlgData.h"
#include "app/ArgumentParser.h"
#include "app/DataVersionUpdater.h"
#include "app/Valmoro4CrashReportHandler.h"
#include "app/ValmoroUpateHandler.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/util/TextHelper.h"

namespace {

const int kEditionCode = 2;
const char kProductName[] = "Valmoro 4 ORBIS";

}  // namespace

Valmoro4FactoryBase::Valmoro4FactoryBase()
    : m_editionCode(kEditionCode), m_productName(TextHelper::FromUtf8(kProductName))
{
    // Made in the body because m_aboutDlgData is declared before m_editionCode: in the initialiser
    // list it would read the code before it is set.
    m_aboutDlgData = MakeAboutDlgData(m_editionCode);
}

Valmoro4FactoryBase::~Valmoro4FactoryBase() = default;

std::shared_ptr<RibbonPAPTabs> Valmoro4FactoryBase::CreatePAPTabs(RibbonsFactory* /*factory*/,
                                                                  ValmoroRibbonBar* /*bar*/)
{
    return {};
}

std::shared_ptr<OrdersSheetManager> Valmoro4FactoryBase::CreateOrdersSheetManager()
{
    return std::make_shared<OrdersSheetManager>();
}

std::shared_ptr<ArgumentParser> Valmoro4FactoryBase::CreateArgumentParser()
{
    return std::make_shared<ArgumentParser>();
}

std::shared_ptr<AboutDlgData> Valmoro4FactoryBase::GetAboutDlgData()
{
    return m_aboutDlgData ? std::make_shared<AboutDlgData>(*m_aboutDlgData) : nullptr;
}

std::shared_ptr<IUpdatesHandler> Valmoro4FactoryBase::CreateUpdatesHandler()
{
    return std::make_shared<ValmoroUpateHandler>();
}

std::shared_ptr<CrashHandlerBase> Valmoro4FactoryBase::CreateCrashReportHandler()
{
    return std::make_shared<Valmoro4CrashReportHandler>();
}

std::shared_ptr<DataVersionUpdater> Valmoro4FactoryBase::CreateDataVersionUpdater()
{
    return std::make_shared<DataVersionUpdater>();
}
