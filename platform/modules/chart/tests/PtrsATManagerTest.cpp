#include "platform/modules/chart/PtrsATManager.h"

#include "platform/modules/indicators/ETAPointers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// Without a chart the tests run on the made-up history; every indicator,
// also over histories shorter than its periods, computes the same values
// at once and bar by bar.
TEST(PtrsATManagerTest, EveryIndicatorComputesTheSameAtOnceAndBarByBar)
{
    std::wstring caption;
    const std::vector<PriceBar> history = PtrsATManager::TestHistory(nullptr, caption);
    ASSERT_EQ(history.size(), 300u);
    EXPECT_EQ(caption, L"historia przykładowa");
    for (const std::size_t length : {history.size(), std::size_t{3}, std::size_t{1}, std::size_t{0}}) {
        const std::vector<PriceBar> bars(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(length));
        const std::vector<PtrsATManager::Result> results = PtrsATManager::RunTests(bars);
        ASSERT_EQ(results.size(), static_cast<std::size_t>(kTAPointersCount));
        for (const PtrsATManager::Result& result : results)
            EXPECT_TRUE(result.passed) << length << " bars, " << testing::PrintToString(result.name) << ": "
                                       << testing::PrintToString(result.detail);
        EXPECT_FALSE(results.front().name.empty());
    }
}

// A bar whose prices are infinite is reported, not passed.
TEST(PtrsATManagerTest, AnInfiniteValueFailsTheIndicator)
{
    std::wstring caption;
    std::vector<PriceBar> bars = PtrsATManager::TestHistory(nullptr, caption);
    bars[150].close = bars[150].high = std::numeric_limits<double>::infinity();
    const std::vector<PtrsATManager::Result> results = PtrsATManager::RunTests(bars);
    EXPECT_TRUE(std::ranges::any_of(results, [](const auto& result) {
        return !result.passed && result.detail.starts_with(L"wartość nieskończona");
    }));
}

} // namespace
