/*
 * Enter disables the surroundings of the print view, works out the smallest frame size and
 * enlarges the frame if needed; Leave undoes this. In between, the frame asks for the minimum size
 * and calls KeepViewInFront. Enter and Leave belong in pairs, with the same bars.
 */
#include "app/FramePrintLayout.h"

#include "app/IFrameBars.h"
#include "app/PulpitFrame.h"
#include "platform/core/PrintDialog_ver2.h"
#include "platform/ui/DialogNavigation.h"

#include <algorithm>

void FramePrintLayout::Enter(PulpitFrame& frame, IFrameBars* bars, CSize clientSize)
{
    m_bMinTrackSizeSet = true;
    EnableLayout(frame, bars, false);
    // The frame's bars, borders and tab strip come on top of the view's client area.
    const CRect window = frame.GetWindowRect();
    const Wnd* view = frame.GetLastActivePanelView();
    const CRect viewClient = view ? view->GetClientRect() : CRect{};
    // Adds what surrounds the view to the wanted client size. A 1000x700 window with a 960x500
    // view, asked for 1100x480, needs 1140x680; it then grows to 1140 wide and keeps its height of
    // 700.
    m_sizeMinTrack = {clientSize.cx + window.Width() - viewClient.Width(),
                      clientSize.cy + window.Height() - viewClient.Height()};
    m_grownFrom.reset();
    if (window.Width() < m_sizeMinTrack.cx || window.Height() < m_sizeMinTrack.cy) {
        MoveFrame(frame, {window.left, window.top, window.left + std::max(window.Width(), m_sizeMinTrack.cx),
                          window.top + std::max(window.Height(), m_sizeMinTrack.cy)});
        // The second rectangle is read back after the move, as the frame may not end up exactly
        // where asked and UsersNormalRect compares for equality.
        m_grownFrom = {window, frame.GetWindowRect()};
    }
}

void FramePrintLayout::Leave(PulpitFrame& frame, IFrameBars* bars)
{
    // Cleared first, so the minimum no longer holds when the smaller size is restored.
    m_bMinTrackSizeSet = false;
    EnableLayout(frame, bars, true);
    // The size the print view forced goes; one the user chose meanwhile
    // stays. A frame maximised meanwhile goes back to the size before the
    // view when it is restored, not to the view's.
    if (const CRect normal = frame.GetNormalWindowRect(); UsersNormalRect(normal) != normal)
        frame.SetNormalWindowRect(UsersNormalRect(normal));
    m_grownFrom.reset();
}

bool FramePrintLayout::KeepViewInFront(PulpitFrame& frame) const
{
    Wnd* view = m_bMinTrackSizeSet ? frame.GetLastActivePanelView() : nullptr;
    if (!view)
        return m_bMinTrackSizeSet;
    for (Wnd* child : view->GetChildren())
        if (auto* printView = dynamic_cast<PrintDialog_ver2*>(child)) {
            printView->BringWindowToTop();
            // Focus already inside the print view is left alone, so the user does not lose their
            // place.
            if (Wnd* focus = Wnd::GetFocus(); !focus || !DialogNavigation::ChildHolding(*printView, focus))
                printView->GotoFirstDlgCtrl();
        }
    return true;
}

CRect FramePrintLayout::UsersNormalRect(const CRect& normal) const
{
    return m_grownFrom && normal == m_grownFrom->second ? m_grownFrom->first : normal;
}

void FramePrintLayout::MoveFrame(PulpitFrame& frame, CRect screenRect)
{
    // Window rectangles are in screen coordinates, but a child window is moved in its parent's.
    if (Wnd* parent = frame.GetParent())
        parent->ScreenToClient(screenRect);
    frame.MoveWindow(screenRect);
}

void FramePrintLayout::EnableLayout(PulpitFrame& frame, IFrameBars* bars, bool enable)
{
    if (bars)
        bars->EnableRibbon(enable);
    if (Wnd* view = frame.GetLastActivePanelView()) {
        for (Wnd* child : view->GetChildren())
            child->EnableWindow(enable);
    }
    frame.GetTabClient().EnableWindow(enable);
}
