#pragma once
#include "platform/modules/chart/GannFanLevelsContainer.h"
#include "platform/util/SimpleValue.h"

// The lines of a Gann fan, carried as a parameter value.
class GannFanFormationLevelsParam : public SimpleValueObject {
public:
    explicit GannFanFormationLevelsParam(std::shared_ptr<GannFanLevelsContainer> levels) : m_levels(std::move(levels))
    {
    }
    const std::shared_ptr<GannFanLevelsContainer>& Levels() const { return m_levels; }

private:
    std::shared_ptr<GannFanLevelsContainer> m_levels;
};
