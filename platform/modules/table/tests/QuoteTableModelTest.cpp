/*
 * Checks how the quote model turns incoming states into flashes and cell texts. Each test adds a
 * row, feeds it through Apply with a state built by StateOf, then asks the model by row id, field
 * and line. The flash test passes its times in as offsets from one start point, so it runs without
 * waiting.
 */
#include "platform/modules/table/QuoteTableModel.h"

#include "platform/core/DataSeriesIds.h"
#include "platform/modules/table/TableFieldType.h"
#include "platform/modules/table/TableSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Trend = QuoteTableModel::Trend;

CurrentState StateOf(std::initializer_list<std::pair<int, double>> values)
{
    CurrentState state;
    for (const auto& [series, value] : values)
        state.Set(DSProp(series, L""), ValueCS(value));
    return state;
}

TEST(QuoteTableModelTest, AMovedValueFlashesItsWayForAMoment)
{
    QuoteTableModel model(800);
    model.Add(1, Asset(nullptr, L"AAA", {}));
    const auto start = QuoteTableModel::Clock::now();
    ASSERT_TRUE(model.Apply(1, StateOf({{dsiPrice, 10.0}, {dsiTime, 46000.5}}), start));
    EXPECT_FALSE(model.HasFlashes()) << "a first value has nothing to move from";

    model.Apply(1, StateOf({{dsiPrice, 10.5}, {dsiTime, 46000.6}, {dsiVolume, 5}}), start + 100ms);
    EXPECT_EQ(model.GetFlash(1, dsiPrice, 0, start + 100ms).trend, Trend::Up);
    EXPECT_EQ(model.GetFlash(1, TableFieldType::kChangePercent, 0, start + 100ms).trend, Trend::Up)
        << "the change follows the price";
    EXPECT_EQ(model.GetFlash(1, dsiTime, 0, start + 100ms).trend, Trend::None) << "a later trade time is no rise";
    // This fall replaces the rise and starts the 800 ms again at 200 ms: at 600 ms half is left,
    // and it ends at 1000 ms. So nothing expires at 900 ms, when the replaced rise would have
    // ended.
    model.Apply(1, StateOf({{dsiPrice, 10.2}}), start + 200ms);
    EXPECT_EQ(model.GetFlash(1, dsiPrice, 0, start + 200ms).trend, Trend::Down);

    // What an animated highlight shows: the flash that runs out.
    EXPECT_DOUBLE_EQ(model.GetFlash(1, dsiPrice, 0, start + 200ms).left, 1.0);
    EXPECT_DOUBLE_EQ(model.GetFlash(1, dsiPrice, 0, start + 600ms).left, 0.5);
    EXPECT_DOUBLE_EQ(model.GetFlash(1, dsiPrice, 0, start + 1000ms).left, 0.0);
    EXPECT_DOUBLE_EQ(model.GetFlash(1, dsiTime, 0, start + 200ms).left, 0.0);
    EXPECT_FALSE(model.ExpireFlashes(start + 900ms));
    EXPECT_TRUE(model.ExpireFlashes(start + 1000ms));
    EXPECT_FALSE(model.HasFlashes());
    EXPECT_FALSE(model.Apply(2, StateOf({{dsiPrice, 1.0}}), start)) << "no such row";
}

TEST(QuoteTableModelTest, CellTexts)
{
    QuoteTableModel model(800);
    QuoteTableModel::Row& row = model.Add(1, Asset(nullptr, L"AAA", {}));
    // The row's own precision counts while the settings name none: the price shows as 10,50, and
    // `precise` with its 4 digits makes it 10,5000.
    row.precisions[dsiPrice] = 2;
    row.precisions[dsiBidPrice1 + 1] = 2;
    // Half a day is 12:00:00, and 3661 seconds more give 13:01:01.
    model.Apply(1, StateOf({{dsiPrice, 10.5}, {dsiReference, 10.0}, {dsiOpen, 10.5}, {dsiBidPrice1 + 1, 9.9},
                            {dsiTime, 46000.5 + 3661.0 / 86400}}),
                QuoteTableModel::Clock::now());
    TableSettings settings;
    TableSettings precise;
    precise.pricePrecision = 4;
    // Against the reference the change is (10.5 - 10.0) / 10.0 = 5 %; against the open, which
    // equals the price, it is 0.
    TableSettings againstOpen;
    againstOpen.referenceTrend = false;
    struct Case {
        int field;
        int line;
        // Held by reference, so the settings objects must outlive the cases.
        const TableSettings& settings;
        std::wstring text;
    } cases[] = {
        {TableFieldType::kName, 0, settings, L"AAA"},
        {TableFieldType::kName, 1, settings, L""},
        {dsiPrice, 0, settings, L"10,50"},
        {dsiPrice, 0, precise, L"10,5000"},
        {dsiPrice, 1, settings, L""},
        {dsiBidPrice1, 1, settings, L"9,90"},            // the second offer level in the second line
        {dsiBidPrice1 + 4, 1, settings, L""},            // past the fifth level
        {TableFieldType::kChangePercent, 0, settings, L"5,00"},
        {TableFieldType::kChangePercent, 0, againstOpen, L"0,00"},
        {dsiTime, 0, settings, L"13:01:01"},
        {dsiVolume, 0, settings, L""},                   // no value yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.GetText(1, c.field, c.line, c.settings), c.text) << c.field << " line " << c.line;
    // Price and open are equal here, so only the comparison with the reference can give a rise.
    EXPECT_EQ(model.GetTrend(1, true), Trend::Up);
    // -0.125 is exact in binary, a true tie, and ends on the even digit 2, not on 3.
    EXPECT_EQ(QuoteTableModel::FormatNumber(-0.125, 2), L"-0,12");
}

} // namespace
