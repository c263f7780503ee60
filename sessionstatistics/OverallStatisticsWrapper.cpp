/*
 * Keeps the session's overall figures as three partial records and their total, with the time they
 * apply to. Update replaces the records from a snapshot, and Reset replaces a complete set with
 * zeros.
 */
#include "sessionstatistics/OverallStatisticsWrapper.h"

#include "platform/util/WarsawClock.h"

void OverallStatisticsWrapper::Update(const NDateTime& time, const SessionStatistics& statistics)
{
    m_records[Decreasing] = statistics.GetGeneralDecreaseInfo();
    m_records[Increasing] = statistics.GetGeneralIncreaseInfo();
    m_records[Unchanged] = statistics.GetGeneralNoChangeInfo();
    auto total = std::make_shared<SessionStatistics::GeneralData>();
    for (Index part : {Increasing, Decreasing, Unchanged}) {
        // A missing part counts as zero: 120 rising and 90 falling without an unchanged record
        // total 210 instruments.
        if (!m_records[part])
            continue;
        total->instruments += m_records[part]->instruments;
        total->turnover += m_records[part]->turnover;
        total->volume += m_records[part]->volume;
        total->transactions += m_records[part]->transactions;
    }
    m_records[Total] = std::move(total);
    m_time = time;
}

void OverallStatisticsWrapper::Reset()
{
    // With a record missing, nothing is reset and the time stays too.
    if (!HasData())
        return;
    // New zero records: the old ones may still be read by a view.
    for (Record& record : m_records)
        record = std::make_shared<SessionStatistics::GeneralData>();
    m_time = NDateTime::FromMilliseconds(WarsawClock::NowMilliseconds());
}

// Update always sets the total, so after it a false result means that a partial record was
// missing.
bool OverallStatisticsWrapper::HasData() const
{
    for (const Record& record : m_records) {
        if (!record)
            return false;
    }
    return true;
}
