/*
 * Turns presses on the arrows, track and thumb into scroll codes sent to the parent, and paints
 * the bar from its range, page and position. The mouse handlers never move the position
 * themselves; it changes through SetScrollPos, which a parent calls in answer to a report. Hit
 * testing and painting both take the thumb from GetThumb, so they agree on where it is. A press
 * captures the mouse, and the release closes the exchange with SB_ENDSCROLL.
 */
#include "platform/ui/ScrollBarCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kMinimumThumb = 12;

} // namespace

bool ScrollBarCtrl::IsVertical() const
{
    return (GetStyle() & SBS_VERT) != 0;
}

void ScrollBarCtrl::SetScrollRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // Keeps the maximum from falling below the minimum, since std::clamp in SetScrollPos needs its
    // bounds in order.
    m_maximum = std::max(minimum, maximum);
    SetScrollPos(m_position);
    // SetScrollPos repaints only when the position changes, but a new range can resize or shift
    // the thumb without that.
    Invalidate();
}

void ScrollBarCtrl::GetScrollRange(int& minimum, int& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void ScrollBarCtrl::SetPageSize(int page)
{
    m_page = std::max(0, page);
    SetScrollPos(m_position);
    Invalidate();
}

int ScrollBarCtrl::MaxPosition() const
{
    // The last position still shows a full page: range 0 to 100 with page 10 ends at 91, showing
    // 91 to 100. A page larger than the range leaves only the minimum.
    return std::max(m_minimum, m_maximum - std::max(0, m_page - 1));
}

void ScrollBarCtrl::SetScrollPos(int position)
{
    position = std::clamp(position, m_minimum, MaxPosition());
    if (position == m_position)
        return;
    m_position = position;
    Invalidate();
}

int ScrollBarCtrl::BarLength() const
{
    const CRect client = GetClientRect();
    // Negative when the bar is shorter than its two arrows; GetThumb takes that as no track.
    return (IsVertical() ? client.Height() : client.Width()) - 2 * kArrowSize;
}

int ScrollBarCtrl::Along(CPoint point) const
{
    return IsVertical() ? point.y : point.x;
}

void ScrollBarCtrl::GetThumb(int& start, int& length) const
{
    const int track = std::max(0, BarLength());
    const int span = m_maximum - m_minimum + 1;
    // The thumb is to the track as the page is to the range. With a track of 200, range 0 to 100
    // and page 10 it is 200 * 10 / 101 = 19 long; at position 91, the last, it starts at 16 + 181
    // = 197 and so ends exactly where the track does.
    length = m_page > 0 ? std::max(kMinimumThumb, track * std::min(m_page, span) / span) : kMinimumThumb;
    length = std::min(length, track);
    const int travel = MaxPosition() - m_minimum;
    start = kArrowSize + (travel > 0 ? (track - length) * (m_position - m_minimum) / travel : 0);
}

void ScrollBarCtrl::Report(unsigned code, int position)
{
    if (Wnd* parent = GetParent()) {
        const unsigned message = IsVertical() ? WM_VSCROLL : WM_HSCROLL;
        // The code fills the low half of wParam and the low 16 bits of the position the high half.
        parent->SendMessage(message, MakeWParam(code, static_cast<unsigned>(position)),
                            static_cast<LParam>(GetSafeHwnd()));
    }
}

void ScrollBarCtrl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    const int at = Along(point);
    int thumbStart = 0;
    int thumbLength = 0;
    GetThumb(thumbStart, thumbLength);
    SetCapture();
    m_tracking = false;
    if (at < kArrowSize)
        Report(SB_LINEUP, m_position);
    else if (at >= kArrowSize + BarLength())
        Report(SB_LINEDOWN, m_position);
    else if (at < thumbStart)
        Report(SB_PAGEUP, m_position);
    else if (at >= thumbStart + thumbLength)
        Report(SB_PAGEDOWN, m_position);
    else {
        m_tracking = true;
        // Remembers where the thumb was gripped, so that it does not jump to put its start under
        // the mouse.
        m_dragOffset = at - thumbStart;
    }
}

void ScrollBarCtrl::OnLButtonDblClk(unsigned flags, CPoint point)
{
    // The second of two quick clicks arrives as a double click; treating it as a press makes it
    // scroll too.
    OnLButtonDown(flags, point);
}

void ScrollBarCtrl::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    if (!m_tracking)
        return;
    int thumbStart = 0;
    int thumbLength = 0;
    GetThumb(thumbStart, thumbLength);
    const int room = BarLength() - thumbLength;
    const int travel = MaxPosition() - m_minimum;
    if (room <= 0 || travel <= 0)
        return;
    const int offset = std::clamp(Along(point) - m_dragOffset - kArrowSize, 0, room);
    // GetThumb's calculation reversed, with half of `room` added to round to the nearest position:
    // for room 181 and travel 91, offset 91 gives 46, where plain division would give 45.
    Report(SB_THUMBTRACK, m_minimum + (offset * travel + room / 2) / room);
}

void ScrollBarCtrl::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/)
{
    if (GetCapture() != this)
        return;
    ReleaseCapture();
    // Reports the position the parent has set by now, not the place where the mouse was let go.
    if (m_tracking)
        Report(SB_THUMBPOSITION, m_position);
    m_tracking = false;
    Report(SB_ENDSCROLL, m_position);
}

void ScrollBarCtrl::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, RGB(240, 240, 240));
    const bool vertical = IsVertical();
    const COLORREF arrow = IsWindowEnabled() ? RGB(96, 96, 96) : Look::GrayText;
    const int middle = vertical ? client.Width() / 2 : client.Height() / 2;
    const int far = (vertical ? client.Height() : client.Width()) - kArrowSize / 2;
    const int near = kArrowSize / 2;
    // `at` is the arrow's centre along the bar; direction 1 points the tip to the bar's start, -1
    // to its end.
    const auto triangle = [&](int at, int direction) {
        std::array<CPoint, 3> points{};
        if (vertical)
            points = {CPoint{middle - 4, at + 2 * direction}, CPoint{middle + 4, at + 2 * direction},
                      CPoint{middle, at - 2 * direction}};
        else
            points = {CPoint{at + 2 * direction, middle - 4}, CPoint{at + 2 * direction, middle + 4},
                      CPoint{at - 2 * direction, middle}};
        graphics.FillPolygon(points, arrow);
    };
    triangle(near, 1);
    triangle(far, -1);
    int thumbStart = 0;
    int thumbLength = 0;
    GetThumb(thumbStart, thumbLength);
    if (thumbLength <= 0 || !IsWindowEnabled())
        return;
    const CRect thumb = vertical ? CRect{2, thumbStart, client.right - 2, thumbStart + thumbLength}
                                 : CRect{thumbStart, 2, thumbStart + thumbLength, client.bottom - 2};
    graphics.FillSolidRect(thumb, m_tracking ? RGB(96, 96, 96) : RGB(192, 192, 192));
}
