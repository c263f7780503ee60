#pragma once
#include "platform/modules/chart/FormationFrame.h"

#include <cmath>

// A pane 1000 x 500 with ten records one second apart, 100 pixels apart
// from x 100 on; a value unit is 10 pixels up from the bottom. Record i has
// open 10 + i, high 12 + i, low 8 + i, close 11 + i.
class TenRecordFormationFrame : public FormationFrame {
public:
    static constexpr double kRecordMs = 1000.0;

    CRect PaneRect() const override { return {0, 0, 1000, 500}; }
    double TimeToX(double time) const override { return 100.0 + time / 10.0; }
    double XToTime(double x) const override { return (x - 100.0) * 10.0; }
    double ValueToY(double value) const override { return 500.0 - value * 10.0; }
    double YToValue(double y) const override { return (500.0 - y) / 10.0; }
    std::size_t RecordCount() const override { return 10; }
    double RecordPositionOf(double time) const override { return time / kRecordMs; }
    double TimeOfRecordPosition(double position) const override { return position * kRecordMs; }
    double RecordPrice(std::size_t index, Price price) const override
    {
        const double base = static_cast<double>(index);
        switch (price) {
        case Price::Open: return 10 + base;
        case Price::High: return 12 + base;
        case Price::Low: return 8 + base;
        case Price::Close: break;
        }
        return 11 + base;
    }
    int ValuePrecision() const override { return 2; }

    // The pixel of a data point, for presses on it.
    CPoint At(double time, double value) const
    {
        return {static_cast<int>(std::lround(TimeToX(time))), static_cast<int>(std::lround(ValueToY(value)))};
    }
};
