/*
 * Checks how SeriesCatalogue combines the built-in market series with those offered by providers,
 * and that it can be copied while another thread rebuilds it. A test passes providers to Rebuild
 * and then inspects the set that CopyTo fills. Lookups build a DSProp with just an id, which works
 * because the set finds entries by id and not by label.
 */
#include "app/SeriesCatalogue.h"
#include "app/tests/AppMediatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

std::wstring LabelOf(const std::set<DSProp>& series, int id)
{
    // The empty label does not matter to the search. A missing id yields a marker text, so the
    // comparison in the test fails instead of the end iterator being read.
    auto found = series.find(DSProp(id, L""));
    return found == series.end() ? L"<none>" : found->GetLabel();
}

std::set<DSProp> Rebuilt(const std::vector<ProviderBase*>& providers)
{
    SeriesCatalogue catalogue;
    catalogue.Rebuild(providers);
    std::set<DSProp> series;
    catalogue.CopyTo(series);
    return series;
}

}  // namespace

TEST(AppMediatorSeries, BuiltInCatalogueHasTheFortyThreeMarketSeries)
{
    const std::set<DSProp> series = Rebuilt({});
    ASSERT_EQ(series, SeriesCatalogue::BuiltInSeries());
    // The eight absent ids below leave 51 - 8 = 43 of the ids from 1 to 51.
    EXPECT_EQ(series.size(), 43u);
    for (int absent : {6, 7, 8, 16, 17, 18, 19, 50})
        EXPECT_FALSE(series.contains(DSProp(absent, L""))) << absent;
    EXPECT_TRUE(std::all_of(series.begin(), series.end(), [](const DSProp& entry) {
        return entry.GetPrecision() == -1 && entry.GetAggregationType() == 4;
    }));
    const std::pair<int, std::wstring> labels[] = {
        {1, L"Czas"},           {2, L"Kurs"},
        {12, L"Zamknięcie"},    {15, L"Wolumen razem"},
        {20, L"Oferta kupna 1"}, {29, L"Oferta sprzedaży 5"},
        {33, L"Wolumen oferty kupna 4"}, {35, L"Wolumen oferty sprzedaży 1"},
        {44, L"Liczba ofert kupna 5"},   {49, L"Liczba ofert sprzedaży 5"},
        {51, L"TWO"},
    };
    for (const auto& [id, label] : labels)
        EXPECT_EQ(LabelOf(series, id), label) << id;
}

TEST(AppMediatorSeries, ProviderSeriesAreMergedByIdAndLabel)
{
    // A new id under a known label is not added; a new label offered by two
    // providers under different ids is added once, the first provider's; a
    // provider's different label for a built-in id changes nothing.
    SeriesProvider first(L"Pierwszy", {{60, L"Kurs"}, {61, L"Wartość rynkowa"}, {2, L"Cena"}});
    SeriesProvider second(L"Drugi", {{62, L"Wartość rynkowa"}, {63, L"Stopa dywidendy"}});
    const std::set<DSProp> series = Rebuilt({&first, &second});

    // 43 built-in series plus ids 61 and 63; id 60 falls to its known label and id 62 to the label
    // that id 61 already brought.
    EXPECT_EQ(series.size(), 45u);
    EXPECT_FALSE(series.contains(DSProp(60, L"")));
    EXPECT_EQ(LabelOf(series, 61), L"Wartość rynkowa");
    EXPECT_FALSE(series.contains(DSProp(62, L"")));
    EXPECT_EQ(LabelOf(series, 63), L"Stopa dywidendy");
    EXPECT_EQ(LabelOf(series, 2), L"Kurs");
}

TEST(AppMediatorSeries, RebuildStartsAfreshAndReadersSeeWholeCatalogues)
{
    SeriesProvider provider(L"Pierwszy", {{61, L"Wartość rynkowa"}});
    SeriesCatalogue catalogue;
    // Filled before the reader starts, so that its first copy already has 44 entries or whatever a
    // later rebuild left.
    catalogue.Rebuild({&provider});

    std::thread reader([&catalogue] {
        for (int i = 0; i < 200; ++i) {
            std::set<DSProp> copy;
            catalogue.CopyTo(copy);
            // 43 is the catalogue without the provider and 44 with it; another size would mean a
            // half-built one was visible. A failed ASSERT leaves just this lambda, so the join
            // below still works.
            ASSERT_TRUE(copy.size() == 43u || copy.size() == 44u) << copy.size();
        }
    });
    for (int i = 0; i < 50; ++i)
        catalogue.Rebuild(i % 2 ? std::vector<ProviderBase*>{&provider} : std::vector<ProviderBase*>{});
    reader.join();

    // The loop's last round, i = 49, included the provider, so dropping back to 43 shows that its
    // series is not carried over.
    catalogue.Rebuild({});
    std::set<DSProp> series;
    catalogue.CopyTo(series);
    EXPECT_EQ(series.size(), 43u);
}
