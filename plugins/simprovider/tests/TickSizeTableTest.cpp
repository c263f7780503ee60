/*
 * Checks the tick tables' lookup, stepping, rounding and construction, and then the ISIN check
 * digit. Expected prices pass through Q into SimPrice units, where 0.874 is 8740, so prices and
 * ticks are compared in the same units.
 */
#include "plugins/simprovider/IsinCode.h"
#include "plugins/simprovider/TickSizeTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

SimPrice Q(double quote)
{
    return TickSizeTable::FromQuote(quote);
}

TEST(TickSizeTableTest, ShareTicksFollowPriceBands)
{
    // The prices sit on both sides of each band's edge, and the edge belongs to the upper band:
    // 9.99 moves by 0.01, but 10.0 already by 0.02.
    const struct {
        double price;
        double tick;
    } cases[] = {
        {0.001, 0.001}, {0.999, 0.001}, {1.0, 0.01},  {9.99, 0.01},    {10.0, 0.02}, {49.98, 0.02},
        {50.0, 0.05},   {99.95, 0.05},  {100.0, 0.1}, {499.9, 0.1},    {500.0, 0.2}, {999.8, 0.2},
        {1000.0, 0.5},  {12345.5, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickSizeTable::Shares().TickAt(Q(c.price)), Q(c.tick)) << c.price;
    EXPECT_EQ(TickSizeTable::IndexPoints().TickAt(Q(2450.0)), Q(0.01));
    EXPECT_EQ(TickSizeTable::IndexFutures().TickAt(Q(2450.0)), Q(1.0));
}

TEST(TickSizeTableTest, SteppingAcrossBandsStaysOnTheGrid)
{
    const TickSizeTable& ticks = TickSizeTable::Shares();
    SimPrice price = ticks.MinimumPrice();
    int steps = 0;
    while (price < Q(1500.0)) {
        ASSERT_TRUE(ticks.IsOnGrid(price)) << price;
        // The step down must undo the step up even at an edge: 9.99 goes up by 0.01 to 10.00, from
        // where up is 0.02 but down has to be 0.01 again.
        const SimPrice up = price + ticks.TickUp(price);
        ASSERT_EQ(up - ticks.TickDown(up), price) << price;
        price = up;
        ++steps;
    }
    EXPECT_GT(steps, 1000);
    // From 10 the grid runs 10.00, 10.02, and from 100 it runs 100.0, 100.1, so both prices fall
    // between two steps.
    EXPECT_FALSE(ticks.IsOnGrid(Q(10.01)));
    EXPECT_FALSE(ticks.IsOnGrid(Q(100.05)));
}

TEST(TickSizeTableTest, RoundingFindsTheNearestGridPrice)
{
    const TickSizeTable& ticks = TickSizeTable::Shares();
    // 12.34 and 12.36 are neighbours on the grid, so these two inputs lie just either side of the
    // midpoint 12.35.
    EXPECT_EQ(ticks.RoundToGrid(12.349), Q(12.34));
    EXPECT_EQ(ticks.RoundToGrid(12.351), Q(12.36));
    // The nearest price may belong to the next band: 9.996 goes up to 10.0.
    EXPECT_EQ(ticks.RoundToGrid(9.996), Q(10.0));
    EXPECT_EQ(ticks.RoundToGrid(0.8741), Q(0.874));
    EXPECT_EQ(ticks.FloorToGrid(Q(57.99)), Q(57.95));
    EXPECT_EQ(TickSizeTable::FromQuote(0.874), 8740);
    EXPECT_EQ(TickSizeTable::IndexFutures().RoundToGrid(2450.6), Q(2451.0));
}

TEST(TickSizeTableTest, RefusesBandsOffTheGrid)
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THROW((TickSizeTable{{0, 100}, {150, 100}}), std::invalid_argument);   // 150 not on the 100 grid
    EXPECT_THROW((TickSizeTable{{10, 100}}), std::invalid_argument);              // does not start at 0
    EXPECT_THROW((TickSizeTable{{0, 0}}), std::invalid_argument);
    EXPECT_NO_THROW((TickSizeTable{{0, 10}, {1000, 50}}));
}

TEST(IsinCodeTest, CheckDigits)
{
    // Published examples, with letters in every position class.
    EXPECT_TRUE(IsinCode::IsValid("US0378331005"));
    EXPECT_TRUE(IsinCode::IsValid("AU0000XVGZA3"));
    EXPECT_TRUE(IsinCode::IsValid("GB0002634946"));
    // The refusals are a wrong check digit, a missing one and a lower-case country code.
    EXPECT_FALSE(IsinCode::IsValid("US0378331006"));
    EXPECT_FALSE(IsinCode::IsValid("US037833100"));
    EXPECT_FALSE(IsinCode::IsValid("us0378331005"));
    EXPECT_EQ(IsinCode::Complete("US037833100"), "US0378331005");
    // A digit in the country code makes Complete give an empty string, and a character outside
    // letters and digits makes CheckDigit give -1.
    EXPECT_EQ(IsinCode::Complete("U1037833100"), "");
    EXPECT_EQ(IsinCode::CheckDigit("US03783310-"), -1);
}

}   // namespace
