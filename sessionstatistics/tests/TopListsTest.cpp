/*
 * Checks the data behind the statistics tables. A container takes successive asset lists through
 * Refresh, keeps the first ten in slots and marks newcomers with the tick of a clock that the
 * tests set by hand. The field functions compare and format such slots, including empty ones, and
 * the totals wrapper sums the records of one snapshot. The container compares each list with the
 * one before, so the order of the Refresh and Clear calls is part of what is tested.
 */
#include "sessionstatistics/AssetStatisticFields.h"
#include "sessionstatistics/AssetStatisticsContainer.h"
#include "sessionstatistics/OverallStatisticsWrapper.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<AssetStatistics> Entry(const std::wstring& name, double change = 0.0, std::uint32_t transactions = 0)
{
    auto asset = std::make_shared<AssetStatistics>();
    asset->AssetName = name;
    asset->change = change;
    asset->transactions = transactions;
    return asset;
}

SessionStatistics::AssetList Names(std::initializer_list<const wchar_t*> names)
{
    SessionStatistics::AssetList list;
    for (const wchar_t* name : names)
        list.push_back(Entry(name));
    return list;
}

// The tick is declared before the list because the list's clock reads it through this object.
class TopListTest : public ::testing::Test {
protected:
    std::uint32_t tick = 100;
    AssetStatisticsContainer list{[this] { return tick; }};

    // Draws the slots as one character each: a dot for an empty slot, N for a newcomer, a dash for
    // an entry without a mark. The asset is tested first, so an empty slot is a dot whatever its
    // mark says.
    std::wstring Marks() const
    {
        std::wstring marks;
        for (std::size_t i = 0; i < AssetStatisticsContainer::kSlots; ++i) {
            const AssetStatisticsWrapper slot = list.GetSlot(i);
            marks += !slot.asset ? L'.' : slot.newcomer ? L'N' : L'-';
        }
        return marks;
    }
};

TEST_F(TopListTest, FirstSnapshotMarksEveryFilledSlotAndLeavesTheRestEmpty)
{
    list.Refresh(Names({L"A", L"B", L"C"}));
    EXPECT_EQ(Marks(), L"NNN.......");
    EXPECT_EQ(list.GetSlot(0).tick, 100u);
    // A slot without an asset formats as an empty text, so a table can ask for it without testing
    // first.
    EXPECT_EQ(AssetStatisticFields::FormatAssetStatistic(AssetStatisticFields::Change, nullptr, list.GetSlot(5), 50), L"");
}

TEST_F(TopListTest, OnlyTheFirstTenOfALongListAreShown)
{
    SessionStatistics::AssetList many;
    for (int i = 0; i < 25; ++i)
        many.push_back(Entry(L"S" + std::to_wstring(i)));
    list.Refresh(many);
    EXPECT_EQ(Marks(), L"NNNNNNNNNN");
    EXPECT_EQ(list.GetSlot(9).asset->AssetName, L"S9");
    // Index 10 is one past the last slot and gives an empty wrapper, not an error.
    EXPECT_FALSE(list.GetSlot(10).asset);
}

TEST_F(TopListTest, MarksLastOneRefreshAndANewLeaderIsMarkedAfresh)
{
    list.Refresh(Names({L"A", L"B", L"C", L"D"}));
    tick = 200;
    list.Refresh(Names({L"A", L"B", L"C", L"D"}));
    EXPECT_EQ(Marks(), L"----......");

    tick = 300;
    // The order was A, B, C, D. C was already listed but now leads, so it is marked; A and B only
    // moved down and are not; E is new and is marked. Slot 1 keeps tick 100 from the first
    // refresh, as it got no new mark.
    list.Refresh(Names({L"C", L"A", L"B", L"E"}));
    EXPECT_EQ(Marks(), L"N--N......");
    EXPECT_EQ(list.GetSlot(0).tick, 300u);
    EXPECT_EQ(list.GetSlot(1).tick, 100u);   // the mark's tick stays with the slot

    // Clear also forgets the previous list, so C counts as a newcomer again.
    list.Clear();
    EXPECT_EQ(Marks(), L"..........");
    list.Refresh(Names({L"C"}));
    EXPECT_EQ(Marks(), L"N.........");
}

TEST(AssetStatisticFieldsTest, SortOrderPutsFilledSlotsFirstAndEqualValuesAreNotGreater)
{
    using namespace AssetStatisticFields;
    const AssetStatisticsWrapper empty;
    const AssetStatisticsWrapper a{Entry(L"ALR", 2.5, 10)};
    const AssetStatisticsWrapper b{Entry(L"BNW", 2.5, 30)};
    // A filled slot is greater than an empty one, and two empty slots are equal. The changes are
    // both 2.5, so neither is greater in either direction, which keeps the relation strict. The
    // unknown kind 9 never makes a slot greater here.
    struct Case {
        const AssetStatisticsWrapper* left;
        int kind;
        const AssetStatisticsWrapper* right;
        bool greater;
    } cases[] = {
        {&a, Change, &empty, true},   {&empty, Change, &a, false}, {&empty, Change, &empty, false},
        {&a, Change, &b, false},      {&b, Change, &a, false},     {&b, Transactions, &a, true},
        {&a, Transactions, &b, false}, {&b, Name, &a, true},       {&a, Name, &b, false},
        {&a, 9, &b, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAssetStatisticGreater(*c.left, c.kind, *c.right), c.greater)
            << GetAssetStatisticName(*c.left) << " " << c.kind << " " << GetAssetStatisticName(*c.right);

    a.asset->price = 12.345;
    a.asset->turnover = 1234567.6;
    // Prices show two decimals with a decimal comma.
    EXPECT_EQ(FormatAssetStatistic(Price, nullptr, a, 0), L"12,35");
    EXPECT_EQ(FormatAssetStatistic(Name, nullptr, a, 0), L"ALR");
    EXPECT_EQ(GetAssetStatisticValue(a, Transactions), 10.0);
    EXPECT_EQ(GetAssetStatisticValue(empty, Transactions), 0.0);
}

TEST(OverallStatisticsWrapperTest, TotalsSumTheThreeRecordsAndResetOnlyOnceFilled)
{
    OverallStatisticsWrapper totals;
    // A Reset before the first Update must not create records, so HasData stays false.
    totals.Reset();
    EXPECT_FALSE(totals.HasData());

    std::vector<AssetStatistics> assets(4);
    // Summed over the four assets, turnover is 100 + 50 + 25 + 10 = 185, volume 10 + 5 + 1 + 1 =
    // 17 and transactions 3 + 2 + 1 + 4 = 10. A and D have a positive change, hence two increasing
    // instruments.
    assets[0] = {L"A", 1.0, 100.0, 10.0, 3, 5.0};
    assets[1] = {L"B", -1.0, 50.0, 5.0, 2, 5.0};
    assets[2] = {L"C", 0.0, 25.0, 1.0, 1, 5.0};
    assets[3] = {L"D", 2.0, 10.0, 1.0, 4, 5.0};
    const SessionStatistics snapshot = SessionStatistics::FromAssets(assets, 10);
    totals.Update(NDateTime::Now(), snapshot);
    ASSERT_TRUE(totals.HasData());
    const auto total = totals.Get(OverallStatisticsWrapper::Total);
    EXPECT_EQ(total->instruments, 4);
    EXPECT_DOUBLE_EQ(total->turnover, 185.0);
    EXPECT_DOUBLE_EQ(total->volume, 17.0);
    EXPECT_EQ(total->transactions, 10);
    EXPECT_EQ(totals.Get(OverallStatisticsWrapper::Increasing)->instruments, 2);

    // Holding the record across Reset shows that Reset puts new records in place; zeroing the old
    // ones would change this one too.
    const auto kept = totals.Get(OverallStatisticsWrapper::Increasing);
    totals.Reset();
    for (auto index : {OverallStatisticsWrapper::Decreasing, OverallStatisticsWrapper::Increasing,
                       OverallStatisticsWrapper::Unchanged, OverallStatisticsWrapper::Total})
        EXPECT_EQ(totals.Get(index)->instruments, 0);
    EXPECT_EQ(kept->instruments, 2);   // a view holding the old record still reads it whole
    EXPECT_TRUE(totals.GetTime().IsValid());
}

} // namespace
