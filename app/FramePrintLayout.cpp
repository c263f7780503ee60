#include "app/FramePrintLayout.h"

#include "app/IFrameBars.h"
#include "app/PulpitFrame.h"

#include <algorithm>

void FramePrintLayout::Enter(PulpitFrame& frame, IFrameBars* bars, CSize clientSize)
{
    m_bMinTrackSizeSet = true;
    EnableLayout(frame, bars, false);
    // The frame's bars, borders and tab strip come on top of the view's client area.
    const CRect window = frame.GetWindowRect();
    const Wnd* view = frame.GetLastActivePanelView();
    const CRect viewClient = view ? view->GetClientRect() : CRect{};
    m_sizeMinTrack = {clientSize.cx + window.Width() - viewClient.Width(),
                      clientSize.cy + window.Height() - viewClient.Height()};
    m_grownFrom.reset();
    if (window.Width() < m_sizeMinTrack.cx || window.Height() < m_sizeMinTrack.cy) {
        MoveFrame(frame, {window.left, window.top, window.left + std::max(window.Width(), m_sizeMinTrack.cx),
                          window.top + std::max(window.Height(), m_sizeMinTrack.cy)});
        m_grownFrom = {window, frame.GetWindowRect()};
    }
}

void FramePrintLayout::Leave(PulpitFrame& frame, IFrameBars* bars)
{
    m_bMinTrackSizeSet = false;
    EnableLayout(frame, bars, true);
    // The size the print view forced goes; one the user chose meanwhile
    // stays. A frame maximised meanwhile goes back to the size before the
    // view when it is restored, not to the view's.
    if (m_grownFrom && frame.GetNormalWindowRect() == m_grownFrom->second)
        frame.SetNormalWindowRect(m_grownFrom->first);
    m_grownFrom.reset();
}

void FramePrintLayout::MoveFrame(PulpitFrame& frame, CRect screenRect)
{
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
