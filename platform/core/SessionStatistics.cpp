/*
 * Turns a flat list of asset records into three totals and four ranked lists. FromAssets copies
 * each record once, adds it to one total by the sign of its change and collects the shared copy as
 * a candidate, so one record can stand in several lists. Rank then orders and cuts each candidate
 * set. Copy construction goes through the assignment operator, which duplicates totals and
 * records.
 */
#include "platform/core/SessionStatistics.h"

#include <algorithm>
#include <functional>

namespace {

using Ptr = std::shared_ptr<AssetStatistics>;

void Add(SessionStatistics::GeneralData& data, const AssetStatistics& asset)
{
    ++data.instruments;
    data.turnover += asset.turnover;
    data.volume += asset.volume;
    data.transactions += static_cast<int>(asset.transactions);
}

// The best `length` of `candidates` by `better`, ties by name so that equal
// values rank the same in every snapshot.
SessionStatistics::AssetList Rank(std::vector<Ptr> candidates, std::size_t length,
                                  const std::function<bool(const AssetStatistics&, const AssetStatistics&)>& better)
{
    // Neither side being better means a tie: two assets with turnover 500 fall through to the name
    // comparison.
    const auto order = [&](const Ptr& a, const Ptr& b) {
        if (better(*a, *b))
            return true;
        if (better(*b, *a))
            return false;
        return a->AssetName < b->AssetName;
    };
    // Keeps the partial sort's middle iterator within the range: length 10 with 3 candidates gives
    // 3, and an empty set gives 0.
    const std::size_t kept = std::min(length, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end(),
                      order);
    candidates.resize(kept);
    return candidates;
}

std::shared_ptr<SessionStatistics::GeneralData> CopyOf(const std::shared_ptr<SessionStatistics::GeneralData>& data)
{
    // A null source yields a zeroed record, so the copy's pointer is never null.
    return std::make_shared<SessionStatistics::GeneralData>(data ? *data : SessionStatistics::GeneralData{});
}

} // namespace

SessionStatistics::SessionStatistics()
    : m_increase(std::make_shared<GeneralData>()), m_decrease(std::make_shared<GeneralData>()),
      m_noChange(std::make_shared<GeneralData>())
{
}

SessionStatistics::SessionStatistics(const SessionStatistics& other)
{
    *this = other;
}

SessionStatistics& SessionStatistics::operator=(const SessionStatistics& other)
{
    // Without this check, self-assignment would clear each list before reading it.
    if (this == &other)
        return *this;
    m_increase = CopyOf(other.m_increase);
    m_decrease = CopyOf(other.m_decrease);
    m_noChange = CopyOf(other.m_noChange);
    for (int type = 0; type < kTypeCount; ++type) {
        m_lists[type].clear();
        m_lists[type].reserve(other.m_lists[type].size());
        // Each list entry gets its own record here, so an asset shared by two lists of the source
        // becomes two separate records in the copy.
        for (const Ptr& asset : other.m_lists[type])
            m_lists[type].push_back(std::make_shared<AssetStatistics>(*asset));
    }
    return *this;
}

SessionStatistics SessionStatistics::FromAssets(const std::vector<AssetStatistics>& assets, std::size_t listLength)
{
    SessionStatistics statistics;
    std::vector<Ptr> all, rising, falling;
    all.reserve(assets.size());
    for (const AssetStatistics& asset : assets) {
        Ptr shared = std::make_shared<AssetStatistics>(asset);
        all.push_back(shared);
        if (asset.change > 0.0) {
            Add(*statistics.m_increase, asset);
            rising.push_back(shared);
        } else if (asset.change < 0.0) {
            Add(*statistics.m_decrease, asset);
            falling.push_back(shared);
        } else {
            // Zero lands here, and so does NaN, which fails both comparisons; such assets can
            // still enter the turnover and transactions lists.
            Add(*statistics.m_noChange, asset);
        }
    }
    statistics.m_lists[Rising] =
        Rank(std::move(rising), listLength, [](const auto& a, const auto& b) { return a.change > b.change; });
    // The most negative change leads: -5 ranks before -2.
    statistics.m_lists[Falling] =
        Rank(std::move(falling), listLength, [](const auto& a, const auto& b) { return a.change < b.change; });
    statistics.m_lists[Turnover] =
        Rank(all, listLength, [](const auto& a, const auto& b) { return a.turnover > b.turnover; });
    // Must stay the last use of the full set, which is moved from here; the turnover ranking above
    // works on a copy.
    statistics.m_lists[Transactions] =
        Rank(std::move(all), listLength, [](const auto& a, const auto& b) { return a.transactions > b.transactions; });
    return statistics;
}

const SessionStatistics::AssetList& SessionStatistics::GetHighestAssetsList(EAssetStatisticType type) const
{
    static const AssetList kEmpty;
    // The fallback is static, so the returned reference stays valid after the call.
    return type >= 0 && type < kTypeCount ? m_lists[type] : kEmpty;
}
