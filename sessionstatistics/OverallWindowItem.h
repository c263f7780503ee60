#pragma once
#include "sessionstatistics/OverallWindowItemBase.h"

// A group of the statistics window's overall pane: 0 "Zmiany" (number of
// instruments), 1 "Obroty" (turnover), 2 "Transakcje" (number of
// transactions); the group is also that of its alert arguments.
class OverallWindowItem : public OverallWindowItemBase {
public:
    explicit OverallWindowItem(int group);

    int GetGroup() const { return m_group; }
    // All four records present: their field; otherwise every value 0.
    void Update(const OverallStatisticsWrapper& totals) override;

private:
    int m_group;
};
