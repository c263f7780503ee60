/*
 * Builds and copies lists of Fibonacci levels. Levels are held by shared pointer, so changing one
 * obtained from GetLevel changes it in the list too; only a clone is independent. Both factories
 * return a new list on each call.
 */
#include "platform/modules/chart/FiboLevelsContainer.h"

std::shared_ptr<FiboLevel> FiboLevelsContainer::GetLevel(std::size_t index) const
{
    return index < m_levels.size() ? m_levels[index] : nullptr;
}

std::shared_ptr<FiboLevelsContainer> FiboLevelsContainer::Clone() const
{
    auto copy = std::make_shared<FiboLevelsContainer>();
    copy->m_negativeAllowed = m_negativeAllowed;
    // Copying the pointers would leave both lists editing the same levels.
    for (const auto& level : m_levels)
        copy->AddLevel(std::make_shared<FiboLevel>(*level));
    return copy;
}

std::shared_ptr<FiboLevelsContainer> FiboLevelsContainer::CreateDefalutFiboLevels(bool negativeValuesAllowed)
{
    auto levels = std::make_shared<FiboLevelsContainer>();
    levels->NegativeValuesAllowed(negativeValuesAllowed);
    for (double value : {0.0, 23.6, 38.2, 50.0, 61.8, 100.0, 161.8, 261.8, 423.6})
        levels->AddLevel(std::make_shared<FiboLevel>(value, 1));
    return levels;
}

std::shared_ptr<FiboLevelsContainer> FiboLevelsContainer::CreateTimeZoneLevels()
{
    auto levels = std::make_shared<FiboLevelsContainer>();
    levels->NegativeValuesAllowed(false);
    // Record counts rather than percents: with a multiplier of 1, level 8 lands 8 records after
    // the first point.
    for (double value : {0.0, 1.0, 2.0, 3.0, 5.0, 8.0, 13.0, 21.0, 34.0, 55.0, 89.0, 144.0, 233.0, 377.0, 610.0})
        levels->AddLevel(std::make_shared<FiboLevel>(value, 1));
    return levels;
}
