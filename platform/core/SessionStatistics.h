#pragma once
#include "platform/core/AssetStatistics.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

// A snapshot of the whole market's session: the general data of the rising,
// falling and unchanged instruments and four ranked lists. A copy is deep,
// so a receiver's copy never shares a record with the provider's snapshot.
class SessionStatistics {
public:
    struct GeneralData {
        int instruments = 0;
        double turnover = 0.0;
        double volume = 0.0;   // the second value: summed, never shown
        int transactions = 0;
    };

    // Types arrive as list numbers (`static_cast` from a loop or a saved
    // index); the fixed underlying type makes any int a valid value, so an
    // unknown one reaches the range check instead of being undefined.
    enum EAssetStatisticType : int { Rising = 0, Falling = 1, Turnover = 2, Transactions = 3 };
    static constexpr int kTypeCount = 4;

    using AssetList = std::vector<std::shared_ptr<AssetStatistics>>;

    SessionStatistics();
    SessionStatistics(const SessionStatistics& other);
    SessionStatistics& operator=(const SessionStatistics& other);

    // Ranks `assets` (best first, ties by name) into lists of at most
    // `listLength` entries and sums the general data by the sign of the change.
    static SessionStatistics FromAssets(const std::vector<AssetStatistics>& assets, std::size_t listLength);

    std::shared_ptr<GeneralData> GetGeneralIncreaseInfo() const { return m_increase; }
    std::shared_ptr<GeneralData> GetGeneralDecreaseInfo() const { return m_decrease; }
    std::shared_ptr<GeneralData> GetGeneralNoChangeInfo() const { return m_noChange; }
    // Empty for a type out of range.
    const AssetList& GetHighestAssetsList(EAssetStatisticType type) const;

private:
    std::shared_ptr<GeneralData> m_increase;
    std::shared_ptr<GeneralData> m_decrease;
    std::shared_ptr<GeneralData> m_noChange;
    std::array<AssetList, kTypeCount> m_lists;
};
