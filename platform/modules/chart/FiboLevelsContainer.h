#pragma once
#include "platform/modules/chart/FiboLevel.h"

#include <memory>
#include <vector>

// The ordered levels of a Fibonacci drawing and whether its levels may be
// negative.
class FiboLevelsContainer {
public:
    std::size_t Size() const { return m_levels.size(); }
    // Null past the end.
    std::shared_ptr<FiboLevel> GetLevel(std::size_t index) const;
    void AddLevel(std::shared_ptr<FiboLevel> level) { m_levels.push_back(std::move(level)); }
    bool NegativeValuesAllowed() const { return m_negativeAllowed; }
    void NegativeValuesAllowed(bool allowed) { m_negativeAllowed = allowed; }
    // A copy that shares no level with this one.
    std::shared_ptr<FiboLevelsContainer> Clone() const;

    // The usual retracement levels: 0, 23.6, 38.2, 50, 61.8, 100, 161.8,
    // 261.8 and 423.6 percent, all shown.
    static std::shared_ptr<FiboLevelsContainer> CreateDefalutFiboLevels(bool negativeValuesAllowed);
    // The time-zone levels: one per Fibonacci number from 0 to 610 (15).
    static std::shared_ptr<FiboLevelsContainer> CreateTimeZoneLevels();

private:
    std::vector<std::shared_ptr<FiboLevel>> m_levels;
    bool m_negativeAllowed = true;
};
