/*
 * Runs a table's settings and its per-part display parameters through save, load, preview and
 * lookup, using plain objects and no window. The settings tests write a Settings node, or build
 * one by hand with bad entries, and check what Load makes of it. The parameter tests address a
 * value by a key, made from a part and two numbers, plus a parameter number; Change leaves it
 * pending, then Apply keeps it or Cancel drops it. Both meet in the first test, where a display
 * value keyed by an instrument's id must still be found after the trip.
 */
#include "platform/modules/table/TableDisplayParams.h"
#include "platform/modules/table/TableSettings.h"

#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Params = TableDisplayParams;

TEST(TableSettingsTest, SaveAndLoadKeepTheTable)
{
    TableSettings table;
    table.name = L"Banki";
    table.pricePrecision = 4;
    table.rowCursor = false;
    table.sortField = 2;
    table.sortAscending = false;
    table.autoSort = true;
    table.columnsLocked = true;
    table.columns = {{0, {}, 90}, {2, L"Cena", 70}, {3, {}, 60, true}};
    table.AddInstrument(L"Testowy", L"AAA");
    // The id is kept because it finds the instrument again, forms the display key and is the floor
    // for the id check at the end.
    const unsigned bbb = table.AddInstrument(L"Testowy", L"BBB");
    table.FindInstrument(bbb)->offerLines = 3;
    table.FindInstrument(bbb)->hidden = true;
    table.display.Change(Params::KeyOf(Params::Instrument, bbb, 0), 3, 0x00FF00);
    // Until Apply runs the colour is only a preview that Cancel would drop; Save is given a
    // settled value here.
    table.display.Apply();

    Settings node;
    table.Save(node);
    TableSettings read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.name, L"Banki");
    EXPECT_EQ(read.pricePrecision, 4);
    EXPECT_FALSE(read.rowCursor);
    EXPECT_EQ(read.sortField, 2);
    EXPECT_FALSE(read.sortAscending);
    EXPECT_TRUE(read.autoSort);
    EXPECT_TRUE(read.columnsLocked);
    EXPECT_EQ(read.columns, table.columns);
    EXPECT_EQ(read.instruments, table.instruments);
    // The key holds the id given out by the written table, so this also fails if Load numbers the
    // instruments anew.
    EXPECT_EQ(read.display.Get(Params::KeyOf(Params::Instrument, bbb, 0), 3), 0x00FF00u);
    // A new instrument never takes an id the file used.
    EXPECT_GT(read.AddInstrument(L"Testowy", L"CCC"), bbb);
}

// Load leaves out or corrects bad entries and still returns true; a node with nothing in it is
// refused.
TEST(TableSettingsTest, LoadDropsWhatWouldBreakTheTable)
{
    Settings node;
    node[L"PricePrecision"] = 3; // not an offered precision
    Settings& columns = node[L"Columns"];
    // Three columns are announced and one survives: Column0. Column1 repeats field 2 and Column2
    // names no field.
    columns[L"Count"] = 3;
    columns[L"Column0"][L"Field"] = 2;
    columns[L"Column1"][L"Field"] = 2; // the same field twice
    columns[L"Column2"][L"Width"] = 50; // no field
    Settings& instruments = node[L"Instruments"];
    instruments[L"Count"] = 4;
    instruments[L"Instrument0"][L"Id"] = 5;
    instruments[L"Instrument0"][L"Ticker"] = L"AAA";
    // Too many offer lines do not cost the row; the count comes back as kMaxOfferLines.
    instruments[L"Instrument0"][L"OfferLines"] = 40;
    instruments[L"Instrument1"][L"Id"] = 5; // the same id again
    instruments[L"Instrument1"][L"Ticker"] = L"BBB";
    instruments[L"Instrument2"][L"Ticker"] = L"CCC"; // no id
    instruments[L"Instrument3"][L"Id"] = 7;      // no ticker

    TableSettings read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error));
    EXPECT_EQ(read.pricePrecision, -1);
    ASSERT_EQ(read.columns.size(), 1u);
    ASSERT_EQ(read.instruments.size(), 1u);
    EXPECT_EQ(read.instruments[0].offerLines, TableSettings::kMaxOfferLines);
    // The next id is one above the highest id kept: 5 + 1 = 6. The 7 of the row dropped for its
    // missing ticker does not count.
    EXPECT_EQ(read.nextInstrumentId, 6u);

    TableSettings unchanged;
    EXPECT_FALSE(unchanged.Load(Settings(), error));
    EXPECT_FALSE(error.empty());
}

TEST(TableDisplayParamsTest, ChangesArePreviewsUntilApplied)
{
    Params params;
    const Params::Key rows = Params::KeyOf(Params::OddRows, 1, 2);
    params.Change(rows, 3, 0x112233);
    EXPECT_EQ(params.Get(rows, 3), 0x112233u);
    params.Cancel();
    // Nothing was applied before the Cancel, so the part falls back to kStyleValue, which means it
    // has no value of its own.
    EXPECT_EQ(params.Get(rows, 3), Params::kStyleValue);
    params.Change(rows, 3, 0x112233);
    params.Apply();
    params.Change(rows, 3, 0x445566);
    params.Cancel();
    // This Cancel goes back to the applied 0x112233, not to the style.
    EXPECT_EQ(params.Get(rows, 3), 0x112233u);
    // "Domyślny" gives the style's value back.
    params.Change(rows, 3, Params::kStyleValue);
    // There is no Apply before this check: the pending kStyleValue alone already outweighs the
    // applied 0x112233.
    EXPECT_FALSE(params.HasAny());
}

// Each value is looked up by itself, from the nearest part outwards: cell, instrument, column,
// then rows.
TEST(TableDisplayParamsTest, ACellTakesTheMostParticularPartThatSetsEachValue)
{
    Params params;
    params.Change(Params::KeyOf(Params::OddRows, 0, 0), 3, 0x01);     // background
    params.Change(Params::KeyOf(Params::OddRows, 0, 0), 2, 0x02);     // font
    params.Change(Params::KeyOf(Params::Column, 0, 7), 3, 0x03);
    params.Change(Params::KeyOf(Params::Instrument, 4, 0), 3, 0x04);
    params.Change(Params::KeyOf(Params::Cell, 4, 7), 5, 0x05);        // background on a rise
    params.Change(Params::KeyOf(Params::Column, 0, 7), Params::kFontSize, Params::kFontLarger);

    const Params::Resolved cell = params.Resolve(4, 7, true);
    // Parameter numbers and colour indexes differ by two: parameter 3 lands in colours[1], 2 in
    // colours[0] and 5 in colours[3].
    EXPECT_EQ(cell.colours[1], 0x04u) << "the instrument over the column and rows";
    EXPECT_EQ(cell.colours[0], 0x02u) << "the rows' font where nothing nearer sets it";
    EXPECT_EQ(cell.colours[3], 0x05u);
    // The one step comes from column 7, as neither the cell nor the instrument sets a font size.
    EXPECT_EQ(cell.fontSteps, 1);
    // Instrument 9 sets nothing, so column 7 supplies 0x03; in column 8 below, only the odd rows'
    // 0x01 is left.
    EXPECT_EQ(params.Resolve(9, 7, true).colours[1], 0x03u);
    EXPECT_EQ(params.Resolve(9, 8, true).colours[1], 0x01u);
    EXPECT_EQ(params.Resolve(9, 8, false).colours[1], Params::kStyleValue) << "even rows have their own part";
}

// A part that took a named style's colours follows the style, keeps the
// link in the window file, and keeps its colours once the style is gone.
TEST(TableDisplayParamsTest, APartLinkedToAStyleFollowsItAndKeepsItsColoursWhenItGoes)
{
    Params params;
    const Params::Key instrument = Params::KeyOf(Params::Instrument, 4, 0);
    params.Change(instrument, 3, 0x01);
    // Linking stores the style's id; the colours are copied in when FollowLinkedStyles runs.
    params.Link(instrument, 12);
    params.Apply();
    EXPECT_EQ(params.LinkedStyle(instrument), 12);
    Params::Colours edited{0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
    std::optional<Params::Colours> style = edited;
    // The lambda holds style by reference, so the later reset makes style 12 look deleted without
    // a new callback.
    const auto coloursOf = [&](int id) { return id == 12 ? style : std::nullopt; };
    EXPECT_TRUE(params.FollowLinkedStyles(coloursOf));
    EXPECT_EQ(params.Resolve(4, 0, true).colours[1], 0x11u);
    EXPECT_FALSE(params.FollowLinkedStyles(coloursOf)) << "nothing new";

    Settings node;
    params.Save(node);
    Params read;
    read.Load(node);
    EXPECT_EQ(read.LinkedStyle(instrument), 12);
    // The colour is there before read has followed any style, so the file holds the colours as
    // well as the link.
    EXPECT_EQ(read.Resolve(4, 0, true).colours[1], 0x11u);

    style.reset();
    // Dropping a dead link counts as a change, hence true, and the link id falls to 0.
    EXPECT_TRUE(read.FollowLinkedStyles(coloursOf));
    EXPECT_EQ(read.LinkedStyle(instrument), 0);
    EXPECT_EQ(read.Resolve(4, 0, true).colours[1], 0x11u) << "the colours stay";
}

TEST(TableDisplayParamsTest, FontStepsStopAtTheLimitAndRestoreToTheStyle)
{
    Params params;
    const Params::Key column = Params::KeyOf(Params::Column, 0, 2);
    for (int i = 0; i < 20; ++i)
        params.Change(column, Params::kFontSize, Params::kFontSmaller);
    // The step count is negative here, and the cast brings back its sign from the unsigned value
    // Get returns.
    EXPECT_EQ(static_cast<int>(params.Get(column, Params::kFontSize)), -Params::kMaxFontSteps);
    params.Change(column, Params::kFontSize, Params::kStyleValue);
    // An unset font size reads as 0 steps, while an unset colour reads as kStyleValue.
    EXPECT_EQ(params.Get(column, Params::kFontSize), 0u);
}

} // namespace
