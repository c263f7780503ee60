/*
 * Stresses one asset instance for about 600 milliseconds through its receiver, its poster and its
 * window calls, with the locking between them as the thing under test. The checks are few because
 * timing decides how many orders and posts get through. What counts is that the run ends, that
 * something was posted and that the provider is left without a receiver.
 */
#include "orderssheet/OrdersDataProcessThread.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/tests/SheetTestSupport.h"
#include "platform/core/Asset.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The provider's thread feeds, the processing thread rebuilds on its timer
// and the test's thread reads, adds and drops windows, all at once.
TEST(SheetThreadsTest, FeedRebuildAndWindowsRunTogether)
{
    SheetTestProvider provider;
    OrdersSheetSettings settings;
    auto asset = std::make_shared<Asset>(&provider, L"PKO", L"");
    std::atomic<int> posts{0};
    {
        OrdersSheetAssetInstance instance(settings, asset);
        instance.SetPoster([&](WndHandle, unsigned) { ++posts; });
        ASSERT_TRUE(instance.Start());
        instance.RegisterReceiver();
        EXPECT_EQ(provider.RegisteredCount(), 1u);
        const std::shared_ptr<OSReceiver> receiver = instance.GetThread()->GetReceiver();
        ASSERT_TRUE(receiver);

        std::atomic<bool> stop{false};
        std::thread feed([&] {
            receiver->OnSetCountItems(0);
            for (int i = 0; !stop; ++i) {
                // Ids come round again after 3000 orders with the same side and price but another
                // volume: i = 1 gives id 1 with volume 2, and i = 3001 gives id 1 with volume 6.
                const DataSheetItemBase item = Order(i % 2, "20260105090000", 10.0 + (i % 50) * 0.01, 1 + i % 7,
                                                     std::to_string(i % 3000));
                if (i % 5 == 4)
                    receiver->OnDeleteItem(&item);
                else
                    receiver->OnSetNewItem(&item);
            }
        });
        instance.AddWindow(new FakeSheetWindow(1000));   // one stays throughout
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        for (std::uint64_t handle = 1; std::chrono::steady_clock::now() < until; ++handle) {
            auto* window = new FakeSheetWindow(handle);
            instance.AddWindow(window);
            instance.GetDataSet(handle % 2).GetSummaryValues(window->handle);
            instance.GetDataSet(0).GetCellValue(0, 3, settings.GetTableSettings());
            instance.PruneWindowRowStyles(*window);
            // Waiting at least 20 ms a turn holds the loop to about 30 windows, so no handle
            // reaches the 1000 of the window that stays.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            instance.DeleteWindow(window);
        }
        stop = true;
        // Joined inside the scope, so that no order arrives while the instance is being destroyed.
        feed.join();
    }
    EXPECT_GT(posts.load(), 0);
    EXPECT_EQ(provider.RegisteredCount(), 0u);   // the thread's end unregistered it
}

}   // namespace
