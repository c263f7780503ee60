/*
 * Draws a month as a grid of whole weeks and turns clicks and keys into a marked or picked day.
 * The shown month is held apart from the selection, so the header arrows page without moving the
 * mark, while a key move updates both. Painting and hit testing share FirstShown and CellRect,
 * which keeps each click on the day drawn under it. Clicks and Enter both end in Pick, which calls
 * the callback.
 */
#include "ribbon/DatePickerWnd.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int kWeeks = 6;
const wchar_t* const kMonths[] = {L"styczeń", L"luty",     L"marzec",   L"kwiecień", L"maj",      L"czerwiec",
                                  L"lipiec",  L"sierpień", L"wrzesień", L"październik", L"listopad", L"grudzień"};
const wchar_t* const kWeekdays[] = {L"Pn", L"Wt", L"Śr", L"Cz", L"Pt", L"So", L"Nd"};

// Cuts the time of day off, so that days compare equal to the midnight dates of the grid; an
// invalid time stays invalid.
NDateTime DayOf(const NDateTime& time)
{
    return time.IsValid() ? NDateTime(time.GetYear(), time.GetMonth(), time.GetDay()) : NDateTime();
}

// The same day `months` months on, or the last day of that month when it
// is shorter.
NDateTime MonthsOn(const NDateTime& day, int months)
{
    // Months are counted from zero so that a step carries into the year: December 2024 plus one is
    // 2024 * 12 + 11 + 1 = 24300, which splits back into year 2025 and month 0 + 1.
    const int index = day.GetYear() * 12 + (day.GetMonth() - 1) + months;
    const std::chrono::year_month_day_last last{std::chrono::year{index / 12},
                                                std::chrono::month_day_last{std::chrono::month(index % 12 + 1)}};
    const int days = static_cast<int>(static_cast<unsigned>(last.day()));
    return NDateTime(index / 12, index % 12 + 1, std::min(day.GetDay(), days));
}

} // namespace

bool DatePickerWnd::CreateIn(Wnd* parent)
{
    const int width = 2 * kMargin + 7 * kCell;
    // Header, weekday row, six weeks and a bottom margin. Five weeks hold 35 cells, but a 31-day
    // month that begins on a Sunday needs 6 + 31 = 37.
    const int height = kHeader + kCell + kWeeks * kCell + kMargin;
    return Create(L"", WS_CHILD, {0, 0, width, height}, parent);
}

void DatePickerWnd::SetDates(const NDateTime& day, const NDateTime& first, const NDateTime& last)
{
    // An invalid day marks today instead, whereas an invalid bound is kept and leaves its side of
    // the range open.
    m_selection = DayOf(day.IsValid() ? day : NDateTime::Now());
    m_first = DayOf(first);
    m_last = DayOf(last);
    m_year = m_selection.GetYear();
    m_month = m_selection.GetMonth();
    if (IsWindow(GetSafeHwnd()))
        Invalidate();
}

void DatePickerWnd::ShowMonth(int step)
{
    const int index = m_year * 12 + (m_month - 1) + step;
    m_year = index / 12;
    m_month = index % 12 + 1;
    if (IsWindow(GetSafeHwnd()))
        Invalidate();
}

bool DatePickerWnd::IsAllowed(const NDateTime& day) const
{
    // Both bounds are inclusive.
    return (!m_first.IsValid() || !(day < m_first)) && (!m_last.IsValid() || !(m_last < day));
}

NDateTime DatePickerWnd::FirstShown() const
{
    const NDateTime first(m_year, m_month, 1);
    const std::chrono::weekday weekday{std::chrono::sys_days{std::chrono::days{first.GetMilliseconds() / kDayMs}}};
    // ISO weekdays run from Monday 1 to Sunday 7, so 1 June 2025, a Sunday, goes back six days to
    // 26 May.
    const int fromMonday = static_cast<int>(weekday.iso_encoding()) - 1;
    return first.AddMilliseconds(-fromMonday * kDayMs);
}

CRect DatePickerWnd::CellRect(int index) const
{
    // Index 9 is column 2 of the second week: left 6 + 2 * 26 = 58, top 26 + 26 + 26 = 78.
    const int left = kMargin + (index % 7) * kCell;
    const int top = kHeader + kCell + (index / 7) * kCell;
    return {left, top, left + kCell, top + kCell};
}

DatePickerWnd::Hit DatePickerWnd::HitTest(CPoint point) const
{
    if (point.y < kHeader) {
        // The arrows react over the full header height and out to the window's edge, margins
        // included.
        if (point.x < kMargin + kCell)
            return {{}, -1};
        if (point.x >= kMargin + 6 * kCell)
            return {{}, 1};
        return {};
    }
    const NDateTime start = FirstShown();
    for (int index = 0; index < 7 * kWeeks; ++index)
        if (CellRect(index).PtInRect(point))
            return {start.AddMilliseconds(index * kDayMs), 0};
    // The weekday row and the margins belong to no cell and give neither a day nor an arrow.
    return {};
}

void DatePickerWnd::OnLButtonUp(unsigned, CPoint point)
{
    const Hit hit = HitTest(point);
    if (hit.arrow != 0) {
        ShowMonth(hit.arrow);
        return;
    }
    if (!hit.day.IsValid() || !IsAllowed(hit.day))
        return;
    m_selection = hit.day;
    Pick();
}

void DatePickerWnd::MoveSelection(const NDateTime& day)
{
    // A target outside the range is ignored, not moved to the nearest allowed day.
    if (!IsAllowed(day))
        return;
    m_selection = day;
    m_year = day.GetYear();
    m_month = day.GetMonth();
    Invalidate();
}

void DatePickerWnd::Pick()
{
    // Checked again here because SetDates marks a day without testing it against the range.
    if (!m_selection.IsValid() || !IsAllowed(m_selection))
        return;
    Invalidate();
    if (m_onPicked)
        m_onPicked(m_selection);
}

void DatePickerWnd::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    const NDateTime day = m_selection.IsValid() ? m_selection : DayOf(NDateTime::Now());
    switch (key) {
    case VK_LEFT: MoveSelection(day.AddMilliseconds(-kDayMs)); break;
    case VK_RIGHT: MoveSelection(day.AddMilliseconds(kDayMs)); break;
    case VK_UP: MoveSelection(day.AddMilliseconds(-7 * kDayMs)); break;
    case VK_DOWN: MoveSelection(day.AddMilliseconds(7 * kDayMs)); break;
    case VK_PRIOR: MoveSelection(MonthsOn(day, -1)); break;
    case VK_NEXT: MoveSelection(MonthsOn(day, 1)); break;
    case VK_HOME: MoveSelection(NDateTime(day.GetYear(), day.GetMonth(), 1)); break;
    // Going to the first of the next month and back one day finds the last day whatever the
    // month's length.
    case VK_END: MoveSelection(MonthsOn(NDateTime(day.GetYear(), day.GetMonth(), 1), 1).AddMilliseconds(-kDayMs)); break;
    case VK_RETURN:
    case VK_SPACE: Pick(); break;
    default: break;
    }
}

void DatePickerWnd::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, RGB(255, 255, 255));
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const auto text = [&graphics](const std::wstring& value, CRect rect) {
        graphics.DrawText(value, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    };
    graphics.SetTextColor(RGB(0, 0, 0));
    text(std::wstring(kMonths[m_month - 1]) + L" " + std::to_wstring(m_year),
         {kMargin + kCell, 0, kMargin + 6 * kCell, kHeader});
    text(L"‹", {kMargin, 0, kMargin + kCell, kHeader});
    text(L"›", {kMargin + 6 * kCell, 0, kMargin + 7 * kCell, kHeader});
    graphics.SetTextColor(RGB(90, 90, 90));
    for (int i = 0; i < 7; ++i)
        text(kWeekdays[i], {kMargin + i * kCell, kHeader, kMargin + (i + 1) * kCell, kHeader + kCell});
    const NDateTime start = FirstShown();
    for (int index = 0; index < 7 * kWeeks; ++index) {
        const NDateTime day = start.AddMilliseconds(index * kDayMs);
        const CRect cell = CellRect(index);
        // Filled before the text, which is drawn transparently over it.
        if (day == m_selection)
            graphics.FillSolidRect(cell, RGB(204, 228, 247));
        const bool inMonth = day.GetMonth() == m_month;
        // Being out of range decides the colour first, then being outside the shown month.
        graphics.SetTextColor(!IsAllowed(day) ? RGB(190, 190, 190) : inMonth ? RGB(0, 0, 0) : RGB(120, 120, 120));
        text(std::to_wstring(day.GetDay()), cell);
    }
}
