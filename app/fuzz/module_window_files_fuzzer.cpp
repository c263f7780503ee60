// Feeds arbitrary bytes to the window files of every module as each module
// opens one into a panel: the chart, the table, the files generator, the grid
// windows (details, offers, trades list, transactions monitor), the orders
// sheet and the alerts manager (whose file also carries alerts, read as a
// panel's alerts are). Their instrument is "AAA" of the provider "Testowy",
// as in the seeds.
#include "alerts/AlertModule.h"
#include "alerts/AlertWindowFactory.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/Asset.h"
#include "platform/core/Settings.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/Markup.h"
#include "platform/util/testing/FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

struct Program {
    Program()
    {
        provider.m_assets.emplace_back(&provider, L"AAA", L"SPÓŁKA AAA SA", AssetParams(1));
        ON_CALL(mediator, GetRunningProvider(_)).WillByDefault(Return(&provider));
        ON_CALL(mediator, GetCurrentProvider()).WillByDefault(Return(&provider));
        PluginBase::Init(&mediator);
        // The program lives until the process ends: its windows may still
        // call the mediator from the exit handlers.
        ::testing::Mock::AllowLeak(&mediator);
        modules = {&chart, &table, &filesGenerator, &details, &offers, &trades, &monitor, &ordersSheet, &alerts};
    }

    ListProvider provider{L"Testowy", {}};
    NiceMock<MockAppMediator> mediator;
    ChartConsumer chart;
    TableConsumer table;
    AppFilesGeneratorConsumer filesGenerator;
    DetailsCons details;
    OffersConsumer offers;
    TransListCons trades;
    TransactionsMonitorConsumer monitor;
    OrdersSheetManager ordersSheet;
    AlertModule alerts{{.windows = std::make_shared<AlertWindowFactory>()}};
    std::vector<IGenericModule*> modules;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static UILoop loop{UILoop::TimeSource::Manual};
    static Program* program = new Program;
    const std::wstring path = FuzzInputFile(data, size, "window.v4w");
    {
        // The windows opened are the panel's children, gone with it.
        Wnd panel;
        if (!panel.Create(L"", WS_VISIBLE, {0, 0, 600, 400}))
            return 0;
        for (IGenericModule* module : program->modules)
            module->OpenWindowFromFile(&panel, path, 0);
        loop.PumpUntilIdle();
        program->ordersSheet.CloseAllWindows();
        panel.DestroyWindow();
        loop.PumpUntilIdle();
    }
    // The alerts as a panel's state brings them, under any root.
    Markup xml;
    Settings panelState;
    if (xml.SetDocUtf8(std::string_view(reinterpret_cast<const char*>(data), size)) && xml.FindElem() &&
        panelState.ParseXml(xml))
        program->alerts.PostUnserialisePanelState(panelState, 0);
    return 0;
}
