// The keyboard sweep of the ribbon's popup windows, in the real program
// shown by Qt offscreen: the census finds every popup control of every tab;
// this file opens those of the grid modules (quote table, details, offers,
// transaction list with its calendar, transactions monitor, orders sheet,
// session statistics) and of the files generator, each with a click on its
// ribbon button over a window of its module, and walks it by keys.
#include "app/AppMediator.h"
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
#include "platform/ui/tests/DialogTestSupport.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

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

// Presses the key in the active program and waits until `opened` holds.
template <class Opened>
bool OpenWithKey(QtUIHost& ui, MainFrame& frame, unsigned key, Opened opened)
{
    // Offscreen the program is never made the active application.
    frame.SendMessage(WM_ACTIVATEAPP, 1);
    frame.GetActivePanelView()->SetFocus();
    PostKeyToFocus(key);
    const bool done = ui.ProcessEventsUntil(opened, 10s);
    ui.ProcessEvents(300ms);
    return done;
}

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
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    MainFrame& frame = *run.frame;
    PopupSweep sweep(ui, frame);
    const auto windowsOf = [](GridConsumer* consumer) { return consumer->GetWindows().size(); };
    const auto byKey = [&](unsigned key, std::function<std::size_t()> count) {
        const std::size_t before = count();
        return OpenWithKey(ui, frame, key, [&] { return count() > before; });
    };
    ASSERT_TRUE(byKey(VK_F3, [] { return GetTableConsumer()->GetTables().size(); }));
    sweep.SweepShownTabs("table");
    ASSERT_TRUE(byKey(VK_F5, [&] { return windowsOf(GetDetailsConsumer()); }));
    sweep.SweepShownTabs("details");
    ASSERT_TRUE(byKey(VK_F6, [&] { return windowsOf(GetOffersConsumer()); }));
    sweep.SweepShownTabs("offers");
    ASSERT_TRUE(byKey(VK_F7, [&] { return windowsOf(GetTransListConsumer()); }));
    sweep.SweepShownTabs("transaction list");
    ASSERT_TRUE(byKey(VK_F8, [&] { return windowsOf(GetTransactionsMonitorConsumer()); }));
    sweep.SweepShownTabs("monitor");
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
