#pragma once
#include "platform/util/Geometry.h"

#include <cstddef>

// Where a drawing is built: the pane it lies in, the conversions between
// the chart's data (time in milliseconds, value) and the pane's pixels, and
// the records under it (for the kinds counted in records or computed from
// prices).
class FormationFrame {
public:
    enum class Price { Open = 0, Close = 1, High = 2, Low = 3 };

    virtual ~FormationFrame() = default;

    virtual CRect PaneRect() const = 0;
    virtual double TimeToX(double time) const = 0;
    virtual double XToTime(double x) const = 0;
    virtual double ValueToY(double value) const = 0;
    virtual double YToValue(double y) const = 0;

    virtual std::size_t RecordCount() const = 0;
    // The record position of a time, fractional between records and
    // extrapolated by the interval outside them.
    virtual double RecordPositionOf(double time) const = 0;
    // The time of a record position, extrapolated the same way.
    virtual double TimeOfRecordPosition(double position) const = 0;
    // A price of the record `index` (< RecordCount()).
    virtual double RecordPrice(std::size_t index, Price price) const = 0;
    // Decimals of the pane's values, for level and value descriptions.
    virtual int ValuePrecision() const = 0;
};
