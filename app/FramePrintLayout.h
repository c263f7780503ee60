#pragma once
#include "platform/util/Geometry.h"

#include <optional>
#include <utility>

class IFrameBars;
class PulpitFrame;

// The layout the print dialog imposes on the main frame while it is open:
// the ribbon, the tab strip and the windows of the last active panel are
// disabled, and the frame keeps at least the size the printed client area
// needs; a frame it had to enlarge gets its size back when it ends. UI
// thread only.
class FramePrintLayout {
public:
    // `clientSize`: the size the last active panel's client area must have.
    void Enter(PulpitFrame& frame, IFrameBars* bars, CSize clientSize);
    void Leave(PulpitFrame& frame, IFrameBars* bars);

    bool IsMinTrackSizeSet() const { return m_bMinTrackSizeSet; }
    // The smallest window size the frame may take while the layout holds.
    CSize GetMinTrackSize() const { return m_sizeMinTrack; }
    // While the layout holds, the print view stays over the windows it
    // prints and keeps the keys, whatever activated one of them; false when
    // it does not hold.
    bool KeepViewInFront(PulpitFrame& frame) const;
    // The frame's normal place as the user left it: the size the layout
    // forced is the view's, not theirs.
    CRect UsersNormalRect(const CRect& normal) const;

private:
    static void EnableLayout(PulpitFrame& frame, IFrameBars* bars, bool enable);
    static void MoveFrame(PulpitFrame& frame, CRect screenRect);

    bool m_bMinTrackSizeSet = false;
    CSize m_sizeMinTrack;
    // The frame's screen rectangle before and after the layout enlarged it.
    std::optional<std::pair<CRect, CRect>> m_grownFrom;
};
