/*
 * Turns each user action on the chart-parameters page into a new state of its controls, and a
 * confirmed state into a data request. Init must run first, because it fills the intervals, limits
 * and defaults that the handlers then adjust. The interval sets the limits for multiplicity,
 * sessions and dates, and datesSetByUser decides whether defaults may replace the dates. Typed
 * counts and dates may stand out of range until a finishing method checks them, mends them and
 * returns false. Chart and scale types do not wait for that: they reach the model at once.
 */
#include "app/ChooseChartParamsRules.h"

#include "app/BLChooseAssetChartParams.h"
#include "app/ChartsDateHelper.h"
#include "platform/core/IntervalLimits.h"

#include <algorithm>

namespace {
constexpr unsigned kAnySessionCount = IntervalLimits::kMaxSessions;
constexpr std::int64_t kSameTimeMs = 500;

// Two invalid times count as the same; a valid and an invalid one do not. Valid times match when
// less than half a second apart: a gap of 499 ms matches, one of 500 ms does not.
bool SameTime(const NDateTime& a, const NDateTime& b)
{
    if (!a.IsValid() || !b.IsValid())
        return a.IsValid() == b.IsValid();
    const std::int64_t gap = a.GetMilliseconds() - b.GetMilliseconds();
    return gap > -kSameTimeMs && gap < kSameTimeMs;
}

// Compares whole days, so a time later today still passes. An invalid date gives false, which is
// why ValidateRange tests DateValid as well.
bool AfterToday(const NDateTime& date, const NDateTime& now)
{
    return date.IsValid() && ChartsDateHelper::StartOfDay(date) > ChartsDateHelper::StartOfDay(now);
}
} // namespace

// No selection (-1) or an index past the list gives eiNone, which ValidateChartParams refuses.
EInterval ChooseChartParamsRules::State::SelectedInterval() const
{
    return selected >= 0 && selected < static_cast<int>(intervals.size()) ? intervals[selected] : eiNone;
}

bool ChooseChartParamsRules::State::MultiplicityValid() const
{
    return multiplicity >= minMultiplicity && multiplicity <= maxMultiplicity;
}

bool ChooseChartParamsRules::State::SessionsValid() const
{
    return sessions >= 1 && sessions <= maxSessions;
}

// With a limit of 10:00:00.000, a date at 10:00:00.300 passes and one at 10:00:00.600 fails. The
// lower limit has no such slack.
bool ChooseChartParamsRules::State::DateValid(const NDateTime& date) const
{
    // The upper limit is often "now" read a moment before the default end,
    // which reads the clock again: that end is still within the limit.
    return date.IsValid() && (!datesLimited || (date >= minDate && (date <= maxDate || SameTime(date, maxDate))));
}

ChooseChartParamsRules::ChooseChartParamsRules(BLChooseAssetChartParams& model) : m_model(model) {}

int ChooseChartParamsRules::ChartTypeOfButton(unsigned id)
{
    switch (id) {
    case IdChartLine: return ectLine;
    case IdChartColumn: return ectColumn;
    case IdChartBar: return ectBar;
    case IdChartCandle: return ectCandle;
    default: return ectNone;
    }
}

int ChooseChartParamsRules::ScaleTypeOfButton(unsigned id)
{
    switch (id) {
    case IdScaleTransaction: return etatTransaction;
    case IdScaleLinear: return etatLinear;
    case IdScaleLinearFixed: return etatLinearFixed;
    case IdScaleVolume: return etatVolume;
    default: return etatNone;
    }
}

bool ChooseChartParamsRules::HasHistoryKind() const
{
    return (m_model.GetKindData() & BLChooseAssetChartParams::kHistoryKind) != 0;
}

void ChooseChartParamsRules::Init()
{
    // The interval chosen here drives the later steps, so it has to come first. The 1 passed to
    // ApplyRangeDefaults marks the first pass, which also restores the last radio.
    const EInterval interval = FillIntervals();
    ApplyIntervalDateLimits(interval);
    ApplyRangeDefaults(interval, 1);
    m_state.chartType = m_model.m_chartType;
    m_state.scaleType = m_model.m_scaleType;
    ApplyChartTypeLimits(interval);
}

EInterval ChooseChartParamsRules::FillIntervals()
{
    const EInterval last = m_model.GetLastChosenInterval();
    const unsigned lastMultiplicity = m_model.GetLastChosenMultiplicity();
    std::set<EInterval> possible;
    m_model.GetSetPossibleIntervals(possible);

    // The set yields each interval once and in its sorted order, which becomes the combo's order.
    // A last choice that is no longer offered falls back to the first item.
    m_state.intervals.assign(possible.begin(), possible.end());
    m_state.selected = -1;
    for (std::size_t i = 0; last != eiNone && i < m_state.intervals.size(); ++i) {
        if (m_state.intervals[i] == last)
            m_state.selected = static_cast<int>(i);
    }
    if (m_state.intervals.empty()) {
        m_state.intervalEnabled = false;
        m_state.multiplicityEnabled = false;
        return eiNone;
    }
    if (m_state.selected < 0)
        m_state.selected = 0;
    const EInterval interval = m_state.SelectedInterval();
    ApplyMultiplicityLimits(interval);
    // The remembered multiplicity is taken unclamped; one outside the limits is left for
    // ValidateChartParams to correct.
    m_state.multiplicity = lastMultiplicity != 0 ? lastMultiplicity : m_state.minMultiplicity;
    return interval;
}

// If the model's smallest interval is 2 with multiplicity 5, interval 2 needs at least 5, interval
// 3 starts at 1 and interval 1 gets 0. Without history support the minimum is 1 throughout.
unsigned ChooseChartParamsRules::MinimalMultiplicity(EInterval interval) const
{
    if (!m_model.SupportHistry() || interval > m_model.GetMinInterval())
        return 1;
    return interval == m_model.GetMinInterval() ? m_model.GetMultiplicity() : 0;
}

void ChooseChartParamsRules::ApplyMultiplicityLimits(EInterval interval)
{
    m_state.multiplicityInterval = interval;
    m_state.minMultiplicity = MinimalMultiplicity(interval);
    m_state.maxMultiplicity = IntervalLimits::GetLimitMultiplicity(interval);
}

void ChooseChartParamsRules::ApplyIntervalDateLimits(EInterval interval)
{
    if (!m_model.SupportHistry() || interval == eiNone) {
        EnableRangeControls(false);
        return;
    }
    if (interval >= 5) {
        m_state.maxSessions = kAnySessionCount;
        m_state.datesLimited = false;
        return;
    }
    unsigned days = 0;
    // A failed query or zero days means no limit of the interval's own, so the general cap
    // applies; otherwise the smaller of the two wins. The call must stay left of the test of days,
    // which it fills.
    m_state.maxSessions =
        m_model.GetMaxDaysCount(interval, days) != 0 && days != 0 ? std::min(days, kAnySessionCount) : kAnySessionCount;
    NDateTime from;
    NDateTime to;
    if (m_model.GetMaxDatesRange(interval, from, to)) {
        m_state.datesLimited = true;
        m_state.minDate = from;
        m_state.maxDate = to;
    }
}

void ChooseChartParamsRules::ShowRange(unsigned radio, const NDateTime& from, unsigned sessions)
{
    if (!m_state.radiosEnabled || (radio != IdRadioDates && radio != IdRadioSessions))
        return;
    // Checked before the values are set, because OnSessionsChanged moves the dates only under the
    // sessions radio.
    m_state.checkedRadio = radio;
    const NDateTime now = m_model.Now();
    if (radio == IdRadioSessions && sessions != 0) {
        OnSessionsChanged(sessions);
    } else if (radio == IdRadioDates && from.IsValid()) {
        m_state.from = from;
        m_state.to = now;
        unsigned count = 0;
        m_state.sessions = ChartsDateHelper::GetSessionCountForDates(from, now, count) ? count : 1;
    }
    // Marks the range as the user's own, so a later change of interval does not replace valid
    // values with defaults.
    m_state.datesSetByUser = true;
    ApplyCheckedRadio();
}

void ChooseChartParamsRules::ApplyRangeDefaults(EInterval interval, int first)
{
    if (!m_model.SupportHistry()) {
        EnableRangeControls(false);
        return;
    }
    // The first pass takes the radio from the last choice, any id but IdRadioDates counting as
    // sessions. Later passes keep the radio the user has checked.
    if (first != 0)
        m_state.checkedRadio = m_model.GetLastChosenButtonID() == IdRadioDates ? IdRadioDates : IdRadioSessions;
    if (HasHistoryKind()) {
        if (!m_state.datesSetByUser) {
            EnableRangeControls(true);
            NDateTime from;
            NDateTime to;
            if (!m_model.GetDafaultRangeDateForInterval(first, interval, from, to))
                from = to = m_model.Now();
            m_state.from = from;
            m_state.to = to;
            unsigned days = 0;
            m_state.sessions = m_model.GetDafaultRangeDaysForInterval(first, interval, days) ? days : 1;
        }
    } else {
        if (!m_state.datesSetByUser)
            m_state.from = m_state.to = m_model.Now();
        EnableRangeControls(false);
    }
    // A radio of disabled range controls must not bring its controls back.
    if (m_state.radiosEnabled)
        ApplyCheckedRadio();
}

void ChooseChartParamsRules::EnableRangeControls(bool enable)
{
    m_state.radiosEnabled = enable;
    m_state.toLabelEnabled = enable;
    m_state.fromEnabled = enable;
    m_state.toEnabled = enable;
    m_state.sessionsEnabled = enable;
}

// Narrows what EnableRangeControls(true) enabled to the inputs of one radio, so it has to run
// after it.
void ChooseChartParamsRules::ApplyCheckedRadio()
{
    const bool dates = m_state.checkedRadio == IdRadioDates;
    m_state.toLabelEnabled = dates;
    m_state.fromEnabled = dates;
    m_state.toEnabled = dates;
    m_state.sessionsEnabled = !dates;
}

void ChooseChartParamsRules::OnRadio(unsigned id)
{
    if (id != IdRadioDates && id != IdRadioSessions)
        return;
    m_state.checkedRadio = id;
    ApplyCheckedRadio();
}

// Interval 1 forces the line type, in the model too. A higher interval enables the candle and bar
// buttons again but does not bring the earlier type back.
void ChooseChartParamsRules::ApplyChartTypeLimits(EInterval interval)
{
    m_state.candleAndBarEnabled = interval > 1;
    if (interval == 1)
        SetChartType(ectLine);
}

void ChooseChartParamsRules::SetChartType(int chartType)
{
    m_state.chartType = chartType;
    m_model.m_chartType = chartType;
}

void ChooseChartParamsRules::SetScaleType(int scaleType)
{
    m_state.scaleType = scaleType;
    m_model.m_scaleType = scaleType;
}

void ChooseChartParamsRules::OnIntervalSelected(int index)
{
    m_state.selected = index;
    const EInterval interval = m_state.SelectedInterval();
    // Judged against the old interval's limits, so it must precede ApplyIntervalDateLimits. If a
    // value was out of range, the user's dates give way to the new interval's defaults; otherwise
    // they stay, and ValidateRange holds them to the new limits on finishing.
    const bool allValid =
        m_state.MultiplicityValid() && m_state.DateValid(m_state.from) && m_state.DateValid(m_state.to);
    ApplyIntervalDateLimits(interval);
    if (!allValid)
        m_state.datesSetByUser = false;
    ApplyRangeDefaults(interval, 0);
    ApplyMultiplicityLimits(interval);
    // Needs the new limits in place: were they 1 to 60, a multiplicity of 90 would become 60.
    m_state.multiplicity = std::clamp(m_state.multiplicity, m_state.minMultiplicity, m_state.maxMultiplicity);
    ApplyChartTypeLimits(interval);
}

void ChooseChartParamsRules::OnDateChanged(unsigned pickerId, const NDateTime& time)
{
    const bool isFrom = pickerId == IdDateFrom;
    if (!isFrom && pickerId != IdDateTo)
        return;
    m_state.datesSetByUser = true;
    // An invalid time is stored as empty rather than ignored, so the state matches the picker and
    // ValidateRange can refuse it.
    if (!time.IsValid()) {
        (isFrom ? m_state.from : m_state.to) = NDateTime{};
        return;
    }
    const NDateTime oldFrom = m_state.from;
    const NDateTime oldTo = m_state.to;
    // Keeps the ends from crossing: with 10 to 20 May, a new start of 25 May moves the end to 25
    // May too, and an end set before the start pulls the start back.
    if (isFrom) {
        m_state.from = time;
        if (time > oldTo)
            m_state.to = time;
    } else {
        m_state.to = time;
        if (time < oldFrom)
            m_state.from = time;
    }
    // Under the sessions radio the count is the user's input, so a change of date must not
    // overwrite it.
    if (m_state.checkedRadio != IdRadioDates)
        return;
    unsigned count = 0;
    if (!ChartsDateHelper::GetSessionCountForDates(isFrom ? time : oldFrom, isFrom ? oldTo : time, count))
        count = 1;
    if (count != m_state.sessions)
        m_state.sessions = count;
}

void ChooseChartParamsRules::OnSessionsChanged(unsigned count)
{
    m_state.sessions = count;
    // A count out of range is refused when the user finishes, and moves no date.
    if (m_state.checkedRadio != IdRadioSessions || !m_state.SessionsValid())
        return;
    const NDateTime now = m_model.Now();
    NDateTime date;
    if (!ChartsDateHelper::GetDateForGivenSessionCount(count, date, now))
        return;
    // The dates' upper limit is "now" as read when the limits were set:
    // the end stays within it, or the finish would mend it silently.
    const NDateTime end = m_state.datesLimited ? std::min(now, m_state.maxDate) : now;
    // If the start is unchanged and the end differs by less than half a second, both stay, so the
    // clock moving on between calls does not rewrite the dates.
    if (date != m_state.from || !SameTime(m_state.to, end)) {
        m_state.from = date;
        m_state.to = end;
    }
}

// Interval 1 with a multiplicity of 5 allows only the transaction scale and switches to it. Going
// back to 1 enables the linear scales again but leaves the transaction scale chosen.
void ChooseChartParamsRules::OnMultiplicityChanged(unsigned multiplicity)
{
    m_state.multiplicity = multiplicity;
    m_state.linearScalesEnabled = !(m_state.SelectedInterval() == 1 && multiplicity > 1);
    if (!m_state.linearScalesEnabled)
        SetScaleType(etatTransaction);
}

// Relies on consecutive ids: 1325 to 1328 for chart types, 1321 to 1324 for scales. An id moved
// out of its run would no longer be handled; others are ignored.
void ChooseChartParamsRules::OnTypeButton(unsigned id)
{
    if (id >= IdChartLine && id <= IdChartCandle)
        SetChartType(ChartTypeOfButton(id));
    else if (id >= IdScaleLinear && id <= IdScaleTransaction)
        SetScaleType(ScaleTypeOfButton(id));
}

bool ChooseChartParamsRules::ValidateChartParams(EInterval interval)
{
    bool valid = interval != eiNone;
    if (!m_state.MultiplicityValid()) {
        m_state.multiplicity = std::clamp(m_state.multiplicity, m_state.minMultiplicity, m_state.maxMultiplicity);
        valid = false;
    }
    // ValidateRange stands on the left so that it mends the range even when the multiplicity has
    // already failed; swapped, the user could be refused a second time.
    return ValidateRange(interval) && valid;
}

// Mending still gives false, so the user can see the corrected values before confirming them. The
// checks do not stop at the first failure, so one pass corrects the sessions and both dates.
bool ChooseChartParamsRules::ValidateRange(EInterval interval)
{
    if (!m_model.SupportHistry())
        return true;
    bool valid = true;
    const NDateTime now = m_model.Now();
    if (!m_state.SessionsValid()) {
        m_state.refusal = IntervalLimits::SessionsOutOfRangeText(m_state.maxSessions);
        unsigned days = 0;
        m_state.sessions = m_model.GetDafaultRangeDaysForInterval(0, interval, days) ? days : 1;
        valid = false;
    }
    // A day after today has no data yet: a chart from it would stay empty.
    if (!m_state.DateValid(m_state.from) || AfterToday(m_state.from, now)) {
        NDateTime from;
        NDateTime to;
        if (!m_model.GetDafaultRangeDateForInterval(0, interval, from, to))
            from = m_state.datesLimited ? m_state.minDate : ChartsDateHelper::StartOfDay(now);
        m_state.from = from;
        valid = false;
    }
    if (!m_state.DateValid(m_state.to) || AfterToday(m_state.to, now)) {
        m_state.to = m_state.datesLimited ? m_state.maxDate : now;
        valid = false;
    }
    return valid;
}

void ChooseChartParamsRules::StoreChartParams()
{
    m_model.m_chosenInterval = m_state.SelectedInterval();
    m_model.m_chosenMultiplicity = m_state.multiplicity;
    if (!m_model.SupportHistry())
        return;
    m_model.m_dateFrom = m_state.from;
    m_model.m_dateTo = m_state.to;
    m_model.m_sessionCount = m_state.sessions;
    m_model.m_chosenRangeButton = m_state.checkedRadio;
}

void ChooseChartParamsRules::BuildRequestParams(std::shared_ptr<DataRequestParams>& params,
                                                std::shared_ptr<ShowedRange>& range) const
{
    // The clock is read once, so the range and the comparisons below share one moment.
    const NDateTime now = m_model.Now();
    NDateTime from = now;
    NDateTime to = now;
    params = std::make_shared<DataRequestParams>();
    range = std::make_shared<ShowedRange>();
    if (HasHistoryKind()) {
        if (m_state.checkedRadio == IdRadioDates) {
            from = m_state.from;
            to = m_state.to;
            range->SetShowedRangeType(ShowedRange::DateRange);
        } else {
            NDateTime date;
            // Counted back afresh from now instead of using the stored start. On failure the start
            // is now, and no history is requested.
            from = ChartsDateHelper::GetDateForGivenSessionCount(m_state.sessions, date, now) ? date : now;
            range->SetShowedRangeType(ShowedRange::SessionCount);
            range->SetDeclaredSessionsCount(m_state.sessions);
            range->SetCurrentSessionsCount(m_state.sessions);
        }
    }
    range->SetDateTimes(from, to);
    params->SetDateTimes(from, to);
    if (from < now) {
        range->AddKindData(BLChooseAssetChartParams::kHistoryKind);
        params->AddKindData(BLChooseAssetChartParams::kHistoryKind);
    }
    // Live data is added only to a range that reaches the present: one that ended yesterday gets
    // history alone, one from last week until now gets both.
    if (SameTime(to, now)) {
        const unsigned liveKinds = m_model.GetKindData() & ~BLChooseAssetChartParams::kHistoryKind;
        params->AddKindData(liveKinds);
        range->AddKindData(liveKinds);
    }
    const EInterval interval = m_state.SelectedInterval();
    params->SetInterval(interval);
    params->SetMultiplicity(m_state.multiplicity);
    range->SetInterval(interval);
    range->SetMultiplicity(m_state.multiplicity);
}

// Checks neither interval nor multiplicity and stores nothing in the model; the request built
// alongside the range is dropped.
bool ChooseChartParamsRules::FinishRange(std::shared_ptr<ShowedRange>& range)
{
    m_state.refusal.clear();
    if (!ValidateRange(m_state.SelectedInterval()))
        return false;
    std::shared_ptr<DataRequestParams> params;
    BuildRequestParams(params, range);
    return true;
}

bool ChooseChartParamsRules::Finish()
{
    m_state.refusal.clear();
    // Validation comes before storing, so a refusal leaves the model's chosen interval, range and
    // request as they were.
    if (!ValidateChartParams(m_state.SelectedInterval()))
        return false;
    StoreChartParams();
    std::shared_ptr<DataRequestParams> params;
    std::shared_ptr<ShowedRange> range;
    BuildRequestParams(params, range);
    m_model.SetParams(params, range);
    m_model.SaveLastChosenState();
    return true;
}
