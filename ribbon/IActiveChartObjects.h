#pragma once

// The active chart of the chart module, as the chart-type galleries see it.
class IActiveChartObjects {
public:
    virtual ~IActiveChartObjects() = default;
    virtual void SetChartType(int type) = 0;
    virtual int GetChartType() const = 0;
};
