// The grid windows in the real program shown by Qt offscreen: F5 to F8 open
// details, offers, a transaction list and a transactions monitor with the
// simulated market's live data, their tabs drive them, and the next start
// brings them back from the last session.
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/kit/RibbonTab.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/details/DetailsWnd.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/offers/OffersWnd.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/translist/TransListWnd.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

class GridWindowsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

// Selects the module's context tab when it is shown; false when it is not.
bool SelectContextTab(QtUIHost& ui, MainFrame& frame, const std::wstring& caption)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (tab->GetCaption() != caption || !tab->IsVisible())
            continue;
        ribbon.SetCurrentTab(tab);
        ui.GetLoop().RunIdle();
        ui.ProcessEvents(100ms);
        return true;
    }
    return false;
}

// Presses the function key in the frame and waits for the module's window.
GridWnd* OpenWithKey(QtUIHost& ui, OffscreenProgramRun& run, unsigned key, GridConsumer& consumer)
{
    const std::size_t before = consumer.GetWindows().size();
    run.frame->GetActivePanelView()->SetFocus();
    PostKeyToFocus(key);
    ui.ProcessEventsUntil([&] { return consumer.GetWindows().size() > before; }, 10s);
    return consumer.GetWindows().size() > before ? consumer.GetWindows().back() : nullptr;
}

} // namespace

TEST_F(GridWindowsOffscreenTest, FunctionKeysOpenLiveGridWindowsThatTheNextStartRestores)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());

        auto* details = dynamic_cast<DetailsWnd*>(OpenWithKey(ui, run, VK_F5, *GetDetailsConsumer()));
        ASSERT_NE(details, nullptr);
        ui.ProcessEventsUntil([&] { return !details->ValueText(DetailsWnd::Price).empty(); }, 10s);
        EXPECT_FALSE(details->ValueText(DetailsWnd::Price).empty()) << "live values arrive";
        // A click in the window makes it the active one.
        details->GetTable().SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(50, 40));
        details->GetTable().SendMessage(WM_LBUTTONUP, 0, MakeLParam(50, 40));
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Szczegóły"));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-details.png"));

        auto* offers = dynamic_cast<OffersWnd*>(OpenWithKey(ui, run, VK_F6, *GetOffersConsumer()));
        ASSERT_NE(offers, nullptr);
        ui.ProcessEvents(500ms);
        EXPECT_FALSE(offers->GetCellText(0, 2).empty()) << "the best bid";
        // "Układ" on the offers tab stacks the sides.
        run.frame->SendMessage(WM_COMMAND, 33689);
        EXPECT_EQ(offers->GetLayout(), OffersWnd::Stacked);
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Oferty"));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-offers.png"));

        auto* list = dynamic_cast<TransListWnd*>(OpenWithKey(ui, run, VK_F7, *GetTransListConsumer()));
        ASSERT_NE(list, nullptr);
        const std::size_t fetched = list->GetTradeCount();
        ui.ProcessEventsUntil([&] { return list->GetTradeCount() > fetched; }, 15s);
        EXPECT_GT(list->GetTradeCount(), fetched) << "live trades follow the fetched ones";
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Transakcje"));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-translist.png"));

        auto* monitor = dynamic_cast<TransactionsMonitorWnd*>(
            OpenWithKey(ui, run, VK_F8, *GetTransactionsMonitorConsumer()));
        ASSERT_NE(monitor, nullptr);
        ui.ProcessEventsUntil([&] { return monitor->GetRowCount() > 10; }, 15s);
        EXPECT_GT(monitor->GetRowCount(), 10u);
        // "Ukryj suwak" and a column hidden through the tab's target.
        run.frame->SendMessage(WM_COMMAND, 33796);
        EXPECT_TRUE(monitor->IsScrollHidden());
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Monitor Transakcji"));
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-monitor.png"));

        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(GetDetailsConsumer()->GetWindows().size(), 1u);
        EXPECT_EQ(GetOffersConsumer()->GetWindows().size(), 1u);
        EXPECT_EQ(GetTransListConsumer()->GetWindows().size(), 1u);
        ASSERT_EQ(GetTransactionsMonitorConsumer()->GetWindows().size(), 1u);
        EXPECT_TRUE(GetTransactionsMonitorConsumer()->GetWindows()[0]->IsScrollHidden());
        ASSERT_EQ(GetOffersConsumer()->GetWindows().size(), 1u);
        EXPECT_EQ(static_cast<OffersWnd*>(GetOffersConsumer()->GetWindows()[0])->GetLayout(), OffersWnd::Stacked);
        ui.ProcessEvents(500ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-restored.png"));
    }
}
