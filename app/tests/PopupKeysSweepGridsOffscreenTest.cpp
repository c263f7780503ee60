// The keyboard sweep of the ribbon's popup windows, in the real program
// shown by Qt offscreen: the census finds every popup control of every tab;
// this file opens those of the grid modules (quote table, details, offers,
// transaction list with its calendar, transactions monitor, orders sheet,
// session statistics) and of the files generator, each with a click on its
// ribbon button over a window of its module, and walks it by keys.
#include "app/AppMediator.h"
#include "app/tests/GridWindowTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/PopupKeysSweep.h"
#include "app/tests/ProgramFolderFixture.h"
#include "commands/FormationTab.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

class PopupKeysSweepGridsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

} // namespace

// Every tab with popup windows is one the sweeps open (a drawing tab by its
// drawing kinds, the others by the table of module states); a new popup on
// a new tab fails here until a sweep opens it.
TEST_F(PopupKeysSweepGridsOffscreenTest, EveryRibbonPopupWindowIsInASweep)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    const std::vector<RibbonPopupPlace> places = EveryRibbonPopupWindow(*run.frame);
    ASSERT_FALSE(places.empty());
    for (const RibbonPopupPlace& place : places) {
        if (dynamic_cast<FormationTab*>(place.tab))
            continue;
        EXPECT_TRUE(PopupSweepTabs::Family(place.tab->GetID()) != nullptr)
            << place.Name() << " is in no sweep: add its tab to PopupSweepTabs with the state that shows it";
    }
}

TEST_F(PopupKeysSweepGridsOffscreenTest, EveryGridModulesPopupIsUsedByKeys)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    MainFrame& frame = *run.frame;
    PopupSweep sweep(ui, frame);
    run.frame->GetActivePanelView()->SetFocus();
    PostKeyToFocus(VK_F3);
    ASSERT_TRUE(ui.ProcessEventsUntil([] { return GetTableConsumer()->GetTables().size() == 1; }, 10s));
    ui.ProcessEvents(300ms);
    sweep.SweepShownTabs("table");
    const struct {
        unsigned key;
        GridConsumer* consumer;
        const char* state;
    } grids[] = {{VK_F5, GetDetailsConsumer(), "details"},
                 {VK_F6, GetOffersConsumer(), "offers"},
                 {VK_F7, GetTransListConsumer(), "transaction list"},
                 {VK_F8, GetTransactionsMonitorConsumer(), "monitor"}};
    for (const auto& grid : grids) {
        ASSERT_NE(OpenGridWindowWithKey(ui, run, grid.key, *grid.consumer), nullptr) << grid.state;
        ui.ProcessEvents(300ms);
        sweep.SweepShownTabs(grid.state);
    }
    ASSERT_NE(OrdersSheetTestSupport::OpenFirstSheet(ui), nullptr);
    ui.ProcessEvents(300ms);
    sweep.SweepShownTabs("orders sheet");

    ISessionStatisticsModule* statistics = AppMediator::Instance()->GetSessionStatisticsModule();
    ASSERT_NE(statistics, nullptr);
    statistics->ToggleWindow();
    ui.ProcessEvents(500ms);
    ASSERT_NE(statistics->GetWindow(), nullptr);
    statistics->GetWindow()->SetFocus();
    OffscreenUI::DrainPosted(ui);
    sweep.SweepShownTabs("statistics");

    // "Pliki CSV" with an instrument to write: "Pobierz historię" offered.
    frame.SendMessage(WM_COMMAND, 33685);
    AppFilesGeneratorConsumer& generator = *GetAppFilesGeneratorConsumer();
    ASSERT_TRUE(generator.IsWndOpened());
    generator.SetAllAssetsAndAssetsGroupId({*OrdersSheetTestSupport::FirstAsset()}, {});
    ui.ProcessEvents(300ms);
    sweep.SweepShownTabs("files generator");
    sweep.ExpectEveryPopupSwept("grids");
}
