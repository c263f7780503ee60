#pragma once
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/FormationFrame.h"

class ChartModel;

// The price pane of a chart window as drawings see it: times map to the
// bars' slots on the chart's time scale (between records by interpolation,
// past either end by the records' usual spacing) and values to the rows the
// painter draws the prices on. Made anew for each paint or mouse event, as
// the view moves.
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
    // A record position on the time axis (bar slots) and back.
    double SlotOfRecordPosition(double position) const;
    double RecordPositionOfSlot(double slot) const;

    const ChartModel& m_model;
    ChartLayout m_layout;
    ChartPainter::PriceScale m_scale;
    double m_spacingMs = 0.0;   // one record's time past either end
};
