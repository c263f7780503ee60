/*
 * Checks how the description of one alert argument compares, orders and hashes, how it is stored
 * in a settings node and matched again to a list of instruments, and how it prints in a state
 * dump. Two helpers build the inputs: Statistic makes an argument known by a plain id, Series one
 * tied to a data series and an instrument. The last two tests put such descriptions into an
 * argument list and into the snapshots of a generated alert.
 */
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/AlertExprArgList.h"
#include "platform/core/GeneratedAlertInfo.h"
#include "platform/core/Settings.h"
#include "platform/core/ValmoroException.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

namespace {

// The id becomes the base source id. No series or instrument is set, so results made with the
// default name differ only by id.
AlertExprArgDesc Statistic(unsigned id, const std::wstring& name = L"Liczba instrumentów")
{
    return AlertExprArgDesc(L"SessionStatistics", id, name, L"rosnących");
}

// The module name and the source id 7 are the same in every result, so two of them can differ only
// through the ticker or the series id.
AlertExprArgDesc Series(const std::wstring& ticker, int seriesId)
{
    AlertExprArgDesc d(L"Tabela", 7, ticker, L"Kurs");
    d.SetSeriesBasedArgumentSourceID(7, DSProp(seriesId, L"Kurs"));
    d.SetAsset(Asset(nullptr, ticker, ticker + L" SA"));
    return d;
}

// The assets keep the order of the arguments. Callers pass the tickers in ascending order, as the
// lookup in Unserialize is meant for a sorted list.
std::vector<Asset> Listed(std::initializer_list<const wchar_t*> tickers)
{
    std::vector<Asset> assets;
    for (const auto* t : tickers)
        assets.emplace_back(nullptr, t, std::wstring(t) + L" SA");
    return assets;
}

} // namespace

TEST(AlertExprArgDesc, DefaultIsInvalidAndEmpty)
{
    AlertExprArgDesc d;
    EXPECT_FALSE(d.IsValid());
    EXPECT_EQ(d.GetSourceModuleName(), L"");
    EXPECT_EQ(d.GetBaseArgumentSourceID(), 0u);
    EXPECT_TRUE(d.GetAlertNameValid());
    EXPECT_EQ(d, AlertExprArgDesc());
    // An empty description sorts before a filled one.
    EXPECT_LT(d, Statistic(1));
    AlertExprArgDesc reset = Statistic(1);
    reset.Reset();
    EXPECT_FALSE(reset.IsValid());
}

TEST(AlertExprArgDesc, IdentityLeavesOutTheDescriptionText)
{
    AlertExprArgDesc a(L"SessionStatistics", 1, L"Liczba instrumentów", L"rosnących");
    AlertExprArgDesc b(L"SessionStatistics", 1, L"Liczba instrumentów", L"inny opis");
    EXPECT_EQ(a, b);
    EXPECT_NE(Statistic(1), Statistic(2));
    EXPECT_NE(Statistic(1, L"x"), Statistic(1, L"y"));
    EXPECT_NE(AlertExprArgDesc(L"A", 1, L"n", L""), AlertExprArgDesc(L"B", 1, L"n", L""));
    EXPECT_NE(Series(L"KGHM", 1), Series(L"KGHM", 2));
    EXPECT_NE(Series(L"KGHM", 1), Series(L"PKOBP", 1));

    std::set<AlertExprArgDesc> set{Statistic(2), Statistic(1), a, b, Series(L"KGHM", 1), Series(L"KGHM", 1)};
    // Six descriptions go in. Statistic(1), a and b count as one, since they differ at most in the
    // description text, and the two KGHM series are one, which leaves three with Statistic(2).
    EXPECT_EQ(set.size(), 3u);
    // Hashed the same way: equal descriptions made apart hash alike.
    std::unordered_set<AlertExprArgDesc> hashed{Statistic(2), Statistic(1), a, b, Series(L"KGHM", 1),
                                                Series(L"KGHM", 1), Series(L"KGHM", 2), Series(L"PKOBP", 1),
                                                AlertExprArgDesc(), AlertExprArgDesc()};
    // Ten go in and six stay: Statistic(2), Statistic(1) with a and b, KGHM series 1, KGHM series
    // 2, PKOBP, and one default.
    EXPECT_EQ(hashed.size(), 6u);
    EXPECT_EQ(a.Hash(), b.Hash());
}

TEST(AlertExprArgDesc, SourceIdsAndCopiesChangeIndependently)
{
    const AlertExprArgDesc original = Statistic(3);
    EXPECT_FALSE(original.IsSeriesBased());
    // An argument that is not based on a series answers its own base id, here 3, when asked for
    // the extended one.
    EXPECT_EQ(original.GetExtendedArgumentSourceID().GetSeriesID(), 3);
    EXPECT_EQ(original.GetExtendedSeriesId(), 3);

    AlertExprArgDesc moved = original;
    moved.SetSeriesBasedArgumentSourceID(40, DSProp(12, L"Wolumen"));
    EXPECT_TRUE(moved.IsSeriesBased());
    EXPECT_EQ(moved.GetBaseArgumentSourceID(), 40u);
    // DSProp compares by series id and not by label, so the empty label still equals the one set
    // as Wolumen.
    EXPECT_EQ(moved.GetExtendedArgumentSourceID(), DSProp(12, L""));
    EXPECT_EQ(moved.GetExtendedSeriesId(), 12);
    // The setter on the copy must leave the original at id 3 and not series based; shared inner
    // state would show here.
    EXPECT_EQ(original.GetBaseArgumentSourceID(), 3u);
    EXPECT_FALSE(original.IsSeriesBased());
    EXPECT_NE(moved, original);
}

TEST(AlertExprArgDesc, RoundTripFindsTheInstrumentInTheSortedList)
{
    const AlertExprArgDesc stored = Series(L"KGHM", 4);
    Settings node;
    stored.Serialize(node);

    const auto listed = Listed({L"ALIOR", L"KGHM", L"PKOBP"});
    AlertExprArgDesc read;
    ASSERT_TRUE(read.Unserialize(node, Asset(), listed));
    EXPECT_EQ(read, stored);
    EXPECT_TRUE(read.GetAlertNameValid());
    EXPECT_EQ(read.GetAsset().GetLongName(), L"KGHM SA");   // the provider's own instrument
    // Equality leaves out the description text and the series label, so a loss of either in
    // storage would pass the comparison above. Both are therefore checked one by one.
    EXPECT_EQ(read.GetArgumentDescription(), L"Kurs");
    EXPECT_EQ(read.GetExtendedArgumentSourceID().GetLabel(), L"Kurs");

    AlertExprArgDesc delisted;
    // KGH is only the beginning of KGHM, so the match has to be on the whole ticker. The read
    // still succeeds without the instrument; the cleared name-valid flag is what tells of it.
    ASSERT_TRUE(delisted.Unserialize(node, Asset(), Listed({L"ALIOR", L"KGH"})));
    EXPECT_FALSE(delisted.GetAlertNameValid());
    EXPECT_EQ(delisted, stored);   // still the same argument
    EXPECT_EQ(delisted.Hash(), stored.Hash());
}

TEST(AlertExprArgDesc, WithoutInstrumentTakesTheGivenAsset)
{
    Settings node;
    Statistic(11).Serialize(node);
    // With no instrument stored, Unserialize takes the asset given by the caller and needs no
    // list, so the name stays valid although the list is empty.
    EXPECT_FALSE(node.Exists(L"Instrument"));
    AlertExprArgDesc read;
    ASSERT_TRUE(read.Unserialize(node, Asset(nullptr, L"WIG20", L""), {}));
    EXPECT_EQ(read.GetAsset().GetShortName(), L"WIG20");
    EXPECT_TRUE(read.GetAlertNameValid());
    EXPECT_EQ(read.GetBaseArgumentSourceID(), 11u);
}

TEST(AlertExprArgDesc, BrokenNodesReadAsInvalid)
{
    // Starts from a filled description, so the checks show that a refused read also clears what
    // was there before.
    AlertExprArgDesc read = Statistic(1);
    EXPECT_FALSE(read.Unserialize(Settings::InvalidVariable, Asset(), {}));
    EXPECT_FALSE(read.IsValid());
    Settings noModule;
    noModule[L"ArgumentName"] = L"x";
    EXPECT_FALSE(read.Unserialize(noModule, Asset(), {}));
    Settings nothing;
    // An invalid description writes no child at all.
    AlertExprArgDesc().Serialize(nothing);
    EXPECT_EQ(nothing.ChildCount(), 0u);
}

TEST(AlertExprArgDesc, StateDumpFormat)
{
    std::wstring out;
    Series(L"KGHM", 4).LogAlertsState(out);
    Statistic(21).LogAlertsState(out);
    AlertExprArgDesc().LogAlertsState(out);
    // The numbers are the base id, the series id and the series flag, 7, 4 and 1 for KGHM. A plain
    // argument prints 0 as its series id, although GetExtendedSeriesId would answer the base id.
    // Its line ends in a tab because the instrument field is empty, and an invalid description
    // prints a dash.
    EXPECT_EQ(out, L"\t\tArgument\n\t\tTabela\t7\t4\t1\n\t\tKGHM\tKurs\tKGHM\n"
                   L"\t\tArgument\n\t\tSessionStatistics\t21\t0\t0\n\t\tLiczba instrumentów\trosnących\t\n"
                   L"\t\tArgument\n\t\t-\n");
}

TEST(AlertExprArgList, KeepsOrderAndRefusesIndexesPastTheEnd)
{
    AlertExprArgList list;
    list.Attach(Statistic(1), AlertExprArgValue(NDateTime(2024, 5, 6, 10), 1.5, 2));
    list.Attach(Statistic(2), AlertExprArgValue(NDateTime(2024, 5, 6, 11), 2.5, 0));
    ASSERT_EQ(list.ArgumentsCount(), 2u);
    EXPECT_EQ(list.ArgDescription(1), Statistic(2));
    EXPECT_EQ(list.ArgValue(0).GetValue(), 1.5);
    EXPECT_EQ(list.ArgValue(0).GetPrecision(), 2);
    // Two entries allow the indexes 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(list.ArgDescription(2), ValmoroException);
    EXPECT_THROW(list.ArgValue(5), ValmoroException);
}

TEST(GeneratedAlertInfo, KeepsOneSnapshotPerArgument)
{
    GeneratedAlertInfo info(L"Alert (1)", AlertCommon::edatBuy, 3, NDateTime(2024, 5, 6));
    info.InsertSnapshot(std::make_shared<AlertExprArgSnapshot>(Statistic(2), 5.0));
    info.InsertSnapshot(std::make_shared<AlertExprArgSnapshot>(Statistic(1), 4.0));
    info.InsertSnapshot(std::make_shared<AlertExprArgSnapshot>(Statistic(1), 4.0));
    info.InsertSnapshot(nullptr);
    ASSERT_EQ(info.GetSnapshots().size(), 2u);
    // Statistic(1) comes first although it was inserted second, because the snapshots are ordered
    // by description. The repeated snapshot and the null one added nothing.
    EXPECT_EQ((*info.GetSnapshots().begin())->GetDescription(), Statistic(1));
    EXPECT_EQ(info.GetSide(), AlertCommon::edatBuy);
}
