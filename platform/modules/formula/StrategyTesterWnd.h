#pragma once
#include "platform/core/PriceBar.h"
#include "platform/modules/formula/StrategyEvaluator.h"
#include "platform/ui/ButtonCtrl.h"

#include <functional>
#include <string>
#include <vector>

// The strategy tester: runs the open script's buy and sell conditions over
// a chart's history (the one its history source gives at each run) and
// lists the trades the script would have made (entry and exit date and price, result)
// with the totals. "Uruchom" runs it again with the script as it is now.
class StrategyTesterWnd : public Wnd {
public:
    enum : unsigned { kRun = 100 };

    // The bars to test on and a caption for them; false when there is no chart.
    using HistorySource = std::function<bool(std::vector<PriceBar>& bars, std::wstring& caption)>;

    bool CreateTester(Wnd* owner, HistorySource source);
    // Reads the history and the open script again and runs the test;
    // false with the message shown when it cannot.
    bool Run();

    const StrategyReport& GetReport() const { return m_report; }
    const std::wstring& GetMessage() const { return m_message; }

protected:
    int OnCreate() override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnPaint(Graphics& graphics) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;

private:
    bool Fail(std::wstring message);
    void PaintTrades(Graphics& graphics, const CRect& area);

    HistorySource m_source;
    ButtonCtrl m_run;
    std::wstring m_caption;
    std::wstring m_message;
    StrategyReport m_report;
    int m_top = 0;
};
