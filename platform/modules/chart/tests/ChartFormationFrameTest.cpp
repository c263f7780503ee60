#include "platform/modules/chart/ChartFormationFrame.h"

#include "platform/modules/chart/ChartModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const CRect kClient{0, 0, 900, 500};

// Hourly bars of three weekdays, 9:00 to 16:00, with a weekend after the
// second (Thursday, Friday, Monday).
ChartModel HourlyModel(ETimeAxisType type)
{
    std::vector<PriceBar> bars;
    for (NDateTime day : {NDateTime(2026, 12, 3), NDateTime(2026, 12, 4), NDateTime(2026, 12, 7)})
        for (int hour = 9; hour <= 16; ++hour) {
            const double price = 100.0 + static_cast<double>(bars.size());
            bars.push_back({day.AddMilliseconds(hour * 3'600'000LL), price, price + 2, price - 2, price + 1, 10.0});
        }
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(4), 1));
    model.SetBars(std::move(bars));
    model.SetTimeScale(ChartTimeScale(type, model.Period(), 9.0 / 24.0, 17.0 / 24.0));
    return model;
}

double Ms(std::size_t bar, const ChartModel& model)
{
    return static_cast<double>(model.Bars()[bar].time.GetMilliseconds());
}

class ChartFormationFrameTest : public ::testing::TestWithParam<ETimeAxisType> {};

TEST_P(ChartFormationFrameTest, RecordsLieWhereThePainterDrawsThemAndPixelsMapBack)
{
    const ChartModel model = HourlyModel(GetParam());
    const ChartFormationFrame frame(model, kClient);
    const CRect pane = frame.PaneRect();
    const ChartLayout layout = ChartLayout::Make(kClient, model);
    EXPECT_EQ(pane, layout.prices);
    for (std::size_t bar = 0; bar < model.Bars().size(); ++bar) {
        SCOPED_TRACE(bar);
        // The painter draws a bar at the floor of its centre.
        EXPECT_NEAR(frame.TimeToX(Ms(bar, model)), pane.left + model.XOfBar(bar, layout.PlotWidth()), 1e-6);
        EXPECT_NEAR(frame.RecordPositionOf(Ms(bar, model)), static_cast<double>(bar), 1e-9);
    }
    // Between records, across the weekend and past the last record the
    // conversions are each other's inverse.
    for (double time : {Ms(3, model) + 1'800'000.0, Ms(15, model) + 3'600'000.0 * 20, Ms(23, model) + 3'600'000.0 * 5,
                        Ms(0, model) - 3'600'000.0 * 2}) {
        SCOPED_TRACE(time);
        EXPECT_NEAR(frame.XToTime(frame.TimeToX(time)), time, 1.0);
        EXPECT_NEAR(frame.TimeOfRecordPosition(frame.RecordPositionOf(time)), time, 1.0);
    }
    // Past the last record one record is one hour further.
    EXPECT_NEAR(frame.RecordPositionOf(Ms(23, model) + 3'600'000.0 * 5), 28.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ChartFormationFrameTest,
                         ::testing::Values(etatTransaction, etatLinear, etatLinearFixed, etatVolume));

// One-minute bars of an evening and of the next early morning, the bars of
// each a minute apart (`step` minutes apart), as a chart shows a market
// whose program was closed in between.
ChartModel MinuteModel(ETimeAxisType type, bool connectBreaks, int step = 1)
{
    std::vector<PriceBar> bars;
    const auto add = [&](NDateTime time) {
        const double price = 50.0 + static_cast<double>(bars.size() % 7);
        bars.push_back({time, price, price + 1, price - 1, price, 10.0});
    };
    for (int minute = 45; minute < 50; minute += step)
        add(NDateTime(2026, 12, 3, 16, minute));
    for (int minute = 40; minute < 45; minute += step)
        add(NDateTime(2026, 12, 4, 5, minute));
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(3), 1));
    model.SetBars(std::move(bars));
    model.SetTimeScale(ChartTimeScale(type, model.Period(), 0.0, 1.0, connectBreaks));
    return model;
}

double MsOf(NDateTime time)
{
    return static_cast<double>(time.GetMilliseconds());
}

// Drawings whose times no bar has keep their place on the time axis: past
// either end the chart's interval goes on (not the bars' spacing), and in
// the room the axis leaves between sessions a time lies as many slots from
// its neighbouring bar as it is minutes from it, at any zoom and scrolled.
// Where the axis joins the sessions, the times between keep their order.
TEST(ChartFormationFrameGapsTest, TimesWithoutBarsLieWhereTheAxisPutsThem)
{
    struct Case {
        ETimeAxisType type;
        bool connectBreaks;
        int step;
        bool roomInGap;
    };
    const NDateTime firstOfDay(2026, 12, 4, 5, 40);
    const NDateTime lastOfDay(2026, 12, 4, 5, 44);
    for (const Case c : {Case{etatTransaction, false, 1, true}, Case{etatLinear, true, 1, true},
                         Case{etatTransaction, true, 1, false}, Case{etatTransaction, false, 2, true},
                         Case{etatVolume, true, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.type << (c.connectBreaks ? " connected" : " with breaks") << " step "
                                        << c.step);
        ChartModel model = MinuteModel(c.type, c.connectBreaks, c.step);
        for (int pass = 0; pass < 4; ++pass) {
            if (pass == 1)
                model.SetBarWidth(2.0);
            if (pass == 2)
                model.SetBarWidth(30.0);
            if (pass == 3)
                model.Pan(60.0);
            SCOPED_TRACE(pass);
            const ChartFormationFrame frame(model, kClient);
            const double slot = model.BarWidth();
            const double first = frame.TimeToX(MsOf(firstOfDay));
            const double last = frame.TimeToX(MsOf(lastOfDay));
            const double beforeAll = frame.TimeToX(MsOf(NDateTime(2026, 12, 3, 16, 30)));
            EXPECT_NEAR(frame.TimeToX(MsOf(NDateTime(2026, 12, 3, 16, 45))) - beforeAll, 15 * slot, 1e-6);
            EXPECT_NEAR(frame.TimeToX(MsOf(NDateTime(2026, 12, 4, 5, 50))) - last, 6 * slot, 1e-6);
            const double at28 = frame.TimeToX(MsOf(NDateTime(2026, 12, 4, 5, 28)));
            const double at33 = frame.TimeToX(MsOf(NDateTime(2026, 12, 4, 5, 33)));
            if (c.roomInGap) {
                EXPECT_NEAR(first - at33, 7 * slot, 1e-6);
                EXPECT_NEAR(at33 - at28, 5 * slot, 1e-6);
            } else {
                const double lastOfEvening = frame.TimeToX(MsOf(NDateTime(2026, 12, 3, 16, 49)));
                EXPECT_LT(lastOfEvening, at28);
                EXPECT_LT(at28, at33);
                EXPECT_LT(at33, first);
            }
            for (const double x : {at28, at33, beforeAll, (first + at33) / 2})
                EXPECT_NEAR(frame.TimeToX(frame.XToTime(x)), x, 1e-6);
        }
    }
}

TEST(ChartFormationFrameValuesTest, ValuesMapToThePaintedRowsWithPricesAndPrecision)
{
    const ChartModel model = HourlyModel(etatTransaction);
    const ChartFormationFrame frame(model, kClient);
    const ChartPainter::PriceScale scale = ChartPainter::PriceScaleOf(kClient, model);
    EXPECT_NEAR(frame.ValueToY(scale.low), scale.area.bottom - 1, 1e-9);
    EXPECT_NEAR(frame.ValueToY(scale.high), scale.area.top, 1e-9);
    EXPECT_NEAR(frame.YToValue(frame.ValueToY(111.25)), 111.25, 1e-9);
    EXPECT_EQ(frame.RecordCount(), 24u);
    EXPECT_EQ(frame.RecordPrice(2, FormationFrame::Price::Open), 102.0);
    EXPECT_EQ(frame.RecordPrice(2, FormationFrame::Price::High), 104.0);
    EXPECT_EQ(frame.RecordPrice(2, FormationFrame::Price::Low), 100.0);
    EXPECT_EQ(frame.RecordPrice(2, FormationFrame::Price::Close), 103.0);
    EXPECT_GE(frame.ValuePrecision(), 2);
}

TEST(ChartFormationFrameValuesTest, AChartWithoutRecordsStillConverts)
{
    ChartModel model;
    const ChartFormationFrame frame(model, kClient);
    EXPECT_EQ(frame.RecordCount(), 0u);
    EXPECT_NEAR(frame.XToTime(frame.TimeToX(5e7)), 5e7, 1.0);
    EXPECT_TRUE(std::isfinite(frame.ValueToY(3.0)));
}

}   // namespace
