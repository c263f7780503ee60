#pragma once
#include "app/ChooseChartParamsRules.h"
#include "platform/controls/NumberEditCtrl.h"
#include "platform/controls/ODateTimeCtrl.h"
#include "platform/ui/Msg.h"

class DataExchange;
class Wnd;

// The range controls of the chart-parameters page, shared by the chart's
// data-range dialog: the radios "Data od:" and "Liczba sesji:", the date
// pickers with the "Data do:" label and the session count. They show the
// rules' state; their input goes to the rules.
class ChartRangeControls {
public:
    // With `endIsToday` the "Data do:" picker only shows the end (a chart's
    // history always reaches today).
    explicit ChartRangeControls(bool endIsToday = false) : m_endIsToday(endIsToday) {}

    void Bind(DataExchange& exchange);
    // After the controls exist: the pickers' day-month-year format.
    void Init();
    void Show(Wnd& dialog, const ChooseChartParamsRules::State& state);
    // True when the message was a range control's input (WM_COMMAND of a
    // radio or the session count, WM_NOTIFY of a picker's change): it went
    // to the rules, which change only the range, shown again in `dialog`.
    bool OnMessage(Wnd& dialog, ChooseChartParamsRules& rules, unsigned message, WParam wParam, LParam lParam);
    // After a refused finish: tells the user why (the rules have mended the values).
    static void ShowRefusal(Wnd& dialog, const ChooseChartParamsRules::State& state);

private:
    bool OnCommand(ChooseChartParamsRules& rules, unsigned id, unsigned code);
    bool OnNotify(ChooseChartParamsRules& rules, LParam lParam);

    ODateTimeCtrl m_from;
    ODateTimeCtrl m_to;
    NumberEditCtrl m_sessions;
    bool m_endIsToday;
};
