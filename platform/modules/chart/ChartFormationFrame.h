#pragma once
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/FormationFrame.h"

class ChartModel;

// The price pane of a chart window as drawings see it: a time maps to the
// slot of its bar on the chart's time axis, values to the rows the painter
// draws the prices on. A time no bar has is drawn where the axis puts it at
// the chart's interval: past either end the interval goes on; in a gap the
// axis leaves room for (the break between sessions), each side goes on
// from its bar for nearly half the room, and the times further into a
// longer gap share the small middle, so no stretch of time folds onto one
// place. Made anew for each paint or mouse event, as the view moves.
class ChartFormationFrame : public FormationFrame {
public:
    ChartFormationFrame(const ChartModel& model, const CRect& client);

    CRect PaneRect() const override { return m_layout.prices; }
    double TimeToX(double time) const override;
    double XToTime(double x) const override;
    double ValueToY(double value) const override;
    double YToValue(double y) const override;

    std::size_t RecordCount() const override;
    double RecordPositionOf(double time) const override;
    double TimeOfRecordPosition(double position) const override;
    double RecordPrice(std::size_t index, Price price) const override;
    int ValuePrecision() const override;

private:
    double RecordTime(std::size_t index) const;
    // The last record at or before the time (the first when none is).
    std::size_t RecordAtOrBefore(double time) const;
    // The slot of a time on the chart's time axis, and back.
    double SlotOfTime(double time) const;
    double TimeOfSlot(double slot) const;

    const ChartModel& m_model;
    ChartLayout m_layout;
    ChartPainter::PriceScale m_scale;
    double m_intervalMs = 0.0;   // one bar's time, past either end and into gaps
};
