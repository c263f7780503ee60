#pragma once
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "ribbon/IActiveChartObjects.h"

// The active chart as the chart-type galleries see it.
class ActiveChartObjects : public IActiveChartObjects {
public:
    void SetChartType(int type) override { ActiveObjectsContainer::SetChartType(type); }
    int GetChartType() const override { return ActiveObjectsContainer::GetChartType(); }

    // The one instance, null without an active chart.
    static IActiveChartObjects* IfActive()
    {
        static ActiveChartObjects objects;
        return ActiveObjectsContainer::GetActiveChart() ? &objects : nullptr;
    }
};
