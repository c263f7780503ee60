#pragma once
#include "platform/core/ChartTypes.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/IntervalLimits.h"
#include "platform/core/NDateTime.h"
#include "platform/core/ShowedRange.h"

#include <memory>
#include <vector>

class BLChooseAssetChartParams;

// The rules of the chart-parameters page, over a plain picture of its
// controls so they run without windows: the page copies `State` to its
// controls after every rule and the controls' input back before.
class ChooseChartParamsRules {
public:
    enum ControlId : unsigned {
        IdIntervalCombo = 1311,
        IdMultiplicity = 1310,
        IdRadioDates = 1313,
        IdRadioSessions = 1314,
        IdToLabel = 1315,
        IdDateFrom = 1316,
        IdDateTo = 1317,
        IdSessions = 1318,
        IdScaleLinear = 1321,
        IdScaleLinearFixed = 1322,
        IdScaleVolume = 1323,
        IdScaleTransaction = 1324,
        IdChartLine = 1325,
        IdChartColumn = 1326,
        IdChartBar = 1327,
        IdChartCandle = 1328,
    };

    struct State {
        std::vector<EInterval> intervals; // the combo's items, in order
        int selected = -1;                // the combo's selection
        bool intervalEnabled = true;

        unsigned multiplicity = 1;
        unsigned minMultiplicity = 1;
        unsigned maxMultiplicity = 1;
        EInterval multiplicityInterval = EInterval(1);
        bool multiplicityEnabled = true;

        NDateTime from; // an empty value is the picker's invalid state
        NDateTime to;
        bool datesLimited = false;
        NDateTime minDate;
        NDateTime maxDate;

        unsigned sessions = 1;
        unsigned maxSessions = IntervalLimits::kMaxSessions;

        unsigned checkedRadio = 0; // IdRadioDates or IdRadioSessions
        bool radiosEnabled = true;
        bool toLabelEnabled = true;
        bool fromEnabled = true;
        bool toEnabled = true;
        bool sessionsEnabled = true;

        bool candleAndBarEnabled = true;
        bool linearScalesEnabled = true;
        int chartType = ectNone;
        int scaleType = etatNone;

        bool datesSetByUser = false;
        // Why the last Finish refused the values; empty when it did not.
        std::wstring refusal;

        EInterval SelectedInterval() const;
        bool MultiplicityValid() const;
        bool SessionsValid() const;
        bool DateValid(const NDateTime& date) const;
    };

    explicit ChooseChartParamsRules(BLChooseAssetChartParams& model);

    const State& GetState() const { return m_state; }

    // The page's first set-up.
    void Init();
    // After Init, for editing a chart's range alone: its range type (a
    // radio id), its first date and its session count take the controls.
    void ShowRange(unsigned radio, const NDateTime& from, unsigned sessions);
    void OnIntervalSelected(int index);
    void OnRadio(unsigned id);
    // A picker's new time (an empty value when it carries none).
    void OnDateChanged(unsigned pickerId, const NDateTime& time);
    void OnSessionsChanged(unsigned count);
    void OnMultiplicityChanged(unsigned multiplicity);
    // A chart-type or scale button pressed.
    void OnTypeButton(unsigned id);

    // Finish: false (values mended in place) keeps the page open; true has
    // stored the choice and the request in the model.
    bool Finish();
    // Finish of the range alone: false (mended in place) keeps the dialog
    // open; true gives the range chosen.
    bool FinishRange(std::shared_ptr<ShowedRange>& range);
    bool ValidateChartParams(EInterval interval);
    // The session count and the dates (none after today).
    bool ValidateRange(EInterval interval);
    void StoreChartParams();
    void BuildRequestParams(std::shared_ptr<DataRequestParams>& params, std::shared_ptr<ShowedRange>& range) const;

    static int ChartTypeOfButton(unsigned id);
    static int ScaleTypeOfButton(unsigned id);

private:
    EInterval FillIntervals();
    unsigned MinimalMultiplicity(EInterval interval) const;
    void ApplyMultiplicityLimits(EInterval interval);
    void ApplyIntervalDateLimits(EInterval interval);
    void ApplyRangeDefaults(EInterval interval, int first);
    void ApplyCheckedRadio();
    void EnableRangeControls(bool enable);
    void ApplyChartTypeLimits(EInterval interval);
    void SetChartType(int chartType);
    void SetScaleType(int scaleType);
    bool HasHistoryKind() const;

    BLChooseAssetChartParams& m_model;
    State m_state;
};
