/*
 * Builds the default set of fan lines, hands them out by index as shared, mutable levels, and
 * makes deep copies of the set.
 */
#include "platform/modules/chart/GannFanLevelsContainer.h"

GannFanLevelsContainer::GannFanLevelsContainer() : m_base(std::make_shared<GannLevel>(1.0, 1.0, true))
{
    // Steepest first, so vertical, base, then horizontal levels run from 8/1 = 8 down to 1/8 =
    // 0.125.
    for (double units : {8.0, 4.0, 3.0, 2.0}) {
        m_vertical.push_back(std::make_shared<GannLevel>(units, 1.0, true));
    }
    for (double units : {2.0, 3.0, 4.0, 8.0})
        m_horizontal.push_back(std::make_shared<GannLevel>(1.0, units, true));
}

std::shared_ptr<GannLevel> GannFanLevelsContainer::VerticalLevel(std::size_t index) const
{
    // With the four default levels, index 4 and above gives null.
    return index < m_vertical.size() ? m_vertical[index] : nullptr;
}

std::shared_ptr<GannLevel> GannFanLevelsContainer::HorizontalLevel(std::size_t index) const
{
    return index < m_horizontal.size() ? m_horizontal[index] : nullptr;
}

std::shared_ptr<GannFanLevelsContainer> GannFanLevelsContainer::Clone() const
{
    // The member-wise copy still points at this object's levels, so each pointer is then replaced,
    // or hiding a line in one would hide it in both.
    auto copy = std::make_shared<GannFanLevelsContainer>(*this);
    auto deep = [](std::shared_ptr<GannLevel>& level) { level = std::make_shared<GannLevel>(*level); };
    for (auto& level : copy->m_vertical)
        deep(level);
    deep(copy->m_base);
    for (auto& level : copy->m_horizontal)
        deep(level);
    return copy;
}
