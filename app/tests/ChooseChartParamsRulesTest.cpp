/*
 * Checks the rules behind the chart parameters page without any window: calls stand in for user
 * input, and the resulting state is read back. A test stores a last choice, builds a model on a
 * fixed clock, then the rules on that model, and Init derives the first state from both. Changes
 * to interval, multiplicity, range or type update that state and partly the model at once, while
 * Finish and FinishRange validate, mend bad values and build the result. Dates rest on sessions
 * being weekdays, counted back from Wednesday 16 December 2026 with that day included; the helper
 * doing this is tested near the end.
 */
#include "app/BLChooseAssetChartParams.h"
#include "app/ChartsDateHelper.h"
#include "app/ChooseChartParamsRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using Rules = ChooseChartParamsRules;
using Model = BLChooseAssetChartParams;
// The cap for intervals that have no session limit of their own. It also bounds what a user may
// type.
constexpr unsigned kAny = IntervalLimits::kMaxSessions;
constexpr unsigned kHistory = Model::kHistoryKind;

// A Wednesday afternoon.
const NDateTime kNow(2026, 12, 16, 14, 30, 0);

class ChooseChartParamsRulesTest : public ::testing::Test {
protected:
    void SetUp() override { Model::SetLastChosenState({}); }
    void TearDown() override { Model::SetLastChosenState({}); }

    // The order matters: the last choice is stored before the model is built, as the model starts
    // from it, and the rules refer to the model, so they come second. A test may call this again
    // to start over with another setup.
    void Make(Model::Setup setup = Model::Setup{}, Model::LastChosen last = {})
    {
        Model::SetLastChosenState(last);
        model = std::make_unique<Model>(std::move(setup), [] { return kNow; });
        rules = std::make_unique<Rules>(*model);
        rules->Init();
    }
    const Rules::State& S() const { return rules->GetState(); }
    // True only when the whole range group is off. Its negation just means that something is on,
    // so the live cases also check the date and session fields one by one.
    bool RangeControlsOff() const
    {
        return !S().radiosEnabled && !S().toLabelEnabled && !S().fromEnabled && !S().toEnabled &&
               !S().sessionsEnabled;
    }

    std::unique_ptr<Model> model;
    std::unique_ptr<Rules> rules;
};

// One starting situation and the state expected after Init. With rangeLive false, the range
// controls must be disabled whatever radio button is checked.
struct InitCase {
    const char* name;
    Model::Setup setup;
    Model::LastChosen last;
    EInterval interval;
    unsigned multiplicity, minMultiplicity, maxMultiplicity;
    unsigned radio;
    bool rangeLive;
    unsigned maxSessions;
    bool datesLimited;
    bool candleAndBar;
    int chartType;
};

// Builds a setup in short form. Unless told otherwise it offers intervals 1, 2 and 5, with
// interval 1 and multiplicity 1 as the smallest allowed.
Model::Setup With(bool history, unsigned kinds, std::set<EInterval> intervals = {EInterval(1), EInterval(2),
                                                                                  EInterval(5)},
                  EInterval minInterval = EInterval(1), unsigned multiplicity = 1)
{
    return Model::Setup{history, kinds, std::move(intervals), minInterval, multiplicity};
}
} // namespace

TEST_F(ChooseChartParamsRulesTest, FirstSetUpFollowsTheModelAndThePreviousRun)
{
    const Model::LastChosen none{};
    const Model::LastChosen candleDaily{EInterval(5), 3, Rules::IdRadioDates, ectCandle, etatLinear};
    // Asks for two things ticks cannot have: multiplicity 0, which is raised to 1, and candles,
    // which become a line.
    const Model::LastChosen candleTicks{EInterval(1), 0, 0, ectCandle, etatLinear};
    // The last three rows share a minimum of interval 3 with multiplicity 5. At interval 3 the
    // multiplicity starts at 5 and runs to 1440; at interval 4, above the minimum, it starts at 1
    // and runs to 24; at interval 2, below it, the lower limit drops to 0. The daily rows keep the
    // stored 3, as it lies within 1 to 365.
    const InitCase cases[] = {
        {"nothing chosen before: first interval, sessions", Model::Setup{}, none, EInterval(1), 1, 1, 1000,
         Rules::IdRadioSessions, true, 5, true, false, ectLine},
        {"previous daily choice in dates", Model::Setup{}, candleDaily, EInterval(5), 3, 1, 365, Rules::IdRadioDates,
         true, kAny, false, true, ectCandle},
        {"ticks force the line type", Model::Setup{}, candleTicks, EInterval(1), 1, 1, 1000, Rules::IdRadioSessions,
         true, 5, true, false, ectLine},
        {"no history support", With(false, kHistory | 1), candleDaily, EInterval(5), 3, 1, 365, 0, false, kAny,
         false, true, ectCandle},
        {"history without the history kind", With(true, 1), candleDaily, EInterval(5), 3, 1, 365,
         Rules::IdRadioDates, false, kAny, false, true, ectCandle},
        {"interval at the model's minimum takes its multiplicity",
         With(true, kHistory, {EInterval(3), EInterval(4)}, EInterval(3), 5), none, EInterval(3), 5, 5, 1440,
         Rules::IdRadioSessions, true, 60, true, true, ectLine},
        {"interval above the minimum starts at 1",
         With(true, kHistory, {EInterval(3), EInterval(4)}, EInterval(3), 5),
         Model::LastChosen{EInterval(4), 0, 0, ectBar, etatLinear}, EInterval(4), 1, 1, 24, Rules::IdRadioSessions,
         true, 250, true, true, ectBar},
        {"interval below the minimum allows 0", With(true, kHistory, {EInterval(2), EInterval(4)}, EInterval(3), 5),
         none, EInterval(2), 0, 0, 3600, Rules::IdRadioSessions, true, 20, true, true, ectLine},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.setup, c.last);
        EXPECT_EQ(S().SelectedInterval(), c.interval);
        EXPECT_EQ(S().multiplicity, c.multiplicity);
        EXPECT_EQ(S().minMultiplicity, c.minMultiplicity);
        EXPECT_EQ(S().maxMultiplicity, c.maxMultiplicity);
        EXPECT_EQ(S().checkedRadio, c.radio);
        EXPECT_EQ(RangeControlsOff(), !c.rangeLive);
        if (c.rangeLive) {
            const bool dates = c.radio == Rules::IdRadioDates;
            EXPECT_EQ(S().fromEnabled, dates);
            EXPECT_EQ(S().toEnabled, dates);
            EXPECT_EQ(S().sessionsEnabled, !dates);
        }
        // The session and date limits are compared only for a model that supports history; the row
        // without it has its range group off anyway.
        if (c.setup.supportHistory) {
            EXPECT_EQ(S().maxSessions, c.maxSessions);
            EXPECT_EQ(S().datesLimited, c.datesLimited);
        }
        EXPECT_EQ(S().candleAndBarEnabled, c.candleAndBar);
        EXPECT_EQ(S().chartType, c.chartType);
        // The model has to follow during Init already: when ticks turn stored candles into a line,
        // the change is made there too and not just on the buttons.
        EXPECT_EQ(model->m_chartType, c.chartType);
    }
}

TEST_F(ChooseChartParamsRulesTest, DefaultsAndRangeWithoutHistoryKind)
{
    Make();
    // Ticks: one session back, the picker range of five sessions.
    EXPECT_EQ(S().sessions, 1u);
    // One session back from a Wednesday is that same day, so "from" is its midnight while "to"
    // keeps the time of day.
    EXPECT_EQ(S().from, NDateTime(2026, 12, 16));
    EXPECT_EQ(S().to, kNow);
    // Five sessions ending on Wednesday the 16th are the 16th, 15th, 14th, 11th and 10th; the
    // weekend is skipped, so the picker starts on Thursday the 10th.
    EXPECT_EQ(S().minDate, NDateTime(2026, 12, 10));
    EXPECT_EQ(S().maxDate, kNow);

    // Kind 1 lacks the history bit, so there is no past to show and both ends of the range
    // collapse to now.
    Make(With(true, 1));
    EXPECT_EQ(S().from, kNow);
    EXPECT_EQ(S().to, kNow);
}

TEST_F(ChooseChartParamsRulesTest, EmptyIntervalListDisablesAndRefusesFinish)
{
    Make(With(true, kHistory | 1, {}), Model::LastChosen{eiNone, 0, 0, ectCandle, etatLinear});
    EXPECT_FALSE(S().intervalEnabled);
    EXPECT_FALSE(S().multiplicityEnabled);
    EXPECT_FALSE(S().candleAndBarEnabled);
    // The buttons are disabled but the stored candle type stays: the change to a line belongs to
    // ticks, not to a missing interval.
    EXPECT_EQ(S().chartType, ectCandle);
    EXPECT_FALSE(rules->Finish());
    std::shared_ptr<DataRequestParams> params;
    std::shared_ptr<ShowedRange> range;
    EChartType chart;
    ETimeAxisType scale;
    model->GetParams(params, range, chart, scale);
    // A refused Finish must leave the model without a request, so a caller gets a null pointer and
    // not a half-built one.
    EXPECT_FALSE(params);
}

TEST_F(ChooseChartParamsRulesTest, IntervalChangeMovesLimitsDefaultsAndChartTypes)
{
    // Multiplicity 300 is valid for days, whose limit is 365, and so survives Init. It is chosen
    // to exceed the limit of the next interval.
    Make(Model::Setup{}, Model::LastChosen{EInterval(5), 300, Rules::IdRadioDates, ectCandle, etatLinear});
    EXPECT_TRUE(S().candleAndBarEnabled);
    EXPECT_EQ(S().sessions, 120u);

    rules->OnIntervalSelected(3); // hours: multiplicity 300 is clamped to 24
    // The argument is a position in the list counted from zero, so position 3 is EInterval(4).
    EXPECT_EQ(S().SelectedInterval(), EInterval(4));
    EXPECT_EQ(S().multiplicity, 24u);
    EXPECT_EQ(S().maxSessions, 250u);
    EXPECT_TRUE(S().datesLimited);
    // The session count was not typed by the user, so it moves from the daily default of 120 to
    // the hourly default of 20.
    EXPECT_EQ(S().sessions, 20u);
    EXPECT_EQ(S().chartType, ectCandle);

    rules->OnIntervalSelected(0); // ticks
    EXPECT_FALSE(S().candleAndBarEnabled);
    // Ticks cannot be drawn as candles, so the type changes in the state and in the model
    // together.
    EXPECT_EQ(S().chartType, ectLine);
    EXPECT_EQ(model->m_chartType, ectLine);
    EXPECT_EQ(S().maxSessions, 5u);

    rules->OnIntervalSelected(6); // months: no limits
    EXPECT_EQ(S().maxSessions, kAny);
    EXPECT_FALSE(S().datesLimited);
    EXPECT_TRUE(S().candleAndBarEnabled);
}

TEST_F(ChooseChartParamsRulesTest, UserDatesSurviveAnIntervalChangeOnlyWhileValid)
{
    Make(Model::Setup{}, Model::LastChosen{EInterval(5), 1, Rules::IdRadioDates, ectLine, etatLinear});
    // Choosing a date by hand marks the dates as the user's, which keeps the next interval change
    // from replacing them with defaults.
    rules->OnDateChanged(Rules::IdDateFrom, NDateTime(2025, 1, 2));
    rules->OnIntervalSelected(5); // weeks: the user's dates stay
    EXPECT_EQ(S().from, NDateTime(2025, 1, 2));
    rules->OnIntervalSelected(0); // ticks: 2025 lies outside the picker range, so it is kept once more
    EXPECT_EQ(S().from, NDateTime(2025, 1, 2));
    rules->OnIntervalSelected(4); // now the invalid date gives way to the defaults
    // The 120 weekdays make 24 whole weeks. Counted back from Wednesday 16 December, with that day
    // included, they start on Thursday 2 July.
    EXPECT_EQ(S().from, NDateTime(2026, 7, 2)); // 120 sessions back
    // Falling back to the defaults also clears the mark, so later interval changes may set the
    // dates freely again.
    EXPECT_FALSE(S().datesSetByUser);
}

TEST_F(ChooseChartParamsRulesTest, DatePickersKeepOrderAndCountSessions)
{
    Make(Model::Setup{}, Model::LastChosen{EInterval(5), 1, Rules::IdRadioDates, ectLine, etatLinear});
    // The 7th to the 11th gives five weekdays and the 14th to the 16th three more, hence 8.
    rules->OnDateChanged(Rules::IdDateFrom, NDateTime(2026, 12, 7)); // Monday to today: 8 sessions
    EXPECT_EQ(S().sessions, 8u);
    EXPECT_TRUE(S().datesSetByUser);

    rules->OnDateChanged(Rules::IdDateTo, NDateTime(2026, 12, 4)); // before "from": "from" follows
    EXPECT_EQ(S().from, NDateTime(2026, 12, 4));
    EXPECT_EQ(S().to, NDateTime(2026, 12, 4));
    EXPECT_EQ(S().sessions, 1u); // counted against the "from" before the move

    rules->OnDateChanged(Rules::IdDateTo, NDateTime(2026, 12, 11));
    // The mirror case: "from" moves to the 14th, past a "to" of the 11th, and pulls "to" along so
    // that the range does not run backwards.
    rules->OnDateChanged(Rules::IdDateFrom, NDateTime(2026, 12, 14)); // after "to": "to" follows
    EXPECT_EQ(S().to, NDateTime(2026, 12, 14));

    rules->OnRadio(Rules::IdRadioSessions);
    EXPECT_FALSE(S().fromEnabled);
    EXPECT_TRUE(S().sessionsEnabled);
    const unsigned sessions = S().sessions;
    // In session mode the count is the user's input and the dates follow from it, so a date change
    // must not overwrite the count.
    rules->OnDateChanged(Rules::IdDateFrom, NDateTime(2026, 11, 2)); // session mode: count untouched
    EXPECT_EQ(S().sessions, sessions);
}

TEST_F(ChooseChartParamsRulesTest, SessionCountSetsTheDatesInSessionMode)
{
    Make(Model::Setup{}, Model::LastChosen{EInterval(5), 1, Rules::IdRadioSessions, ectLine, etatLinear});
    rules->OnSessionsChanged(10);
    // Ten weekdays back from the 16th: three in that week, five from the 11th to the 7th, then the
    // 4th and the 3rd.
    EXPECT_EQ(S().from, NDateTime(2026, 12, 3));
    EXPECT_EQ(S().to, kNow);

    rules->OnRadio(Rules::IdRadioDates);
    // In date mode the dates lead. Two sessions would put "from" on the 15th, yet it stays on the
    // 3rd.
    rules->OnSessionsChanged(2);
    EXPECT_EQ(S().from, NDateTime(2026, 12, 3));
}

TEST_F(ChooseChartParamsRulesTest, ASessionCountOutOfRangeIsRefusedWithAMessage)
{
    Make(Model::Setup{}, Model::LastChosen{EInterval(5), 1, Rules::IdRadioSessions, ectLine, etatLinear});
    rules->OnSessionsChanged(10);
    // One above the limit, far above it, and zero. The valid 10 set beforehand gives a "from" that
    // a refused count must leave alone.
    for (const unsigned count : {IntervalLimits::kMaxSessions + 1, 9999999u, 0u}) {
        const NDateTime from = S().from;
        rules->OnSessionsChanged(count);
        EXPECT_EQ(S().from, from) << count << ": no date before any calendar";
        std::shared_ptr<ShowedRange> range;
        EXPECT_FALSE(rules->FinishRange(range)) << count;
        EXPECT_EQ(S().refusal, L"Liczba sesji musi być liczbą od 1 do 20000.") << count;
        // The refusal also mends the count. The call still returns false, so the user sees the
        // message and the replaced value before trying again.
        EXPECT_TRUE(S().SessionsValid()) << count;
        EXPECT_TRUE(S().from.IsValid() && S().from.GetYear() > 2000) << count;
    }
    // The limit itself is allowed. Its 20000 weekdays are 4000 weeks, which puts "from" around
    // 1950 and explains the loose check on the year below.
    rules->OnSessionsChanged(IntervalLimits::kMaxSessions);
    std::shared_ptr<ShowedRange> range;
    EXPECT_TRUE(rules->FinishRange(range));
    // A successful finish clears the message left by the refusals before it.
    EXPECT_TRUE(S().refusal.empty());
    EXPECT_GT(S().from.GetYear(), 1900);
}

TEST_F(ChooseChartParamsRulesTest, MultiplicityAboveOneOnTicksLeavesOnlyTheTransactionScale)
{
    Make(Model::Setup{}, Model::LastChosen{EInterval(1), 1, 0, ectLine, etatLinearFixed});
    // Two ticks per bar rule out the linear scales, so the stored fixed linear scale is replaced
    // in the model by the transaction scale.
    rules->OnMultiplicityChanged(2);
    EXPECT_FALSE(S().linearScalesEnabled);
    EXPECT_EQ(model->m_scaleType, etatTransaction);
    rules->OnMultiplicityChanged(1);
    EXPECT_TRUE(S().linearScalesEnabled);
    // Position 2 is EInterval(3). The restriction belongs to ticks, so multiplicity 5 leaves the
    // linear scales enabled here.
    rules->OnIntervalSelected(2);
    rules->OnMultiplicityChanged(5);
    EXPECT_TRUE(S().linearScalesEnabled);
}

TEST_F(ChooseChartParamsRulesTest, TypeButtonsStoreAtOnce)
{
    Make(Model::Setup{}, Model::LastChosen{EInterval(5), 1, 0, ectLine, etatLinear});
    // Chart and scale buttons share one handler, which decides by the id which of the two model
    // fields to write.
    const std::pair<unsigned, int> charts[] = {{Rules::IdChartLine, ectLine},
                                               {Rules::IdChartColumn, ectColumn},
                                               {Rules::IdChartBar, ectBar},
                                               {Rules::IdChartCandle, ectCandle}};
    for (auto [id, type] : charts) {
        rules->OnTypeButton(id);
        EXPECT_EQ(model->m_chartType, type);
    }
    const std::pair<unsigned, int> scales[] = {{Rules::IdScaleTransaction, etatTransaction},
                                               {Rules::IdScaleLinear, etatLinear},
                                               {Rules::IdScaleLinearFixed, etatLinearFixed},
                                               {Rules::IdScaleVolume, etatVolume}};
    for (auto [id, type] : scales) {
        rules->OnTypeButton(id);
        EXPECT_EQ(model->m_scaleType, type);
    }
    // The candle was the last chart button pressed, so the four scale buttons after it must have
    // left the chart type alone.
    EXPECT_EQ(model->m_chartType, ectCandle);
}

namespace {
// One range choice and the request it should give. Rows in session mode leave the dates empty,
// rows in date mode leave the sessions at 0.
struct BuildCase {
    const char* name;
    unsigned kinds;
    unsigned radio;
    NDateTime from, to; // date mode only
    unsigned sessions;  // session mode only
    NDateTime wantFrom, wantTo;
    int rangeType;
    unsigned wantKinds;
    unsigned wantSessions;
};
} // namespace

TEST_F(ChooseChartParamsRulesTest, BuildRequestParams)
{
    // Two kinds of live data without the history bit, so that the rows can show live kinds being
    // kept or dropped as a group.
    const unsigned live = 1 | 4;
    // What decides the kinds is whether the range reaches now. An end on 10 December drops the
    // live kinds and asks for history alone, while an end 499 ms before now still counts as now
    // and keeps both. Without the history kind the chosen dates are ignored: the last row picks 1
    // to 10 December and gets now for both ends.
    const BuildCase cases[] = {
        {"dates ending now: history and live", kHistory | live, Rules::IdRadioDates, NDateTime(2026, 12, 1), kNow, 0,
         NDateTime(2026, 12, 1), kNow, ShowedRange::DateRange, kHistory | live, 0},
        {"dates ending in the past: history only", kHistory | live, Rules::IdRadioDates, NDateTime(2026, 12, 1),
         NDateTime(2026, 12, 10), 0, NDateTime(2026, 12, 1), NDateTime(2026, 12, 10), ShowedRange::DateRange,
         kHistory, 0},
        {"dates within half a second of now count as now", kHistory | live, Rules::IdRadioDates,
         NDateTime(2026, 12, 1), kNow.AddMilliseconds(-499), 0, NDateTime(2026, 12, 1), kNow.AddMilliseconds(-499),
         ShowedRange::DateRange, kHistory | live, 0},
        {"ten sessions", kHistory | live, Rules::IdRadioSessions, {}, {}, 10, NDateTime(2026, 12, 3), kNow,
         ShowedRange::SessionCount, kHistory | live, 10},
        {"no history kind: live data of now", live, Rules::IdRadioDates, NDateTime(2026, 12, 1),
         NDateTime(2026, 12, 10), 0, kNow, kNow, ShowedRange::DateRange, live, 0},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make(With(true, c.kinds, {EInterval(3), EInterval(5)}),
             Model::LastChosen{EInterval(5), 2, c.radio, ectLine, etatLinear});
        if (c.radio == Rules::IdRadioDates) {
            rules->OnDateChanged(Rules::IdDateTo, c.to);
            rules->OnDateChanged(Rules::IdDateFrom, c.from);
        } else {
            rules->OnSessionsChanged(c.sessions);
        }
        std::shared_ptr<DataRequestParams> params;
        std::shared_ptr<ShowedRange> range;
        rules->BuildRequestParams(params, range);
        ASSERT_TRUE(params && range);
        // The request and the shown range are separate objects with a common base, and both must
        // carry the same dates, kinds, interval and multiplicity.
        for (const Params* p : {static_cast<const Params*>(params.get()), static_cast<const Params*>(range.get())}) {
            EXPECT_EQ(p->GetFrom(), c.wantFrom);
            EXPECT_EQ(p->GetTo(), c.wantTo);
            EXPECT_EQ(p->GetKindData(), c.wantKinds);
            EXPECT_EQ(p->GetInterval(), EInterval(5));
            EXPECT_EQ(p->GetMultiplicity(), 2u);
        }
        EXPECT_EQ(range->GetShowedRangeType(), c.rangeType);
        // The declared and the current count start out equal; a range given by dates reports 0 for
        // both.
        EXPECT_EQ(range->GetDeclaredSessionsCount(), c.wantSessions);
        EXPECT_EQ(range->GetCurrentSessionsCount(), c.wantSessions);
    }
}

TEST_F(ChooseChartParamsRulesTest, FinishMendsInvalidValuesThenStoresTheChoice)
{
    // Multiplicity 2000 is over the minute limit of 1440. Together with the zero sessions and the
    // empty date set next, three values are invalid at once.
    Make(Model::Setup{}, Model::LastChosen{EInterval(3), 2000, Rules::IdRadioSessions, ectColumn, etatLinear});
    rules->OnSessionsChanged(0);
    rules->OnDateChanged(Rules::IdDateTo, NDateTime{});
    EXPECT_FALSE(rules->Finish());
    // The multiplicity goes to the nearest limit, the session count to the default for minutes,
    // and the empty "to" to the latest date the picker allows.
    EXPECT_EQ(S().multiplicity, 1440u);
    EXPECT_EQ(S().sessions, 5u);
    EXPECT_EQ(S().to, S().maxDate);

    // The provider is a made-up non-null address, so nothing on this path may dereference it. The
    // test only reads back the instrument's short name.
    ASSERT_TRUE(model->SelectedAsset(Asset(reinterpret_cast<ProviderBase*>(8), L"PKNORLEN", L"Orlen")));
    EXPECT_TRUE(rules->Finish());
    std::shared_ptr<DataRequestParams> params;
    std::shared_ptr<ShowedRange> range;
    EChartType chart;
    ETimeAxisType scale;
    model->GetParams(params, range, chart, scale);
    ASSERT_TRUE(params && range);
    EXPECT_EQ(params->GetAsset().GetShortName(), L"PKNORLEN");
    EXPECT_EQ(range->GetDeclaredSessionsCount(), 5u);
    EXPECT_EQ(chart, ectColumn);
    EXPECT_EQ(scale, etatLinear);
    // The next start gets the mended 1440 rather than the 2000 it was given, along with the
    // interval and the range mode.
    const Model::LastChosen saved = Model::GetLastChosenState();
    EXPECT_EQ(saved.interval, EInterval(3));
    EXPECT_EQ(saved.multiplicity, 1440u);
    EXPECT_EQ(saved.buttonId, unsigned(Rules::IdRadioSessions));
}

// A chart's range edited alone: its current range takes the controls, the
// range is finished without the multiplicity, and a day after today (which
// has no data) is refused on any interval, by the wizard too.
TEST_F(ChooseChartParamsRulesTest, AChartsRangeIsShownAndFinishedAlone)
{
    Make(With(true, kHistory | 1, {EInterval(5)}), Model::LastChosen{EInterval(5), 0, Rules::IdRadioSessions});
    // No end date is passed: the range runs to now. The 1st to the 4th gives four weekdays, the
    // 7th to the 11th five and the 14th to the 16th three, which makes the 12 sessions expected
    // below.
    rules->ShowRange(Rules::IdRadioDates, NDateTime(2026, 12, 1), 0);
    EXPECT_EQ(S().checkedRadio, unsigned(Rules::IdRadioDates));
    EXPECT_EQ(S().from, NDateTime(2026, 12, 1));
    EXPECT_EQ(S().to, kNow);
    EXPECT_EQ(S().sessions, 12u);
    EXPECT_TRUE(S().fromEnabled && !S().sessionsEnabled);
    std::shared_ptr<ShowedRange> range;
    ASSERT_TRUE(rules->FinishRange(range));
    EXPECT_EQ(range->GetShowedRangeType(), ShowedRange::DateRange);
    EXPECT_EQ(range->GetFrom(), NDateTime(2026, 12, 1));

    // For a session range the empty date is ignored and "from" is worked out from the count,
    // landing on the 3rd as ten sessions back from the 16th do.
    rules->ShowRange(Rules::IdRadioSessions, {}, 10);
    EXPECT_EQ(S().from, NDateTime(2026, 12, 3));
    EXPECT_TRUE(!S().fromEnabled && S().sessionsEnabled);
    ASSERT_TRUE(rules->FinishRange(range));
    EXPECT_EQ(range->GetShowedRangeType(), ShowedRange::SessionCount);
    EXPECT_EQ(range->GetDeclaredSessionsCount(), 10u);

    struct RefusedCase {
        const char* name;
        unsigned radio;
        NDateTime from;
        unsigned sessions;
        bool accepted;
    };
    // The limit goes by the day and not by the minute: an hour after now is still today and is
    // accepted, while midnight of the 17th is refused.
    const RefusedCase cases[] = {
        {"from tomorrow", Rules::IdRadioDates, NDateTime(2026, 12, 17), 0, false},
        {"from later today", Rules::IdRadioDates, kNow.AddMilliseconds(3'600'000), 0, true},
        {"zero sessions", Rules::IdRadioSessions, {}, 0, false},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rules are rebuilt for each row, as a refusal mends the state and would otherwise
        // carry over into the next one.
        Make(With(true, kHistory | 1, {EInterval(5)}), Model::LastChosen{EInterval(5), 0, c.radio});
        if (c.radio == Rules::IdRadioDates)
            rules->OnDateChanged(Rules::IdDateFrom, c.from);
        else
            rules->OnSessionsChanged(c.sessions);
        EXPECT_EQ(rules->FinishRange(range), c.accepted);
        if (c.accepted)
            continue;
        NDateTime from;
        NDateTime to;
        // The expected date comes from the model itself, so the check is that a refusal restores
        // the default range, wherever that default lies.
        ASSERT_TRUE(model->GetDafaultRangeDateForInterval(0, EInterval(5), from, to));
        if (c.radio == Rules::IdRadioDates) {
            EXPECT_EQ(S().from, from) << "the default, as the wizard mends it";
            EXPECT_EQ(S().to, kNow);
        } else {
            EXPECT_EQ(S().sessions, 120u);
        }
    }
    rules->OnDateChanged(Rules::IdDateFrom, NDateTime(2026, 12, 17));
    EXPECT_FALSE(rules->Finish());
}

TEST(ChartsDateHelperTest, SessionsAreWeekdays)
{
    unsigned count = 0;
    // Both ends count when they are weekdays. The weekend between them adds nothing.
    EXPECT_TRUE(ChartsDateHelper::GetSessionCountForDates(NDateTime(2026, 12, 11), NDateTime(2026, 12, 14), count));
    EXPECT_EQ(count, 2u); // Friday and Monday
    // A range holding only a Saturday and a Sunday has no session and is reported as a failure,
    // and so is a reversed range in the next check.
    EXPECT_FALSE(ChartsDateHelper::GetSessionCountForDates(NDateTime(2026, 12, 12), NDateTime(2026, 12, 13), count));
    EXPECT_FALSE(ChartsDateHelper::GetSessionCountForDates(NDateTime(2026, 12, 14), NDateTime(2026, 12, 11), count));
    NDateTime date;
    // The search starts on a Sunday at 9:00. The result is Friday at midnight, so the time of day
    // is dropped as well.
    EXPECT_TRUE(ChartsDateHelper::GetDateForGivenSessionCount(1, date, NDateTime(2026, 12, 13, 9, 0)));
    EXPECT_EQ(date, NDateTime(2026, 12, 11)); // a Sunday's latest session is Friday
    // Zero sessions name no date, so the helper refuses them instead of returning the start date.
    EXPECT_FALSE(ChartsDateHelper::GetDateForGivenSessionCount(0, date, kNow));
}

// The range limits of minute bars end at "now" read when the page opened: a
// session count typed seconds later is finished at the first try.
TEST_F(ChooseChartParamsRulesTest, ASessionCountTypedLaterIsFinishedAtOnce)
{
    NDateTime now = kNow;
    Model::SetLastChosenState(Model::LastChosen{EInterval(3), 1, Rules::IdRadioSessions, ectLine, etatLinear});
    // The model is built by hand here because Make installs a clock that stands still. This one
    // reads the local variable by reference, so moving it moves the model's time too.
    model = std::make_unique<Model>(With(true, kHistory | 1, {EInterval(3)}), [&] { return now; });
    rules = std::make_unique<Rules>(*model);
    rules->Init();
    ASSERT_TRUE(S().datesLimited);
    // The picker limits were set at 14:30:00 and the clock now reads 14:30:20, so an end date
    // taken from it lies 20 seconds past the latest allowed one. That must not count as a bad date
    // and cost the user a second try.
    now = now.AddMilliseconds(20'000);
    rules->OnSessionsChanged(3);
    std::shared_ptr<ShowedRange> range;
    EXPECT_TRUE(rules->FinishRange(range));
    EXPECT_EQ(range->GetDeclaredSessionsCount(), 3u);
}
