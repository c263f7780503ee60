/*
 * Checks the values a table lays over its style without changing that style. A value passes a
 * range check in Change, stays pending until Apply or Cancel, and is then written by ApplyTo onto
 * either a plain set of display defaults or a StyleTable. Saving and loading go through a Settings
 * node, where a bad entry is skipped on reading.
 */
#include "platform/core/Settings.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableStyleOverrides.h"

#include <gtest/gtest.h>

namespace {

using O = TableStyleOverrides;

TEST(TableStyleOverrides, PendingValuesShowUntilCancelledOrApplied)
{
    O overrides;
    const TableDisplayDefaults& style = TableDisplayDefaults::Get();
    EXPECT_TRUE(overrides.Change(StyleTable::VerticalGrid, 1));
    EXPECT_TRUE(overrides.Change(O::GridColour, static_cast<int>(RGB(1, 2, 3))));
    EXPECT_EQ(overrides.Value(StyleTable::VerticalGrid, style), 1);
    overrides.Cancel();
    // Value returns an int for each parameter, so the style's bool is compared as 1 or 0.
    EXPECT_EQ(overrides.Value(StyleTable::VerticalGrid, style), style.verticalGrid ? 1 : 0);
    EXPECT_TRUE(overrides.IsEmpty());

    ASSERT_TRUE(overrides.Change(O::LineWidth, 3));
    ASSERT_TRUE(overrides.Change(StyleTable::ChangeHighlight, TableDisplayDefaults::HighlightNone));
    overrides.Apply();
    TableDisplayDefaults look = style;
    overrides.ApplyTo(look);
    EXPECT_EQ(look.grid.width, 3);
    EXPECT_EQ(look.highlight, TableDisplayDefaults::HighlightNone);
    // The automatic value gives the style's back once applied.
    ASSERT_TRUE(overrides.Change(O::LineWidth, O::kStyleValue));
    overrides.Apply();
    // A style's line width below 1 is reported as 1, hence the max.
    EXPECT_EQ(overrides.Value(O::LineWidth, style), std::max(1, style.grid.width));
    overrides.Reset();
    EXPECT_TRUE(overrides.IsEmpty());
}

TEST(TableStyleOverrides, ValuesOutOfRangeAndUnknownParametersAreRefused)
{
    O overrides;
    // The first five pairs give a known parameter a value outside its range, such as a width of 0
    // or 9; the last two name parameters that are not known.
    const std::pair<int, int> refused[] = {{O::LineType, 7},
                                           {O::LineWidth, 0},
                                           {O::LineWidth, 9},
                                           {O::GridColour, -5},
                                           {StyleTable::ChangeHighlight, 3},
                                           {StyleTable::FlashMs + 10, 1},
                                           {2, 1}};
    for (const auto& [parameter, value] : refused)
        EXPECT_FALSE(overrides.Change(parameter, value)) << parameter << " " << value;
    // A refused Change must not leave even a pending value behind.
    EXPECT_TRUE(overrides.IsEmpty());
}

TEST(TableStyleOverrides, AppliedValuesGoOntoAStyleAndThroughSettings)
{
    O overrides;
    overrides.Change(StyleTable::Gradient, 1);
    overrides.Change(O::LineType, 2);
    overrides.Apply();
    StyleTable style;
    overrides.ApplyTo(style);
    EXPECT_EQ(style.GetValue(StyleTable::Gradient), 1);
    EXPECT_EQ(style.Values().grid.style, 2);

    Settings node;
    overrides.Save(node);
    node[L"P14"] = 99; // out of range: not read
    O read;
    read.Load(node);
    EXPECT_EQ(read.Get(StyleTable::Gradient), 1);
    EXPECT_EQ(read.Get(O::LineType), 2);
    // Get gives an empty optional for a parameter with no value of its own, where Value would fall
    // back on the style.
    EXPECT_FALSE(read.Get(O::LineWidth).has_value());
}

} // namespace
