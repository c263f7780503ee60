#pragma once
#include "platform/core/NDateTime.h"
#include "platform/core/SessionStatistics.h"

#include <memory>

// The session's totals as the overall pane and the alert arguments read
// them: the decreasing, increasing and unchanged records of the latest
// snapshot, their field-wise sum, and when the snapshot arrived. All
// records are empty until the first snapshot.
class OverallStatisticsWrapper {
public:
    using Record = std::shared_ptr<const SessionStatistics::GeneralData>;
    enum Index { Decreasing = 0, Increasing = 1, Unchanged = 2, Total = 3 };

    void Update(const NDateTime& time, const SessionStatistics& statistics);
    // Every total zero and the time now; nothing before the first snapshot.
    void Reset();

    // Empty before the first snapshot.
    Record Get(Index index) const { return m_records[index]; }
    bool HasData() const;
    const NDateTime& GetTime() const { return m_time; }

private:
    // Records are never changed once shared, so readers may keep them.
    Record m_records[4];
    NDateTime m_time;
};
