/*
 * Checks the table of current values kept by data series, and the two types it is built from. A
 * series is known by its id, whatever its label, and a value can be absent, a number or a text.
 * Merging and iterating both rest on that key: changes replace the entry with the same id, and
 * iteration goes in id order.
 */
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(CurrentStateTest, MergeReplacesChangedEntriesAndKeepsTheRest)
{
    CurrentState state;
    state.Set(DSProp(dsiPrice, L"Kurs"), ValueCS(10.0));
    state.Set(DSProp(dsiVolume, L"Wolumen"), ValueCS(100.0));

    CurrentState changes;
    changes.Set(DSProp(dsiPrice, L"Kurs"), ValueCS(11.5));
    // An absent value is still an entry. After the merge Find answers an object that is not
    // present, while a series never set gives a null pointer.
    changes.Set(DSProp(dsiTheoreticalOpen, L"TKO"), ValueCS());
    state.Merge(changes);

    ASSERT_EQ(state.Size(), 3u);
    EXPECT_EQ(state.Find(dsiPrice)->GetNumber(), 11.5);
    EXPECT_EQ(state.Find(dsiVolume)->GetNumber(), 100.0);
    EXPECT_FALSE(state.Find(dsiTheoreticalOpen)->IsPresent());
    EXPECT_EQ(state.Find(dsiBidPrice1), nullptr);
}

TEST(CurrentStateTest, ValuesTellPresenceAndNumberApart)
{
    EXPECT_FALSE(ValueCS().IsPresent());
    EXPECT_TRUE(ValueCS(0.0).IsNumber());
    const ValueCS text(L"PRE-OPEN");
    EXPECT_TRUE(text.IsPresent());
    EXPECT_FALSE(text.IsNumber());
    // A text answers 0.0 as its number, the same as a real zero, so IsNumber has to be asked to
    // tell them apart.
    EXPECT_EQ(text.GetNumber(), 0.0);
    EXPECT_EQ(text.GetText(), L"PRE-OPEN");
}

TEST(CurrentStateTest, IteratesBySeriesIdAndChangesInPlace)
{
    CurrentState state;
    state.Set(DSProp(dsiAskPrice1, L"Oferta sprzedaży 1"), ValueCS(5.0));
    state.Set(DSProp(dsiBidPrice1, L"Oferta kupna 1"), ValueCS(4.0));

    CurrentState::CIterator it(state);
    // Value() gives access to the stored entry itself, so the assignment changes the state: the
    // bid goes from 4 to 8.
    for (it.First(); it.IsNotEnd(); it.Next())
        it.Value() = ValueCS(it.Value().GetNumber() * 2);

    std::vector<int> ids;
    CurrentState::CConstIterator read(state);
    for (read.First(); read.IsNotEnd(); read.Next())
        ids.push_back(read.Key().GetSeriesID());
    // The ask was set first but the bid is read first, by id.
    EXPECT_EQ(ids, (std::vector<int>{dsiBidPrice1, dsiAskPrice1}));
    EXPECT_EQ(state.Find(dsiBidPrice1)->GetNumber(), 8.0);
}

TEST(CurrentStateTest, SeriesAreOneEntryPerIdWhateverTheLabel)
{
    std::set<DSProp> series{DSProp(2, L"Kurs"), DSProp(2, L"Price"), DSProp(3, L"Kurs")};
    EXPECT_EQ(series.size(), 2u);
    // EqualsLabels is the opposite of the set's comparison: it looks at the label, case included,
    // and not at the id.
    EXPECT_TRUE(DSProp(2, L"Kurs").EqualsLabels(DSProp(3, L"Kurs")));
    EXPECT_FALSE(DSProp(2, L"Kurs").EqualsLabels(DSProp(2, L"kurs")));
}

}  // namespace
