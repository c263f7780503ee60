/*
 * Drives the statistics tables through a TableCtrl and checks what their handlers give back:
 * texts, sort order, the current cell and the recorded fills. The fixture's grid reads its time
 * from a plain variable, so the age of a newcomer highlight is set exactly instead of waited for.
 * The tests outside the fixture cover the highlight colour function, the summary grid with its two
 * blocks, and the column widths that the layout works out for both kinds of table.
 */
#include "sessionstatistics/HighestStatisticsGridHandler.h"
#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/StatisticsColumnLayout.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "sessionstatistics/SummaryGridHandler.h"
#include "sessionstatistics/tests/RecordingGraphics.h"
#include "platform/controls/TableCtrl.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Turnover is derived as 1000 per transaction, so 9 transactions are expected as the text 9000
// further down.
std::shared_ptr<AssetStatistics> Instrument(const std::wstring& name, double change, std::uint32_t transactions)
{
    auto asset = std::make_shared<AssetStatistics>();
    asset->AssetName = name;
    asset->change = change;
    asset->price = 10.0;
    asset->turnover = 1000.0 * transactions;
    asset->transactions = transactions;
    return asset;
}

// The handler is built from the module and reads now through its lambda, and the table is given
// the handler's address. Members are built in declaration order and destroyed in reverse, so
// module and now must stay above handler, and table below it.
class StatisticsGridsTest : public ::testing::Test {
protected:
    StatisticsGridsTest()
    {
        // Columns are added in the order of the field kinds, so a column index also serves as a
        // field kind. Each is then set to 70, which makes the six columns 420 wide.
        for (int kind = 0; kind < AssetStatisticFields::kKindCount; ++kind)
            table.AddColumn(AssetStatisticFields::GetHeader(kind), 0);
        table.UpdateColumns(std::vector<int>(AssetStatisticFields::kKindCount, 70));
        table.SetTableHandler(&handler);
    }

    // Four instruments in the first slots, newcomers marked at tick 1000.
    void FillFour()
    {
        // The changes fall from 4.0 to 1.0 in slot order, as in a rising list, while the
        // transactions follow no order, so sorting by them has to move rows.
        HighestStatisticsGridHandler::Slots slots;
        const std::pair<const wchar_t*, std::uint32_t> rows[] = {{L"KGH", 5}, {L"PKO", 50}, {L"CDR", 20}, {L"ALR", 9}};
        for (std::size_t i = 0; i < 4; ++i) {
            slots[i].asset = Instrument(rows[i].first, 4.0 - static_cast<double>(i), rows[i].second);
            slots[i].newcomer = true;
            slots[i].tick = 1000;
        }
        handler.SetSlots(slots);
    }

    // Reads by table line, so the names come in the order displayed after a sort, not in the order
    // of filling.
    std::vector<std::wstring> Names()
    {
        std::vector<std::wstring> names;
        for (int line = 0; line < table.GetRowCount(); ++line)
            names.push_back(handler.GetText(line, AssetStatisticFields::Name));
        return names;
    }

    SessionStatisticsModule module{SessionStatisticsModule::Services{}};
    std::uint32_t now = 1000;
    HighestStatisticsGridHandler handler{module, SessionStatistics::Rising, [this] { return now; }};
    TableCtrl table;
};

TEST_F(StatisticsGridsTest, ArrowKeysWrapAndAnEmptyTableIsSafe)
{
    // No rows yet: a key with a current cell must not divide by zero.
    handler.SetCurrentCell(0, 0);
    EXPECT_EQ(handler.OnKey(VK_DOWN), 0);
    EXPECT_EQ(handler.OnKey(VK_RIGHT), 0);

    FillFour();
    // Cells are {column, row}, and OnKey returns the row it ends on. With four rows, down from row
    // 3 leads to row 0; with six columns, left from column 0 leads to column 5 of the same row. A
    // key that is no arrow leaves the cell alone.
    struct Case {
        TableCell from;
        int key;
        TableCell to;
    };
    const Case cases[] = {
        {{0, 3}, VK_DOWN, {0, 0}},  {{0, 0}, VK_UP, {0, 3}},    {{0, 1}, VK_LEFT, {5, 1}},
        {{5, 1}, VK_RIGHT, {0, 1}}, {{2, 1}, VK_DOWN, {2, 2}},   {{2, 2}, 'A', {2, 2}},
    };
    for (const Case& c : cases) {
        handler.SetCurrentCell(c.from.column, c.from.row);
        EXPECT_EQ(handler.OnKey(c.key), c.to.row) << c.key;
        EXPECT_EQ(handler.GetCurrentCell(), c.to) << c.key;
    }
    handler.SetCurrentRow(-1, false);
    EXPECT_EQ(handler.OnKey(VK_DOWN), -1) << "no current row, nothing moves";
}

TEST_F(StatisticsGridsTest, RowsAreTheFilledSlotsAndSortByAnyColumn)
{
    FillFour();
    EXPECT_EQ(handler.GetRowCount(), 4);
    EXPECT_EQ(table.GetItemCount(), 4);
    table.SortBy(AssetStatisticFields::Transactions, true);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"KGH", L"ALR", L"CDR", L"PKO"}));
    table.SortBy(AssetStatisticFields::Transactions, false);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"PKO", L"CDR", L"ALR", L"KGH"}));
    table.SortBy(AssetStatisticFields::Name, true);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"ALR", L"CDR", L"KGH", L"PKO"}));
    // Filled rows count as greater than empty ones.
    EXPECT_TRUE(AssetStatisticFields::IsAssetStatisticGreater(handler.GetSlot(0), 1, handler.GetSlot(9)));
    // A click picks the cell under the point.
    handler.OnClick(2, {150, 3});
    // At 70 per column, x = 150 lies in column 150 / 70 = 2. In the next check x = 500 is beyond
    // the right edge at 420, so neither a column nor a row is reported.
    EXPECT_EQ(handler.GetCurrentCell(), (TableCell{2, 2}));
    EXPECT_EQ(handler.HitTest(500, 0), (TableCell{-1, -1}));
}

TEST(StatisticsHighlightTest, AFadingHighlightHoldsBlendsAndEnds)
{
    using Base = SessionStatisticsGridHandlerBase;
    const COLORREF green = RGB(0, 200, 0);
    const COLORREF white = RGB(255, 255, 255);
    AssetStatisticsWrapper slot;
    slot.asset = Instrument(L"KGH", 1.0, 1);
    slot.newcomer = true;
    // This is 256 ticks short of the wrap, so at age 1999 the clock reads 1743, less than the tick
    // itself. An unsigned 32-bit difference still gives 1999, while a plain comparison of the two
    // would fail.
    slot.tick = 0xFFFFFF00u;   // the tick wraps during the highlight
    struct Case {
        int type;
        std::uint32_t age;
        std::optional<COLORREF> colour;
    };
    // Type 2 holds the full colour up to age 2000, blends into the base colour until 2500 and ends
    // at 4000. At 2250 the blend is halfway: (0 + 255) / 2 = 127 and (200 + 255) / 2 = 227. Type 1
    // is still unfaded at 3000.
    const Case cases[] = {
        {2, 0, green},        {2, 1999, green},      {2, 2000, green}, {2, 2250, RGB(127, 227, 127)},
        {2, 2500, white},     {2, 3999, white},      {2, 4000, {}},    {1, 3000, green},
        {6, 2250, RGB(127, 227, 127)}, {0, 100, white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Base::HighlightColour(slot, slot.tick + c.age, c.type, green, white), c.colour)
            << "type " << c.type << " age " << c.age;
    // Without the newcomer mark there is no highlight, even at age 0.
    slot.newcomer = false;
    EXPECT_EQ(Base::HighlightColour(slot, slot.tick, 1, green, white), std::nullopt);
}

TEST_F(StatisticsGridsTest, ANewcomerIsRepaintedUntilFourSecondsOnTheFakeClock)
{
    const auto style = module.Style();
    style->SetValue(StyleSessionStatistics::EHighLightType, 6);
    FillFour();
    // The clock is set before the paint pass starts, and each pass records into its own object, so
    // fills of an earlier pass can't be mistaken for new ones.
    const auto paintAt = [&](std::uint32_t tick) {
        now = tick;
        RecordingGraphics dc;
        handler.OnPaintStart();
        handler.DrawRow(dc, 0, {0, 0, 420, 16});
        return dc.fills;
    };
    // The slots were marked at 1000, so this is age 2250, halfway through the fade. Two gradient
    // fills meet in the middle of the row: the first ends in the blended colour and the second
    // starts from it.
    auto fills = paintAt(1000 + 2250);
    ASSERT_GE(fills.size(), 2u);
    EXPECT_TRUE(fills[0].gradient) << "type 6 is a gradient strongest in the middle";
    EXPECT_EQ(fills[0].to, RGB(127, 227, 127));
    EXPECT_EQ(fills[1].from, RGB(127, 227, 127));
    EXPECT_TRUE(handler.NeedsRedraw());
    fills = paintAt(1000 + 4000);
    EXPECT_FALSE(fills[0].gradient);
    EXPECT_FALSE(handler.NeedsRedraw()) << "the highlight is over";
}

TEST(SummaryGridTest, BlocksPairTheListsAndDragNeedsBothInstruments)
{
    SessionStatisticsModule module{SessionStatisticsModule::Services{}};
    SummaryGridHandler handler(module);
    TableCtrl table;
    for (int column = 0; column < SummaryGridHandler::kColumns; ++column)
        table.AddColumn(L"", 0);
    table.UpdateColumns(std::vector<int>(SummaryGridHandler::kColumns, 80));
    table.SetTableHandler(&handler);
    handler.Setup();
    // Each block is a header and five slot rows, so slot n is row 1 + n in the upper block and 7 +
    // n in the lower. The right-hand list starts at column 3. Slot 1 of the falling list is
    // therefore row 8, column 0.
    SummaryGridHandler::Lists lists;
    lists[SessionStatistics::Rising][0].asset = Instrument(L"KGH", 3.5, 4);
    lists[SessionStatistics::Turnover][0].asset = Instrument(L"PKO", 1.0, 9);
    lists[SessionStatistics::Falling][1].asset = Instrument(L"CDR", -2.0, 7);
    lists[SessionStatistics::Transactions][1].asset = Instrument(L"ALR", 0.5, 12);
    handler.SetLists(lists);

    EXPECT_EQ(table.GetItemCount(), 12);
    EXPECT_EQ(handler.GetText(0, 0), L"Wzrosty");
    EXPECT_EQ(handler.GetText(6, 3), L"Transakcje");
    EXPECT_EQ(handler.GetText(1, 0), L"KGH");
    EXPECT_EQ(handler.GetText(1, 3), L"PKO");
    EXPECT_EQ(handler.GetText(1, 4), L"9000") << "turnover beside the rising list";
    EXPECT_EQ(handler.GetText(8, 0), L"CDR");
    EXPECT_EQ(handler.GetText(8, 4), L"12") << "transactions beside the falling list";
    EXPECT_EQ(handler.GetText(2, 3), L"") << "an empty second slot shows nothing";
    EXPECT_EQ(handler.GetRowHeight(0), SummaryGridHandler::kHeaderHeight);
    EXPECT_EQ(SummaryGridHandler::AlignmentOf(1, 3), DT_LEFT);
    EXPECT_EQ(SummaryGridHandler::AlignmentOf(1, 4), DT_RIGHT);
}

TEST(StatisticsColumnLayoutTest, TheNarrowerSetTakesTheDifference)
{
    // The summary is wider: each of the six top columns grows by a sixth.
    auto layout = StatisticsColumnLayout::Balance({60, 50, 50, 70, 70, 40}, {80, 50, 50, 80, 60, 40, 40});
    // The sums are 340 and 400, and the missing 60 shared by six columns is 10 each.
    EXPECT_EQ(layout.tableWidth, 400);
    EXPECT_EQ(layout.top, (std::vector<int>{70, 60, 60, 80, 80, 50}));
    EXPECT_EQ(layout.summary, (std::vector<int>{80, 50, 50, 80, 60, 40, 40}));
    // The top is wider: the summary's seven columns grow.
    layout = StatisticsColumnLayout::Balance({100, 100, 100, 100, 100, 100}, {70, 70, 70, 70, 70, 70, 70});
    // Here 600 - 490 = 110 shared by seven columns is 15 each after truncation, so 70 becomes 85.
    // The table keeps the width 600, 5 more than its summary columns fill.
    EXPECT_EQ(layout.tableWidth, 600);
    EXPECT_EQ(std::accumulate(layout.summary.begin(), layout.summary.end(), 0), 595) << "truncated per column";
    EXPECT_EQ(layout.summary.front(), 85);

    // A larger font in one list widens the columns of all four tables.
    SessionStatisticsModule module{SessionStatisticsModule::Services{}};
    // Both measurements use the same style object, so this one has to be taken before the font
    // changes.
    const auto before = StatisticsColumnLayout::Measure(module.Style());
    Font big;
    big.height = -20;
    module.Style()->GetRelatedStyle(SessionStatistics::Transactions)->SetGdiObject(0, big);
    const auto after = StatisticsColumnLayout::Measure(module.Style());
    EXPECT_GT(after.top[0], before.top[0]);
    EXPECT_GT(after.tableWidth, before.tableWidth);
}

} // namespace
