/*
 * Checks that indicators give the same values computed over a whole history as when fed one bar at
 * a time. The toggle picks a history, runs one test per indicator kind and hands the results to a
 * window it creates on first need. A test builds two instances of the kind, feeds them the two
 * ways and stores the first disagreement as text, where empty text means a pass. The single
 * manager instance holds a pointer to the window, which the window clears through a callback as it
 * goes.
 */
#include "platform/modules/chart/PtrsATManager.h"

#include "platform/core/IGenericModule.h"
#include "platform/core/PluginBase.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/PtrsATWnd.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/modules/indicators/TAPointer.h"
#include "platform/modules/indicators/TAPointerFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kMadeUpSessions = 300;
// Must be 64-bit: 299 days are about 25.8 billion milliseconds, past the range of a 32-bit int.
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

// The tolerance is relative above 1 and absolute below it: 5e-5 at 50000, 1e-9 at 0.5. NaN stands
// for an undefined value and matches only another NaN.
bool SameValue(double whole, double live)
{
    if (std::isnan(whole) || std::isnan(live))
        return std::isnan(whole) && std::isnan(live);
    return std::abs(whole - live) <= 1e-9 * std::max(1.0, std::abs(whole));
}

// Where the indicator computed at once and the one fed bar by bar part, or
// an infinite value; empty when they agree.
std::wstring Compare(const TAPointer& whole, const TAPointer& live, std::size_t bars)
{
    // Sizes come first, because the loops below read both indicators at every index up to `bars`.
    if (whole.GetSize() != bars || live.GetSize() != bars)
        return L"liczba wartości " + std::to_wstring(whole.GetSize()) + L"/" + std::to_wstring(live.GetSize()) +
               L" zamiast " + std::to_wstring(bars);
    for (std::size_t line = 0; line < whole.GetLineCount(); ++line) {
        for (std::size_t index = 0; index < bars; ++index) {
            const double value = whole.GetValue(line, index);
            const std::wstring where = L"linia " + std::to_wstring(line + 1) + L", świeca " + std::to_wstring(index + 1);
            // Must precede SameValue: an infinite `whole` makes the tolerance infinite too, so a
            // finite `live` would count as equal.
            if (std::isinf(value) || std::isinf(live.GetValue(line, index)))
                return L"wartość nieskończona: " + where;
            if (!SameValue(value, live.GetValue(line, index)))
                return L"obliczenie na żywo różni się od pełnego: " + where;
        }
    }
    return {};
}

PtrsATManager::Result TestKind(int kind, const std::vector<PriceBar>& bars)
{
    PtrsATManager::Result result;
    result.kind = kind;
    std::unique_ptr<TAPointer> whole = TAPointerFactory::Create(kind);
    std::unique_ptr<TAPointer> live = TAPointerFactory::Create(kind);
    // The kind still gets a row in the results, named by its number since there is no description
    // to ask.
    if (!whole || !live) {
        result.name = L"wskaźnik " + std::to_wstring(kind);
        result.detail = L"nie można utworzyć wskaźnika";
        return result;
    }
    result.name = whole->GetDescription().name;
    whole->Calculate(bars);
    // Live data: a bar opens with its first trade, then its last trade
    // replaces it.
    for (const PriceBar& bar : bars) {
        // The copy keeps the bar's time and open. Volume starts at zero, so an indicator that
        // fails to undo the provisional bar in ReplaceLast shows a difference.
        PriceBar first = bar;
        first.high = first.low = first.close = bar.open;
        first.volume = 0.0;
        live->Append(first);
        live->ReplaceLast(bar);
    }
    result.detail = Compare(*whole, *live, bars.size());
    result.passed = result.detail.empty();
    return result;
}

// Uses no random source, so repeated runs test the same bars. The first opens at 100 and closes at
// 99.4, with high 100.5 and low 98.9.
std::vector<PriceBar> MadeUpHistory()
{
    std::vector<PriceBar> bars;
    const NDateTime start(2024, 1, 2);
    double close = 100.0;
    for (int i = 0; i < kMadeUpSessions; ++i) {
        PriceBar bar;
        bar.time = start.AddMilliseconds(i * kDayMs);
        bar.open = close;
        close = 100.0 + 10.0 * std::sin(i / 15.0) + 0.05 * i + ((i * 7) % 5 - 2) * 0.3;
        bar.close = close;
        bar.high = std::max(bar.open, bar.close) + 0.5 + (i % 3) * 0.2;
        bar.low = std::min(bar.open, bar.close) - 0.5 - (i % 4) * 0.1;
        bar.volume = 1000.0 + (i * 37) % 500;
        bars.push_back(bar);
    }
    return bars;
}

} // namespace

PtrsATManager& PtrsATManager::Instance()
{
    static PtrsATManager manager;
    return manager;
}

std::vector<PtrsATManager::Result> PtrsATManager::RunTests(const std::vector<PriceBar>& bars)
{
    std::vector<Result> results;
    for (int kind = 0; kind < kTAPointersCount; ++kind)
        results.push_back(TestKind(kind, bars));
    return results;
}

std::vector<PriceBar> PtrsATManager::TestHistory(IGenericModule* module, std::wstring& caption)
{
    // A null module also ends here as a null chart and gets the made-up history.
    const ChartWnd* chart = dynamic_cast<ChartConsumer*>(module) ? ActiveObjectsContainer::GetActiveChart() : nullptr;
    if (chart && !chart->GetModel().Bars().empty()) {
        caption = chart->GetWindowName();
        return chart->GetModel().Bars();
    }
    caption = L"historia przykładowa";
    return MadeUpHistory();
}

void PtrsATManager::ToogleDlg(IGenericModule* module, Wnd* parent)
{
    if (IsDlgVisible()) {
        // Destroying the window leads to OnDlgDestroyed, which clears m_dlg, so the next toggle
        // creates a new one. A window that exists but is hidden is reused below.
        m_dlg->DestroyWindow();
        return;
    }
    if (!m_dlg) {
        auto* dlg = new PtrsATWnd;
        if (!dlg->CreateOver(parent)) {
            delete dlg;
            PluginBase::LogError(L"Wykresy", L"PtrsATManager::ToogleDlg", __LINE__,
                                 L"Nie udało się otworzyć okna testów automatycznych.");
            return;
        }
        // Stored after creation succeeded, so a failed attempt leaves m_dlg null and the next
        // toggle tries again.
        m_dlg = dlg;
    }
    std::wstring caption;
    const std::vector<PriceBar> bars = TestHistory(module, caption);
    m_dlg->ShowResults(caption + L" (" + std::to_wstring(bars.size()) + L" świec)", RunTests(bars));
    m_dlg->ShowWindow(SW_SHOW);
}

bool PtrsATManager::IsDlgVisible() const
{
    return m_dlg && m_dlg->IsWindowVisible();
}

void PtrsATManager::OnDlgDestroyed(const PtrsATWnd* dlg)
{
    // The comparison keeps a different window's end from clearing the current pointer.
    if (m_dlg == dlg)
        m_dlg = nullptr;
}
