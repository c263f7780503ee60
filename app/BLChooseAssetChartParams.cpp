/*
 * Holds the choices of one chart wizard run and works out date ranges from session counts per
 * interval. A process-wide state carries choices between runs: the constructor copies it, and
 * SaveLastChosenState overwrites it. Ranges end at the injected clock's time, and ChartsDateHelper
 * finds their start.
 */
#include "app/BLChooseAssetChartParams.h"

#include "app/ChartsDateHelper.h"

#include <array>

namespace {
BLChooseAssetChartParams::LastChosen& LastState()
{
    static BLChooseAssetChartParams::LastChosen state;
    return state;
}

// Sessions of history kept for the intraday intervals (ticks, seconds,
// minutes, hours); longer intervals keep all.
unsigned MaxSessions(EInterval interval)
{
    // Indexed by interval minus one, so interval 3 gives 60. The 0 for other intervals means no
    // limit, and the range check must come before the subtraction.
    static const std::array<unsigned, 4> sessions = {5, 20, 60, 250};
    return interval >= 1 && interval <= 4 ? sessions[interval - 1] : 0;
}

unsigned DefaultSessions(EInterval interval)
{
    // For intervals 1 to 4 these stay within the limits of MaxSessions, for example 20 of 250 for
    // interval 4; keep that when changing either table.
    static const std::array<unsigned, 8> sessions = {1, 1, 5, 20, 120, 250, 500, 1250};
    return interval >= 1 && interval <= 8 ? sessions[interval - 1] : 0;
}
} // namespace

BLChooseAssetChartParams::BLChooseAssetChartParams() : BLChooseAssetChartParams(Setup{}, &NDateTime::Now) {}

// m_last is a copy, so the GetLastChosen getters keep answering the previous run's choices even
// after this run has saved its own.
BLChooseAssetChartParams::BLChooseAssetChartParams(Setup setup, Clock clock)
    : m_setup(std::move(setup)), m_clock(std::move(clock)), m_last(LastState())
{
    m_chartType = m_last.chartType;
    m_scaleType = m_last.scaleType;
}

BLChooseAssetChartParams::LastChosen BLChooseAssetChartParams::GetLastChosenState()
{
    return LastState();
}

void BLChooseAssetChartParams::SetLastChosenState(const LastChosen& state)
{
    LastState() = state;
}

unsigned BLChooseAssetChartParams::GetMaxDaysCount(EInterval interval, unsigned& days) const
{
    days = MaxSessions(interval);
    return days;
}

bool BLChooseAssetChartParams::GetMaxDatesRange(EInterval interval, NDateTime& from, NDateTime& to) const
{
    // The clock is read once, so the start is counted from the same moment that `to` receives. On
    // failure `to` is left unchanged.
    const NDateTime now = Now();
    if (MaxSessions(interval) == 0 || !ChartsDateHelper::GetDateForGivenSessionCount(MaxSessions(interval), from, now))
        return false;
    to = now;
    return true;
}

bool BLChooseAssetChartParams::GetDafaultRangeDateForInterval(int first, EInterval interval, NDateTime& from,
                                                             NDateTime& to) const
{
    unsigned days = 0;
    const NDateTime now = Now();
    // The order matters: the first call fills `days` for the second, and an interval without a
    // default stops before any date is counted.
    if (!GetDafaultRangeDaysForInterval(first, interval, days) ||
        !ChartsDateHelper::GetDateForGivenSessionCount(days, from, now))
        return false;
    to = now;
    return true;
}

bool BLChooseAssetChartParams::GetDafaultRangeDaysForInterval(int /*first*/, EInterval interval, unsigned& days) const
{
    days = DefaultSessions(interval);
    return days != 0;
}

int BLChooseAssetChartParams::SelectedAsset(const Asset& asset)
{
    // A refused instrument leaves the one accepted earlier in place.
    if (asset.IsEmpty() || !asset.IsProviderSet())
        return 0;
    m_asset = std::make_shared<Asset>(asset);
    return 1;
}

void BLChooseAssetChartParams::SetParams(std::shared_ptr<DataRequestParams> params, std::shared_ptr<ShowedRange> range)
{
    m_params = std::move(params);
    m_range = std::move(range);
    // The instrument is written only at this moment, so SelectedAsset has to come before
    // SetParams; a later choice does not reach parameters already set.
    if (m_params && m_asset)
        m_params->SetAsset(*m_asset);
}

void BLChooseAssetChartParams::SaveLastChosenState() const
{
    LastState() = LastChosen{m_chosenInterval, m_chosenMultiplicity, m_chosenRangeButton,
                             static_cast<EChartType>(m_chartType), static_cast<ETimeAxisType>(m_scaleType)};
}

void BLChooseAssetChartParams::GetParams(std::shared_ptr<DataRequestParams>& params,
                                         std::shared_ptr<ShowedRange>& range, EChartType& chartType,
                                         ETimeAxisType& timeAxisType) const
{
    // The caller shares these objects with the model, and both are null until SetParams has
    // supplied them.
    params = m_params;
    range = m_range;
    chartType = static_cast<EChartType>(m_chartType);
    timeAxisType = static_cast<ETimeAxisType>(m_scaleType);
}
