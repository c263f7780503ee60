#pragma once
#include "platform/core/Asset.h"
#include "platform/core/ChartTypes.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/NDateTime.h"
#include "platform/core/ShowedRange.h"

#include <functional>
#include <memory>
#include <set>

// The chooser model of one run of the chart wizard: what the data of the
// chosen instrument allows (history, intervals, ranges), the previous run's
// choices and the results. The pages write the public members directly.
class BLChooseAssetChartParams {
public:
    static constexpr unsigned kHistoryKind = 1u << 8;
    static constexpr unsigned kLiveKind = 1u;

    // What the data allows; the defaults are those of a provider with
    // history and live data at every interval.
    struct Setup {
        bool supportHistory = true;
        unsigned kindData = kHistoryKind | kLiveKind;
        std::set<EInterval> possibleIntervals = {EInterval(1), EInterval(2), EInterval(3), EInterval(4),
                                                 EInterval(5), EInterval(6), EInterval(7), EInterval(8)};
        EInterval minInterval = EInterval(1);
        unsigned multiplicity = 1;
    };

    // What SaveLastChosenState keeps for the next run (one per process).
    struct LastChosen {
        EInterval interval = eiNone;
        unsigned multiplicity = 0;
        unsigned buttonId = 0;
        EChartType chartType = ectLine;
        ETimeAxisType scaleType = etatTransaction;
    };

    using Clock = std::function<NDateTime()>;

    BLChooseAssetChartParams();
    BLChooseAssetChartParams(Setup setup, Clock clock);

    static LastChosen GetLastChosenState();
    static void SetLastChosenState(const LastChosen& state);

    bool SupportHistry() const { return m_setup.supportHistory; }
    unsigned GetKindData() const { return m_setup.kindData; }
    EInterval GetLastChosenInterval() const { return m_last.interval; }
    unsigned GetLastChosenMultiplicity() const { return m_last.multiplicity; }
    unsigned GetLastChosenButtonID() const { return m_last.buttonId; }
    void GetSetPossibleIntervals(std::set<EInterval>& intervals) const { intervals = m_setup.possibleIntervals; }
    EInterval GetMinInterval() const { return m_setup.minInterval; }
    unsigned GetMultiplicity() const { return m_setup.multiplicity; }

    // Nonzero with `days` set when the interval keeps a limited history.
    unsigned GetMaxDaysCount(EInterval interval, unsigned& days) const;
    bool GetMaxDatesRange(EInterval interval, NDateTime& from, NDateTime& to) const;
    bool GetDafaultRangeDateForInterval(int first, EInterval interval, NDateTime& from, NDateTime& to) const;
    bool GetDafaultRangeDaysForInterval(int first, EInterval interval, unsigned& days) const;

    // Nonzero when the instrument is accepted (it names its provider).
    int SelectedAsset(const Asset& asset);
    std::shared_ptr<Asset> SelectedAsset() const { return m_asset; }

    void SetParams(std::shared_ptr<DataRequestParams> params, std::shared_ptr<ShowedRange> range);
    void SaveLastChosenState() const;
    void GetParams(std::shared_ptr<DataRequestParams>& params, std::shared_ptr<ShowedRange>& range,
                   EChartType& chartType, ETimeAxisType& timeAxisType) const;

    NDateTime Now() const { return m_clock(); }

    EInterval m_chosenInterval = eiNone;
    unsigned m_chosenMultiplicity = 0;
    NDateTime m_dateFrom;
    NDateTime m_dateTo;
    unsigned m_sessionCount = 0;
    unsigned m_chosenRangeButton = 0;
    int m_chartType;
    int m_scaleType;

private:
    Setup m_setup;
    Clock m_clock;
    LastChosen m_last;
    std::shared_ptr<Asset> m_asset;
    std::shared_ptr<DataRequestParams> m_params;
    std::shared_ptr<ShowedRange> m_range;
};
