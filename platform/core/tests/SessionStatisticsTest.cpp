/*
 * Checks how per-asset figures are turned into ranked lists and group totals, and that copying the
 * result copies the objects behind its pointers. FromAssets takes the rows and the longest length
 * a list may have; the tests then read each list and the totals for rising, falling and unchanged
 * assets.
 */
#include "platform/core/SessionStatistics.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> NamesOf(const SessionStatistics::AssetList& list)
{
    std::vector<std::wstring> names;
    for (const auto& asset : list)
        names.push_back(asset->AssetName);
    return names;
}

TEST(SessionStatisticsTest, ListsAreRankedBestFirstWithTiesByNameAndCut)
{
    // The second field ranks Rising and Falling, the third Turnover and the fifth Transactions. F
    // has a change of 0.0, so it is in neither of the first two lists.
    const std::vector<AssetStatistics> assets{
        {L"C", 2.0, 10.0, 1.0, 5, 1.0}, {L"A", 2.0, 30.0, 1.0, 5, 1.0}, {L"B", 5.0, 20.0, 1.0, 1, 1.0},
        {L"D", -3.0, 5.0, 1.0, 9, 1.0}, {L"E", -1.0, 0.0, 1.0, 0, 1.0}, {L"F", 0.0, 40.0, 1.0, 2, 1.0}};
    const SessionStatistics statistics = SessionStatistics::FromAssets(assets, 3);
    using V = std::vector<std::wstring>;
    // B leads with 5.0; A and C tie at 2.0 and go by name.
    EXPECT_EQ(NamesOf(statistics.GetHighestAssetsList(SessionStatistics::Rising)), (V{L"B", L"A", L"C"}));
    EXPECT_EQ(NamesOf(statistics.GetHighestAssetsList(SessionStatistics::Falling)), (V{L"D", L"E"}));
    EXPECT_EQ(NamesOf(statistics.GetHighestAssetsList(SessionStatistics::Turnover)), (V{L"F", L"A", L"B"}));
    // D has 9, A and C tie at 5, and F with 2 falls to the cut at three.
    EXPECT_EQ(NamesOf(statistics.GetHighestAssetsList(SessionStatistics::Transactions)), (V{L"D", L"A", L"C"}));
    EXPECT_TRUE(statistics.GetHighestAssetsList(static_cast<SessionStatistics::EAssetStatisticType>(7)).empty());
    EXPECT_EQ(statistics.GetGeneralIncreaseInfo()->instruments, 3);
    // D and E fall, with 9 and 0 transactions, which makes 9.
    EXPECT_EQ(statistics.GetGeneralDecreaseInfo()->transactions, 9);
    EXPECT_DOUBLE_EQ(statistics.GetGeneralNoChangeInfo()->turnover, 40.0);
}

TEST(SessionStatisticsTest, ACopySharesNothingWithItsSource)
{
    const SessionStatistics source = SessionStatistics::FromAssets({{L"A", 1.0, 10.0, 1.0, 1, 1.0}}, 10);
    const SessionStatistics copy = source;
    // Pointers are compared, not values: equal addresses would mean that the change to source
    // below also shows in copy.
    EXPECT_NE(copy.GetGeneralIncreaseInfo(), source.GetGeneralIncreaseInfo());
    EXPECT_NE(copy.GetHighestAssetsList(SessionStatistics::Rising)[0],
              source.GetHighestAssetsList(SessionStatistics::Rising)[0]);
    source.GetGeneralIncreaseInfo()->instruments = 5;
    EXPECT_EQ(copy.GetGeneralIncreaseInfo()->instruments, 1);
}

} // namespace
