#pragma once
#include "platform/modules/chart/GannLevel.h"

#include <memory>
#include <vector>

// The lines of a Gann fan: the steep ("vertical") lines 8x1 to 2x1, the
// 1x1 base line and the flat ("horizontal") lines 1x2 to 1x8.
class GannFanLevelsContainer {
public:
    GannFanLevelsContainer();

    std::size_t VerticalLevelsAmount() const { return m_vertical.size(); }
    std::shared_ptr<GannLevel> VerticalLevel(std::size_t index) const;
    std::shared_ptr<GannLevel> BaseLevel() const { return m_base; }
    std::size_t HorizontalLevelsAmount() const { return m_horizontal.size(); }
    std::shared_ptr<GannLevel> HorizontalLevel(std::size_t index) const;
    // A copy that shares no level with this one.
    std::shared_ptr<GannFanLevelsContainer> Clone() const;

private:
    std::vector<std::shared_ptr<GannLevel>> m_vertical;
    std::shared_ptr<GannLevel> m_base;
    std::vector<std::shared_ptr<GannLevel>> m_horizontal;
};
