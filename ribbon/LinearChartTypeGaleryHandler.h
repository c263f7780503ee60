#pragma once
#include "ribbon/IChartTypeGalleryHandler.h"

#include <functional>

class IActiveChartObjects;

// Chart types 0, 6 and 7 of the active chart, the types of the line-chart
// gallery; other types belong to other galleries and are ignored.
class LinearChartTypeGaleryHandler : public IChartTypeGalleryHandler {
public:
    // `activeChart` answers the active chart, or null without one.
    explicit LinearChartTypeGaleryHandler(std::function<IActiveChartObjects*()> activeChart)
        : m_activeChart(std::move(activeChart))
    {
    }

    void SetChartType(int type) override;
    // The active chart's type; -1 without an active chart.
    int GetChartType() override;

protected:
    IActiveChartObjects* ActiveChart() const { return m_activeChart ? m_activeChart() : nullptr; }

private:
    std::function<IActiveChartObjects*()> m_activeChart;
};
