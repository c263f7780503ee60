/*
 * Runs the real window with its module and follows data from a snapshot to the tables and bars.
 * Processing publishes the data and posts a message, and the window changes once the UI loop has
 * handled it, so tests pump the loop before they look. Other tests cover the style edit, the
 * layout with panes hidden and the window file. The last one adds a feeding thread and the worker,
 * and has to end them in a fixed order.
 */
#include "sessionstatistics/SessionStatisticsWindow.h"

#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/core/Settings.h"
#include "sessionstatistics/tests/StatisticsProvider.h"
#include "platform/ui/UILoop.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// Fourteen assets with changes from 7.0 down to -6.0: seven rise, SPOLKA7 is unchanged and six
// fall. Turnover grows the other way, so SPOLKA0 leads the rising list while SPOLKA13 has the
// largest turnover. Lists are cut to 10 rows, fewer than the assets given.
SessionStatistics Market()
{
    std::vector<AssetStatistics> assets;
    for (int i = 0; i < 14; ++i) {
        AssetStatistics asset;
        asset.AssetName = L"SPOLKA" + std::to_wstring(i);
        asset.change = 7.0 - i;
        asset.price = 10.0 + i;
        asset.turnover = 1000.0 * (i + 1);
        asset.transactions = static_cast<std::uint32_t>(3 * i + 1);
        assets.push_back(asset);
    }
    return SessionStatistics::FromAssets(assets, 10);
}

class SessionStatisticsWindowTest : public ::testing::Test {
protected:
    SessionStatisticsWindowTest()
    {
        // A constructor cannot use ASSERT, which returns from the function, so a failure here does
        // not keep the test from running.
        EXPECT_TRUE(module.CreateWindowIfNeeded(nullptr));
        window = module.GetStatisticsWindow();
    }

    UILoop loop;
    SessionStatisticsModule module{SessionStatisticsModule::Services{}};
    // Not owned: after DestroyWindow this pointer must not be used, and the window has to be asked
    // for again from the module.
    SessionStatisticsWindow* window = nullptr;
};

TEST_F(SessionStatisticsWindowTest, LeavingTheStyleEditTakesTheEditedStyleAfresh)
{
    ASSERT_NE(window, nullptr);
    const auto own = module.Style();
    const int background = own->GetValue(StyleSessionStatistics::EOverallWindowBkColor);
    // The style edit changed the style the window follows.
    window->EnterEditStyleMode();
    // Flipping every colour bit gives a value sure to differ from the old one, whatever the
    // default colour is.
    module.DefaultStyle()->SetValue(StyleSessionStatistics::EOverallWindowBkColor, background ^ 0x00FFFFFF);
    window->LeaveEditStyleMode();
    EXPECT_EQ(module.Style()->GetValue(StyleSessionStatistics::EOverallWindowBkColor), background ^ 0x00FFFFFF);
}

TEST_F(SessionStatisticsWindowTest, ProcessedDataReachesTheTablesAndBarsThroughTheUIThread)
{
    ASSERT_NE(window, nullptr);
    module.SetNewStatistics(Market());
    // Runs on the test thread in place of the worker, so the posted message is still waiting when
    // the row count is checked.
    module.ProcessLastSesstionStatistics();
    EXPECT_EQ(window->GetListsPane().GetTopTable(SessionStatistics::Rising).GetRowCount(), 0)
        << "nothing changes before the UI thread takes the posted message";
    loop.PumpUntilIdle();

    SessionStatisticsTabWnd& lists = window->GetListsPane();
    EXPECT_EQ(lists.GetPageCount(), 5);
    EXPECT_EQ(lists.GetCaption(3), L"Obroty");
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list)
        EXPECT_GT(lists.GetTopTable(list).GetRowCount(), 0) << list;
    EXPECT_EQ(lists.GetTopHandler(SessionStatistics::Rising).GetText(0, 0), L"SPOLKA0");
    // The summary has the leader in row 1, while the list of its own has it in row 0.
    EXPECT_EQ(lists.GetSummaryHandler().GetText(1, 0), L"SPOLKA0");
    EXPECT_GT(window->GetOverallPane().GetItems()[0]->GetTotal(), 0.0);

    // The five tables are equally wide and the window fits them.
    const int width = lists.GetTopTable(0).GetTotalColumnsWidth();
    EXPECT_NEAR(lists.GetSummaryTable().GetTotalColumnsWidth(), width, 7);
    // Columns are truncated one by one; the window takes the truncated total.
    EXPECT_NEAR(window->GetWindowRect().Width(), width + 2 * SessionStatisticsTabCtrl::kPageMargin, 6);
}

TEST_F(SessionStatisticsWindowTest, PanesHiddenShrinkTheWindowAndTheTallestPageKeepsItsHeight)
{
    window->RecalcLayout();
    const int full = window->GetWindowRect().Height();
    window->GetListsPane().SetCurSel(1);
    EXPECT_EQ(window->GetWindowRect().Height(), full) << "with the bars shown pages keep the height";
    module.ToggleBottomPane();
    EXPECT_LT(window->GetWindowRect().Height(), full);
    // With both panes hidden only the caption is left of the window's height.
    module.ToggleTopPane();
    EXPECT_EQ(window->GetWindowRect().Height(), SessionStatisticsWindow::kCaptionHeight);
}

TEST_F(SessionStatisticsWindowTest, TheWindowFileBringsBackTheFlagsAndThePage)
{
    const std::filesystem::path folder = UniqueTestFolder("sesswin");
    std::filesystem::create_directories(folder);
    const std::wstring path = (folder / "Statystyka Sesji.v4SS").wstring();
    window->GetListsPane().SetCurSel(3);
    module.ToggleBottomPane();
    ASSERT_TRUE(module.SaveWindowToFile(window, path, 0, false));
    Settings saved;
    ASSERT_TRUE(saved.LoadFromFile(path, L"SessionStatistics"));
    EXPECT_TRUE(saved.Exists(L"ManWindow"));

    // Page and flag are both moved away from what was saved, so the checks below cannot pass
    // unless the file was applied.
    window->GetListsPane().SetCurSel(0);
    module.ToggleBottomPane();
    ASSERT_TRUE(module.OpenWindowFromFile(nullptr, path, 1));
    EXPECT_EQ(window->GetListsPane().GetCurSel(), 3);
    EXPECT_FALSE(module.IsBottomPaneVisible());

    // The window goes with its worker; a file makes both again.
    window->DestroyWindow();
    EXPECT_EQ(module.GetWindow(), nullptr);
    ASSERT_TRUE(module.OpenWindowFromFile(nullptr, path, 1));
    // The window made from the file is a new one, so it is reached through the module and not
    // through the fixture's pointer.
    ASSERT_NE(module.GetStatisticsWindow(), nullptr);
    EXPECT_EQ(module.GetStatisticsWindow()->GetListsPane().GetCurSel(), 3);
    std::filesystem::remove_all(folder);
}

// The provider's thread feeds snapshots while the window shows them: the
// worker publishes and posts, the UI thread reads (run under TSan too).
TEST(SessionStatisticsWindowThreadsTest, SnapshotsFromTheProviderThreadReachTheShownWindow)
{
    StatisticsProvider provider;
    UILoop loop;
    SessionStatisticsModule::Services services;
    services.onlineProvider = [&provider] { return &provider; };
    SessionStatisticsModule module(std::move(services));
    ASSERT_TRUE(module.CreateWindowIfNeeded(nullptr));
    SessionStatisticsWindow& window = *module.GetStatisticsWindow();
    window.Show();
    // Showing the window registers the module with the provider; the feeding thread would have
    // nobody to send to otherwise.
    ASSERT_NE(provider.receiver.load(), nullptr);

    std::atomic<bool> stop = false;
    std::thread feed([&] {
        const SessionStatistics market = Market();
        while (!stop) {
            // Read afresh each round, because hiding the window sets it to null while this thread
            // is still running.
            if (IStatisticsSessionReceiver* receiver = provider.receiver.load())
                receiver->SetNewStatistics(market);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // Limits the wait to ten seconds if no data arrives. From here to the join only EXPECT is
    // used: leaving the test early would destroy a running thread object, which ends the program.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (window.GetListsPane().GetTopTable(SessionStatistics::Turnover).GetRowCount() == 0 &&
           std::chrono::steady_clock::now() < end)
        loop.RunFor(std::chrono::milliseconds(5));
    // Hidden, the window lets go of the provider and the worker pauses.
    window.Hide();
    EXPECT_EQ(provider.receiver.load(), nullptr);
    stop = true;
    // The thread may still be inside a call on a receiver it read before the window was hidden, so
    // it has to finish before the window and the module go.
    feed.join();
    // Ten of the fourteen assets, the length the lists are cut to.
    EXPECT_EQ(window.GetListsPane().GetTopTable(SessionStatistics::Turnover).GetRowCount(), 10);
    window.DestroyWindow();
    EXPECT_EQ(module.GetWindow(), nullptr);
}

} // namespace
