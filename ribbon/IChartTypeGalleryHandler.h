#pragma once

// Sets and reads the chart type behind a chart-type gallery. Types are the
// chart library's chart type numbers.
class IChartTypeGalleryHandler {
public:
    virtual ~IChartTypeGalleryHandler() = default;
    virtual void SetChartType(int type) = 0;
    virtual int GetChartType() = 0;
};
