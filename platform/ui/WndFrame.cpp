/*
 * Lays out, paints and operates a caption and border around a child window's rectangle, inside its
 * parent. The frame is worked out afresh from the window's current rectangle, and painting, hit
 * testing and dragging share the same conversions between frame and client rectangles. A button
 * press or drag is remembered in OnNcMouse between messages, and DragTo moves the window
 * meanwhile; clicks on buttons and double clicks on the caption post WM_SYSCOMMAND, which
 * OnSysCommand carries out. The look and the regions are shared by all windows, while drag state
 * and normal rectangle belong to one WndFrame, so two windows must not share one.
 */
#include "platform/ui/WndFrame.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/IWndPeer.h"
#include "platform/ui/Pen.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <map>

namespace {

// One look serves all frames. It is built with the default colours on first use, so GetLook works
// before any SetLook.
WndFrame::Look& CurrentLook()
{
    static WndFrame::Look look;
    return look;
}

CRect Moved(const CRect& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Shifts `rect` so that it lies inside `area` (top-left first when it is
// larger, so that the caption stays reachable).
CRect KeptInside(const CRect& rect, const CRect& area)
{
    // The inner min pulls the rectangle back from the right edge, the outer max stops that pull at
    // the left edge. In an area from 0 to 100, a rectangle 80 to 120 gets dx -20 and ends at 60 to
    // 100; one from 10 to 160 is too wide, gets max(-10, -60) = -10 and starts at 0.
    const int dx = std::max(area.left - rect.left, std::min(0, area.right - rect.right));
    const int dy = std::max(area.top - rect.top, std::min(0, area.bottom - rect.bottom));
    CRect moved = Moved(rect, dx, dy);
    if (moved.left < area.left)
        moved = Moved(moved, area.left - moved.left, 0);
    if (moved.top < area.top)
        moved = Moved(moved, 0, area.top - moved.top);
    return moved;
}

// A corner counts for both of its sides, so DragTo can test the four sides separately and a corner
// drag moves two edges at once.
bool MovesLeft(int hit) { return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT; }
bool MovesRight(int hit) { return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT; }
bool MovesTop(int hit) { return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT; }
bool MovesBottom(int hit) { return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT; }

bool IsEdge(int hit)
{
    return MovesLeft(hit) || MovesRight(hit) || MovesTop(hit) || MovesBottom(hit);
}

} // namespace

void WndFrame::SetLook(const Look& look)
{
    // Nothing is repainted here; a frame takes the new look the next time Paint runs for it.
    CurrentLook() = look;
}

const WndFrame::Look& WndFrame::GetLook()
{
    return CurrentLook();
}

bool WndFrame::IsFramed(const Wnd& window)
{
    const unsigned style = window.GetStyle();
    // WS_CAPTION is made of more than one style bit, so the whole mask is compared; a window with
    // just a border does not count as framed.
    return (style & WS_CHILD) != 0 && (style & WS_CAPTION) == WS_CAPTION && window.GetParent() != nullptr;
}

// Inverse of FrameFromClient; both must change together. A frame of 0, 0, 300, 200 holds the
// client area 4, 26, 296, 196: the border of 4 on each side, plus the caption of 22 at the top.
CRect WndFrame::ClientFromFrame(const CRect& frame)
{
    return {frame.left + kBorder, frame.top + kBorder + kCaptionHeight, frame.right - kBorder, frame.bottom - kBorder};
}

CRect WndFrame::FrameFromClient(const CRect& client)
{
    return {client.left - kBorder, client.top - kBorder - kCaptionHeight, client.right + kBorder,
            client.bottom + kBorder};
}

CRect WndFrame::FrameRect(const Wnd& window)
{
    // The window rectangle comes in screen coordinates and is converted to the parent's; without a
    // parent it stays in screen coordinates.
    CRect rect = window.GetWindowRect();
    if (const Wnd* parent = window.GetParent())
        parent->ScreenToClient(rect);
    if (!IsFramed(window))
        return rect;
    const CRect frame = FrameFromClient(rect);
    if (!window.IsIconic())
        return frame;
    // A minimised window keeps its full rectangle, and only the frame reported for it shrinks: at
    // most 200 wide and 22 + 2 * 4 = 30 high, at the same top-left corner.
    const int width = std::min(frame.Width(), kMinimizedWidth);
    return {frame.left, frame.top, frame.left + width, frame.top + kCaptionHeight + 2 * kBorder};
}

CRect WndFrame::CaptionRect(const CRect& frame)
{
    return {frame.left + kBorder, frame.top + kBorder, frame.right - kBorder, frame.top + kBorder + kCaptionHeight};
}

CRect WndFrame::ButtonRect(const CRect& frame, int hit)
{
    const CRect caption = CaptionRect(frame);
    // Centres the button in the caption: (22 - 16) / 2 leaves 3 above it.
    const int top = caption.top + (kCaptionHeight - kButtonSize) / 2;
    // The close button sits at the right end, the minimise button left of it.
    const int slot = hit == HTCLOSE ? 1 : 2;
    // Slots count from the right with a gap of 2. For a frame from 0 to 300 the caption ends at
    // 296, so the close button covers 278 to 294 and the minimise button 260 to 276. Any hit other
    // than HTCLOSE gets the minimise slot.
    const int right = caption.right - 2 - (slot - 1) * (kButtonSize + 2);
    return {right - kButtonSize, top, right, top + kButtonSize};
}

namespace {

// The windows whose region is set; UI thread only.
std::map<WndHandle, CRect>& Regions()
{
    static std::map<WndHandle, CRect> regions;
    return regions;
}

}   // namespace

void WndFrame::SetWindowRgn(Wnd& window, std::optional<CRect> region)
{
    // Windows gone since leave no trace behind.
    std::erase_if(Regions(), [](const auto& entry) { return !Wnd::IsWindow(entry.first); });
    if (region)
        Regions()[window.GetSafeHwnd()] = *region;
    else
        Regions().erase(window.GetSafeHwnd());
    if (IWndPeer* peer = window.GetPeer())
        peer->RegionChanged();
    // The frame is outside the window's own rectangle, and a smaller region uncovers what lies
    // behind, so the parent has to repaint.
    if (Wnd* parent = window.GetParent())
        parent->Invalidate();
}

std::optional<CRect> WndFrame::GetWindowRgn(const Wnd& window)
{
    const auto found = Regions().find(window.GetSafeHwnd());
    return found == Regions().end() ? std::nullopt : std::optional<CRect>(found->second);
}

CRect WndFrame::ShownRect(const Wnd& window)
{
    const CRect frame = FrameRect(window);
    const std::optional<CRect> region = GetWindowRgn(window);
    if (!region)
        return frame;
    CRect shown = *region;
    CRect rect = window.GetWindowRect();
    if (const Wnd* parent = window.GetParent())
        parent->ScreenToClient(rect);
    // The region counts from the client area's corner, so it is shifted by the window's place in
    // the parent. The caption of a framed window lies at negative y there: a region has to start
    // at -26 to keep the whole frame top.
    shown = {shown.left + rect.left, shown.top + rect.top, shown.right + rect.left, shown.bottom + rect.top};
    return shown.Within(frame);
}

int WndFrame::HitTest(const Wnd& window, CPoint point)
{
    const CRect frame = FrameRect(window);
    if (!frame.PtInRect(point) || !ShownRect(window).PtInRect(point))
        return HTNOWHERE;
    if (!IsFramed(window))
        return HTCLIENT;
    // The buttons lie inside the caption, so they are tested before it; the other way round they
    // would never be hit.
    for (const int button : {HTCLOSE, HTMINBUTTON}) {
        if (ButtonRect(frame, button).PtInRect(point))
            return button;
    }
    if (CaptionRect(frame).PtInRect(point))
        return HTCAPTION;
    if (!window.IsIconic() && ClientFromFrame(frame).PtInRect(point))
        return HTCLIENT;
    // Maximised and minimised windows keep their size.
    if (window.IsZoomed() || window.IsIconic())
        return HTCAPTION;
    // The corners take a caption's height along each edge.
    const int corner = kCaptionHeight;
    // From here on the point is on a border. With a frame of 300 by 200 at 0, 0, the point (10, 2)
    // is the top-left corner, (100, 2) the top edge, (2, 10) the top-left corner again and (2,
    // 100) the left edge.
    const bool left = point.x < frame.left + corner;
    const bool right = point.x >= frame.right - corner;
    if (point.y < frame.top + kBorder)
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (point.y >= frame.bottom - kBorder)
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    const bool top = point.y < frame.top + corner;
    const bool bottom = point.y >= frame.bottom - corner;
    if (point.x < frame.left + kBorder)
        return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    // The other borders, the caption and the client area are ruled out by now, which leaves the
    // right border.
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
}

bool WndFrame::IsActive(const Wnd& window)
{
    const Wnd* parent = window.GetParent();
    if (!parent)
        return false;
    // A tool window kept in front floats; the window in front of the rest
    // is the one the user works in.
    if (window.IsKeptInFront())
        return true;
    const auto& siblings = parent->GetChildren();
    // The children are taken as ordered front to back, so the first one not kept in front is the
    // active one.
    const auto front = std::ranges::find_if(siblings, [](const Wnd* sibling) { return !sibling->IsKeptInFront(); });
    return front != siblings.end() && *front == &window;
}

void WndFrame::Paint(const Wnd& window, Graphics& graphics, CPoint origin, int hotButton)
{
    const Look& look = GetLook();
    const CRect placed = FrameRect(window);
    // Only the position changes, not the size, so the part rectangles below can be derived from
    // the moved frame just as HitTest derives them from the placed one.
    const CRect frame = Moved(placed, origin.x - placed.left, origin.y - placed.top);
    const bool active = IsActive(window);
    const COLORREF back = active ? look.activeCaption : look.inactiveCaption;
    const COLORREF text = active ? look.activeCaptionText : look.inactiveCaptionText;

    // Fills the client part too, so whatever was drawn there before in the same graphics is
    // covered.
    graphics.FillSolidRect(frame, back);
    graphics.DrawRectangle(frame, Pen{Pen::Solid, 1, look.border});

    const CRect caption = CaptionRect(frame);
    const CRect minimize = ButtonRect(frame, HTMINBUTTON);
    // The title ends 4 before the leftmost button, and longer text is cut with an ellipsis instead
    // of running under the buttons.
    CRect title{caption.left + 4, caption.top, minimize.left - 4, caption.bottom};
    graphics.SetFont(look.font);
    graphics.SetTextColor(text);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.DrawText(window.GetWindowText(), title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);

    for (const int button : {HTMINBUTTON, HTCLOSE}) {
        const CRect box = ButtonRect(frame, button);
        if (button == hotButton)
            graphics.FillSolidRect(box, look.buttonHot);
        const Pen pen{Pen::Solid, 2, text};
        const int inset = 4;
        if (button == HTCLOSE) {
            graphics.DrawLine({box.left + inset, box.top + inset}, {box.right - inset, box.bottom - inset}, pen);
            graphics.DrawLine({box.left + inset, box.bottom - inset}, {box.right - inset, box.top + inset}, pen);
        } else if (window.IsIconic()) {
            // Restore: a small window outline.
            graphics.DrawRectangle({box.left + inset, box.top + inset, box.right - inset, box.bottom - inset},
                                   Pen{Pen::Solid, 1, text});
        } else {
            graphics.DrawLine({box.left + inset, box.bottom - inset}, {box.right - inset, box.bottom - inset}, pen);
        }
    }
}

CRect WndFrame::GetNormalRect(const Wnd& window) const
{
    // An empty m_normal means that no rectangle was saved yet; the current one then stands in. For
    // a window in its normal state the saved one is ignored, since it may be outdated.
    if ((window.IsZoomed() || window.IsIconic()) && !m_normal.IsRectEmpty())
        return m_normal;
    CRect rect = window.GetWindowRect();
    if (const Wnd* parent = window.GetParent())
        parent->ScreenToClient(rect);
    return rect;
}

void WndFrame::FitMaximized(Wnd& window)
{
    const Wnd* parent = window.GetParent();
    if (!parent)
        return;
    const CRect area = parent->GetClientRect();
    // MoveWindow places the client area, so a framed window gets the parent's area less the frame:
    // a parent of 800 by 600 gives 4, 26, 796, 596.
    window.MoveWindow(IsFramed(window) ? ClientFromFrame(area) : area);
}

void WndFrame::PullInsideParent(Wnd& window)
{
    Wnd* parent = window.GetParent();
    if (!parent)
        return;
    const CRect area = parent->GetClientRect();
    const CRect frame = FrameRect(window);
    // The wanted left edge minus the present one. In a parent 800 wide, a frame 300 wide at 700
    // goes to min(700, 500) = 500, so dx is -200; a frame wider than the parent ends at 0. The
    // window's own rectangle is then moved by the same offset.
    const int dx = std::max(0, std::min(frame.left, area.right - frame.Width())) - frame.left;
    const int dy = std::max(0, std::min(frame.top, area.bottom - frame.Height())) - frame.top;
    CRect rect = window.GetWindowRect();
    parent->ScreenToClient(rect);
    window.MoveWindow(rect.left + dx, rect.top + dy, rect.Width(), rect.Height());
}

bool WndFrame::OnNcMouse(Wnd& window, unsigned message, int hit, CPoint screen)
{
    if (!IsFramed(window))
        return false;
    // A disabled window takes no mouse input, its frame's buttons included:
    // the window a style is edited in stays until the mode lets it go.
    if (!window.IsWindowEnabled()) {
        // Forgets a press or drag begun before the window was disabled, so that it cannot go on
        // once the window is enabled again.
        m_pressedButton = HTNOWHERE;
        m_dragHit = HTNOWHERE;
        return true;
    }
    switch (message) {
    case WM_NCLBUTTONDOWN:
        m_pressedButton = hit == HTMINBUTTON || hit == HTCLOSE ? hit : HTNOWHERE;
        m_dragHit = hit == HTCAPTION || IsEdge(hit) ? hit : HTNOWHERE;
        m_dragStart = screen;
        // The drag keeps its starting point and rectangles, and each move is worked out from them,
        // so an edge held back by a limit follows the mouse again as soon as it returns.
        m_dragFrame = FrameFromClient(GetNormalRect(window));
        m_dragWindow = GetNormalRect(window);
        return true;
    case WM_NCMOUSEMOVE:
        if (m_dragHit != HTNOWHERE)
            DragTo(window, screen);
        return true;
    case WM_NCLBUTTONUP: {
        const int pressed = m_pressedButton;
        m_pressedButton = HTNOWHERE;
        m_dragHit = HTNOWHERE;
        // A button acts only when the mouse is released over the one it was pressed on; moving off
        // it cancels the click.
        if (pressed == HTNOWHERE || pressed != hit)
            return true;
        // Posted: closing may delete the window, frame and all.
        if (pressed == HTCLOSE)
            window.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
        else
            window.PostMessage(WM_SYSCOMMAND, window.IsIconic() ? SC_RESTORE : SC_MINIMIZE);
        return true;
    }
    case WM_NCLBUTTONDBLCLK:
        m_dragHit = HTNOWHERE;
        if (hit == HTCAPTION)
            window.PostMessage(WM_SYSCOMMAND, window.IsZoomed() || window.IsIconic() ? SC_RESTORE : SC_MAXIMIZE);
        return true;
    default:
        return false;
    }
}

void WndFrame::DragTo(Wnd& window, CPoint screen)
{
    const Wnd* parent = window.GetParent();
    if (!parent || window.IsZoomed())
        return;
    const CRect area = parent->GetClientRect();
    const int dx = screen.x - m_dragStart.x;
    const int dy = screen.y - m_dragStart.y;
    if (m_dragHit == HTCAPTION) {
        // The size comes from the frame as shown, so a minimised window is kept inside by its
        // small frame, not its full one. The window's rectangle then moves by the offset the frame
        // really got.
        const CRect shown = FrameRect(window);
        const CRect start{m_dragFrame.left, m_dragFrame.top, m_dragFrame.left + shown.Width(),
                          m_dragFrame.top + shown.Height()};
        const CRect placed = KeptInside(Moved(start, dx, dy), area);
        window.MoveWindow(Moved(m_dragWindow, placed.left - start.left, placed.top - start.top));
        return;
    }
    CRect frame = m_dragFrame;
    // The smallest frame is 120 + 8 = 128 wide and 60 + 8 + 22 = 90 high. Dragging the left edge
    // of a frame from 100 to 400 by 250 would give 350, but it stops at 400 - 128 = 272; the
    // opposite edge stays put.
    const int minWidth = kMinClientWidth + 2 * kBorder;
    const int minHeight = kMinClientHeight + 2 * kBorder + kCaptionHeight;
    if (MovesLeft(m_dragHit))
        frame.left = std::clamp(frame.left + dx, area.left, frame.right - minWidth);
    if (MovesRight(m_dragHit))
        frame.right = std::clamp(frame.right + dx, frame.left + minWidth, std::max(area.right, frame.left + minWidth));
    if (MovesTop(m_dragHit))
        frame.top = std::clamp(frame.top + dy, area.top, frame.bottom - minHeight);
    if (MovesBottom(m_dragHit))
        frame.bottom =
            std::clamp(frame.bottom + dy, frame.top + minHeight, std::max(area.bottom, frame.top + minHeight));
    window.MoveWindow(ClientFromFrame(frame));
}

bool WndFrame::OnSysCommand(Wnd& window, unsigned command)
{
    if (!IsFramed(window))
        return false;
    // The low four bits of a WM_SYSCOMMAND command are reserved for the system and are masked off
    // before comparing.
    switch (command & 0xFFF0u) {
    case SC_MAXIMIZE:
        // Saved before ShowWindow changes the state, and only from the normal state: minimising a
        // maximised window must not replace the normal rectangle with the maximised one.
        if (!window.IsZoomed() && !window.IsIconic())
            m_normal = GetNormalRect(window);
        window.ShowWindow(SW_SHOWMAXIMIZED);
        FitMaximized(window);
        return true;
    case SC_MINIMIZE:
        if (!window.IsZoomed() && !window.IsIconic())
            m_normal = GetNormalRect(window);
        window.ShowWindow(SW_MINIMIZE);
        // Puts a window that was maximised back at its normal place, because FrameRect derives the
        // small frame from the window's rectangle.
        if (!m_normal.IsRectEmpty())
            window.MoveWindow(m_normal);
        return true;
    case SC_RESTORE:
        window.ShowWindow(SW_RESTORE);
        if (!m_normal.IsRectEmpty())
            window.MoveWindow(m_normal);
        return true;
    case SC_CLOSE:
        // Handled before SendMessage returns, and it may delete the window along with this object,
        // so no member or window may be used after it.
        window.SendMessage(WM_CLOSE);
        return true;
    default:
        return false;
    }
}
