/*
 * Runs the open formula script as a strategy over a chart's bars and paints the outcome as a table
 * with a totals line. Run gathers the bars and the script, then leaves either a report with an
 * empty message or, through Fail, a message with an empty report; painting looks at the message
 * first to tell the two apart. The test runs once while the window is being created and again on
 * each press of the button. The wheel only moves m_top, the first trade shown.
 */
#include "platform/modules/formula/StrategyTesterWnd.h"

#include "platform/core/PluginBase.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <array>
#include <cwchar>

namespace {
constexpr int kMargin = 8;
constexpr int kRowHeight = 20;
constexpr COLORREF kHeader = RGB(225, 230, 238);
constexpr COLORREF kGain = RGB(0, 120, 0);
constexpr COLORREF kLoss = RGB(190, 0, 0);
constexpr COLORREF kGrid = RGB(210, 210, 210);

struct Column {
    const wchar_t* title;
    int width;
};
// Widths in pixels, 710 in all. PaintTrades fills its cells in this order and picks alignment and
// colour by index (1 and 3 are times, 5 and up results), so a moved or added column must be
// followed there.
constexpr std::array<Column, 7> kColumns{{{L"Nr", 40},
                                          {L"Wejście", 150},
                                          {L"Cena wejścia", 100},
                                          {L"Wyjście", 150},
                                          {L"Cena wyjścia", 100},
                                          {L"Wynik", 90},
                                          {L"Wynik %", 80}}};

// Gives a decimal comma: -8.333 with 2 decimals becomes "-8,33".
std::wstring Fixed(double value, int decimals)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.*f", decimals, value);
    std::wstring text = buffer;
    std::replace(text.begin(), text.end(), L'.', L',');
    return text;
}

std::wstring When(const NDateTime& time)
{
    return time.IsValid() ? time.FormatDateTime() : std::wstring{};
}
} // namespace

bool StrategyTesterWnd::CreateTester(Wnd* owner, HistorySource source)
{
    // Has to be set before Create, because OnCreate already runs the test and asks the source for
    // bars.
    m_source = std::move(source);
    return Create(L"Tester strategii", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {120, 120, 920, 620}, owner);
}

int StrategyTesterWnd::OnCreate()
{
    if (!m_run.Create(L"Uruchom", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                      {kMargin, kMargin, kMargin + 90, kMargin + 24}, this, kRun))
        return -1;
    Run();
    return 0;
}

// Drops the old report so that no earlier trades stay behind the message. It returns false so that
// Run can leave with "return Fail(...)".
bool StrategyTesterWnd::Fail(std::wstring message)
{
    m_report = {};
    m_message = std::move(message);
    PluginBase::LogWarning(L"OFL", L"StrategyTester", __LINE__, m_message);
    Invalidate();
    return false;
}

bool StrategyTesterWnd::Run()
{
    OFLFasade& library = OFLFasade::Instance();
    std::vector<PriceBar> bars;
    m_caption.clear();
    m_top = 0;
    // The first test keeps an empty std::function from being called, which would throw.
    if (!m_source || !m_source(bars, m_caption) || bars.empty())
        return Fail(L"Brak aktywnego wykresu z historią notowań");
    if (!library.HasActiveScript())
        return Fail(L"Żadna formuła nie jest otwarta w edytorze formuł");
    m_caption = library.GetActiveScriptName() + L" na " + m_caption + L" (" + std::to_wstring(bars.size()) + L" świec)";
    FormulaError error;
    if (!StrategyEvaluator::Run(library.GetActiveScriptText(), bars, m_report, error))
        return Fail(error.line > 0 ? error.ToString() : error.message);
    m_message.clear();
    Invalidate();
    return true;
}

bool StrategyTesterWnd::OnCommand(WParam wParam, LParam lParam)
{
    // The low word of wParam is the control's id; the high word carries the notification code and
    // is masked off.
    if ((static_cast<unsigned>(wParam) & 0xFFFF) != kRun)
        return Wnd::OnCommand(wParam, lParam);
    Run();
    return true;
}

bool StrategyTesterWnd::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    // A wheel notch is 120, so it moves three rows, upwards for a positive delta. With 10 trades
    // m_top stays within 0 to 9, so the last trade can reach the top; with none the outer max
    // keeps the upper bound at 0.
    m_top = std::clamp(m_top - delta / 40, 0, std::max(0, static_cast<int>(m_report.trades.size()) - 1));
    Invalidate();
    return true;
}

void StrategyTesterWnd::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, DialogControl::Look::Face);
    graphics.SetFont(m_run.GetFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(DialogControl::Look::Text);
    CRect caption{kMargin + 100, kMargin, client.right - kMargin, kMargin + 24};
    graphics.DrawText(m_caption, caption, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    const int totalsTop = client.bottom - kMargin - kRowHeight;
    CRect totals{kMargin, totalsTop, client.right - kMargin, client.bottom - kMargin};
    // A message takes the place of the totals, and the table is not drawn.
    if (!m_message.empty()) {
        graphics.SetTextColor(kLoss);
        graphics.DrawText(m_message, totals, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        return;
    }
    PaintTrades(graphics, {kMargin, kMargin + 32, client.right - kMargin, totalsTop - 4});
    const std::wstring summary = L"Transakcje: " + std::to_wstring(m_report.trades.size()) +
                                 L"   zyskowne: " + std::to_wstring(m_report.winningTrades) +
                                 L"   wynik łączny: " + Fixed(m_report.totalResult, 2);
    graphics.SetTextColor(m_report.totalResult < 0 ? kLoss : kGain);
    graphics.DrawText(summary, totals, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void StrategyTesterWnd::PaintTrades(Graphics& graphics, const CRect& area)
{
    graphics.FillSolidRect(area, DialogControl::Look::Window);
    graphics.Save();
    // Cuts off the last, partly visible row and any columns wider than the window, which would
    // otherwise run into the totals line.
    graphics.IntersectClipRect(area);
    const auto drawRow = [&](int y, const std::array<std::wstring, kColumns.size()>& cells, COLORREF resultColor) {
        int x = area.left;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            graphics.SetTextColor(i >= 5 ? resultColor : DialogControl::Look::Text);
            CRect cell{x + 4, y, x + kColumns[i].width - 4, y + kRowHeight};
            graphics.DrawText(cells[i], cell, (i == 1 || i == 3 ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_VCENTER);
            x += kColumns[i].width;
        }
        graphics.DrawLine({area.left, y + kRowHeight - 1}, {area.right, y + kRowHeight - 1}, Pen{Pen::Solid, 1, kGrid});
    };
    graphics.FillSolidRect({area.left, area.top, area.right, area.top + kRowHeight}, kHeader);
    std::array<std::wstring, kColumns.size()> header;
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        header[i] = kColumns[i].title;
    drawRow(area.top, header, DialogControl::Look::Text);
    int y = area.top + kRowHeight;
    // Rows go on until one would start below the area. With an area from 40 to 568 the header ends
    // at 60 and 26 rows are drawn, the last one clipped. The number shown is the trade's place in
    // the report, so it does not change with scrolling.
    for (std::size_t i = static_cast<std::size_t>(m_top); i < m_report.trades.size() && y < area.bottom; ++i) {
        const StrategyTrade& trade = m_report.trades[i];
        drawRow(y,
                {std::to_wstring(i + 1), When(trade.entryTime), Fixed(trade.entryPrice, 2),
                 trade.open ? L"(otwarta)" : When(trade.exitTime), Fixed(trade.exitPrice, 2), Fixed(trade.result, 2),
                 Fixed(trade.resultPercent, 2)},
                trade.result < 0 ? kLoss : kGain);
        y += kRowHeight;
    }
    graphics.Restore();
}
