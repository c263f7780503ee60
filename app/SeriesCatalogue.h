#pragma once
#include "platform/core/DSProp.h"
#include "platform/threading/SafeCriticalSection.h"

#include <set>
#include <vector>

class ProviderBase;

// The catalogue of data series every module offers: the built-in series of
// the Warsaw market plus the series of the loaded providers. Rebuilt on the
// UI thread, read from any thread; guarded by the lock
// "AppMediator::SetDSProp".
class SeriesCatalogue {
public:
    SeriesCatalogue();

    // The built-in series (43), every one with the default precision and
    // aggregation.
    static const std::set<DSProp>& BuiltInSeries();

    // Empties the catalogue and fills it with the built-in series and, in
    // the providers' order, the new series each provider offers.
    void Rebuild(const std::vector<ProviderBase*>& providers);
    // Adds to `newSeries` each of `providerSeries` that `catalogue` lacks
    // and whose label no entry of `newSeries` has yet.
    static void MergeProviderSeries(const std::set<DSProp>& catalogue, const std::set<DSProp>& providerSeries,
                                    std::set<DSProp>& newSeries);

    void CopyTo(std::set<DSProp>& series) const;

private:
    mutable SafeCriticalSection m_lock;
    std::set<DSProp> m_series;
};
