/*
 * Picks its group's figure out of each of the session's four records and hands the results to the
 * base class, which keeps them for the painter.
 */
#include "sessionstatistics/OverallWindowItem.h"

#include "sessionstatistics/OverallStatisticsWrapper.h"

namespace {

const wchar_t* TitleOf(int group)
{
    static const wchar_t* const kTitles[] = {L"Zmiany", L"Obroty", L"Transakcje"};
    return group >= 0 && group < 3 ? kTitles[group] : L"";
}

} // namespace

OverallWindowItem::OverallWindowItem(int group) : OverallWindowItemBase(TitleOf(group)), m_group(group) {}

void OverallWindowItem::Update(const OverallStatisticsWrapper& totals)
{
    using W = OverallStatisticsWrapper;
    // The order is that of SetValues, rising before falling, whereas the Index enum puts
    // Decreasing first; the loop below relies on it.
    const W::Record records[] = {totals.Get(W::Increasing), totals.Get(W::Decreasing), totals.Get(W::Unchanged),
                                 totals.Get(W::Total)};
    double values[4] = {};
    if (records[0] && records[1] && records[2] && records[3]) {
        for (int i = 0; i < 4; ++i) {
            const auto& data = *records[i];
            // Passing the counts through unsigned keeps them from coming out negative.
            values[i] = m_group == 0   ? static_cast<double>(static_cast<unsigned>(data.instruments))
                        : m_group == 1 ? data.turnover
                                       : static_cast<double>(static_cast<unsigned>(data.transactions));
        }
    }
    SetValues(values[0], values[1], values[2], values[3]);
}
