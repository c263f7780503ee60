#pragma once
#include "platform/modules/chart/FiboLevelsContainer.h"
#include "platform/util/SimpleValue.h"

// The levels of a Fibonacci drawing, carried as a parameter value.
class FiboFormationParamValue : public SimpleValueObject {
public:
    explicit FiboFormationParamValue(std::shared_ptr<FiboLevelsContainer> levels) : m_levels(std::move(levels)) {}
    const std::shared_ptr<FiboLevelsContainer>& Levels() const { return m_levels; }

private:
    std::shared_ptr<FiboLevelsContainer> m_levels;
};
