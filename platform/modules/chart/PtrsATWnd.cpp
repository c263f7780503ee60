/*
 * Shows the test results as a summary line above a list scrolled by whole rows. ShowResults
 * replaces the stored results and requests a repaint; painting reads them back from the row that
 * the mouse wheel last put on top. The window is allocated by the manager but frees itself at the
 * end of its life, after telling the manager.
 */
#include "platform/modules/chart/PtrsATWnd.h"

#include "platform/ui/DialogControl.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

namespace {
constexpr int kMargin = 8;
constexpr int kRowHeight = 18;
constexpr COLORREF kPassed = RGB(0, 120, 0);
constexpr COLORREF kFailed = RGB(190, 0, 0);
} // namespace

bool PtrsATWnd::CreateOver(Wnd* owner)
{
    return Create(L"Testy automatyczne wskaźników", WS_OVERLAPPEDWINDOW, {160, 120, 760, 620},
                  owner ? owner->GetTopLevelParent() : nullptr);
}

void PtrsATWnd::ShowResults(std::wstring caption, std::vector<PtrsATManager::Result> results)
{
    m_caption = std::move(caption);
    m_results = std::move(results);
    // The old position could lie past the end of a shorter new list.
    m_top = 0;
    Invalidate();
}

int PtrsATWnd::GetFailedCount() const
{
    return static_cast<int>(std::ranges::count_if(m_results, [](const auto& result) { return !result.passed; }));
}

bool PtrsATWnd::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    // A usual wheel notch of 120 moves three rows, and a positive delta goes towards the start.
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs low <= high.
    m_top = std::clamp(m_top - delta / 40, 0, std::max(0, static_cast<int>(m_results.size()) - 1));
    Invalidate();
    return true;
}

void PtrsATWnd::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, DialogControl::Look::Face);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const int failed = GetFailedCount();
    graphics.SetTextColor(failed == 0 ? kPassed : kFailed);
    const std::wstring summary = L"Dane: " + m_caption + L"   wskaźniki: " + std::to_wstring(m_results.size()) +
                                 L"   błędy: " + std::to_wstring(failed);
    CRect line{kMargin, kMargin, client.right - kMargin, kMargin + kRowHeight};
    graphics.DrawText(summary, line, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    const CRect list{kMargin, line.bottom + 6, client.right - kMargin, client.bottom - kMargin};
    graphics.FillSolidRect(list, DialogControl::Look::Window);
    // The clip cuts a partly visible last row at the list's edge; Restore lifts it again.
    graphics.Save();
    graphics.IntersectClipRect(list);
    int y = list.top + 2;
    for (std::size_t i = static_cast<std::size_t>(m_top); i < m_results.size() && y < list.bottom; ++i) {
        const PtrsATManager::Result& result = m_results[i];
        graphics.SetTextColor(result.passed ? DialogControl::Look::Text : kFailed);
        const std::wstring text = result.name + L": " + (result.passed ? L"poprawny" : L"BŁĄD, " + result.detail);
        CRect row{list.left + 4, y, list.right - 4, y + kRowHeight};
        graphics.DrawText(text, row, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        y += kRowHeight;
    }
    graphics.Restore();
}

void PtrsATWnd::PostNcDestroy()
{
    // The manager must drop its pointer before the object is gone, and no member may be touched
    // after the delete.
    PtrsATManager::Instance().OnDlgDestroyed(this);
    delete this;
}
