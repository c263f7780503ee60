/*
 * Builds the shared list of data series from a fixed set and from what the providers offer, and
 * hands out copies of it. Rebuild holds the lock from the reset to the last insert, so a reader in
 * CopyTo gets the old list or the new one whole. A provider's series is turned down on two
 * grounds, the set's own ordering and an equal label, which are tested at different points of the
 * merge.
 */
#include "app/SeriesCatalogue.h"

#include "platform/core/ProviderBase.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <string>

namespace {

// Five series of one kind, numbered from 1 in their labels: "Oferta kupna 1" ...
void AddFiveLevels(std::set<DSProp>& series, int firstId, const std::wstring& label)
{
    // The ids run on from `firstId`: 25 gives 25 to 29, with labels ending in 1 to 5.
    for (int level = 1; level <= 5; ++level)
        series.emplace(firstId + level - 1, label + L" " + std::to_wstring(level));
}

std::set<DSProp> MakeBuiltInSeries()
{
    std::set<DSProp> series{
        {1, L"Czas"},        {2, L"Kurs"},     {3, L"Wolumen"},      {4, L"LOP"},
        {5, L"TKO"},         {9, L"Otwarcie"}, {10, L"Maksimum"},    {11, L"Minimum"},
        {12, L"Zamknięcie"}, {13, L"Odniesienie"}, {14, L"Obrót"},   {15, L"Wolumen razem"},
        {51, L"TWO"},
    };
    AddFiveLevels(series, 20, L"Oferta kupna");
    AddFiveLevels(series, 25, L"Oferta sprzedaży");
    AddFiveLevels(series, 30, L"Wolumen oferty kupna");
    AddFiveLevels(series, 35, L"Wolumen oferty sprzedaży");
    AddFiveLevels(series, 40, L"Liczba ofert kupna");
    AddFiveLevels(series, 45, L"Liczba ofert sprzedaży");
    return series;
}

bool HasLabel(const std::set<DSProp>& series, const DSProp& entry)
{
    // A set finds entries by its own ordering, so equal labels take a scan of the whole set.
    return std::any_of(series.begin(), series.end(),
                       [&entry](const DSProp& other) { return other.EqualsLabels(entry); });
}

}  // namespace

SeriesCatalogue::SeriesCatalogue() : m_lock(L"AppMediator::SetDSProp") {}

const std::set<DSProp>& SeriesCatalogue::BuiltInSeries()
{
    static const std::set<DSProp> series = MakeBuiltInSeries();
    return series;
}

void SeriesCatalogue::Rebuild(const std::vector<ProviderBase*>& providers)
{
    SafeAutoLock lock(m_lock, L"AppMediator", L"AppMediator::InitSetAllSeries", 539);
    // `m_series` stays at the built-in series during the provider loop. Two providers with the
    // same label meet in `newSeries`, where the first one keeps it.
    m_series = BuiltInSeries();
    std::set<DSProp> newSeries;
    for (const ProviderBase* provider : providers) {
        std::set<DSProp> providerSeries;
        provider->GetOwnSeries(providerSeries);
        MergeProviderSeries(m_series, providerSeries, newSeries);
    }
    for (const DSProp& entry : newSeries) {
        // The merge tests the catalogue by the set's ordering alone, so a built-in label offered
        // again under a different entry is stopped here.
        if (!HasLabel(m_series, entry))
            m_series.insert(entry);
    }
}

void SeriesCatalogue::MergeProviderSeries(const std::set<DSProp>& catalogue, const std::set<DSProp>& providerSeries,
                                          std::set<DSProp>& newSeries)
{
    for (const DSProp& entry : providerSeries) {
        if (!catalogue.contains(entry) && !HasLabel(newSeries, entry))
            newSeries.insert(entry);
    }
}

void SeriesCatalogue::CopyTo(std::set<DSProp>& series) const
{
    if (&series == &m_series)
        return;
    SafeAutoLock lock(m_lock, L"AppMediator", L"AppMediator::GetAllSeries", __LINE__);
    series = m_series;
}
