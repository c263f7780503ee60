#pragma once
#include "platform/modules/chart/FormationFrame.h"

#include <map>
#include <vector>

// A pane of 1001 x 501 pixels over evenly spaced records: record i at
// i minutes, 10 pixels per record from x = 0, value v at y = 500 - 2v.
// Records and their prices are what a test sets.
class LinearFormationFrame : public FormationFrame {
public:
    static constexpr double kInterval = 60'000.0;
    static constexpr double kRecordWidth = 10.0;

    static double TimeOf(double record) { return record * kInterval; }

    CRect pane{0, 0, 1001, 501};
    // Closes by record; other prices default to the close.
    std::vector<double> closes;
    std::map<Price, std::vector<double>> otherPrices;

    CRect PaneRect() const override { return pane; }
    double TimeToX(double time) const override { return time / kInterval * kRecordWidth; }
    double XToTime(double x) const override { return x / kRecordWidth * kInterval; }
    double ValueToY(double value) const override { return 500.0 - 2.0 * value; }
    double YToValue(double y) const override { return (500.0 - y) / 2.0; }
    std::size_t RecordCount() const override { return closes.size(); }
    double RecordPositionOf(double time) const override { return time / kInterval; }
    double TimeOfRecordPosition(double position) const override { return position * kInterval; }
    double RecordPrice(std::size_t index, Price price) const override
    {
        const auto other = otherPrices.find(price);
        return other == otherPrices.end() ? closes.at(index) : other->second.at(index);
    }
    int ValuePrecision() const override { return 2; }
};
