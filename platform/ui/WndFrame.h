#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/Geometry.h"

#include <optional>

class Graphics;
class Wnd;

// The frame a child window with the caption style wears inside its parent,
// as module windows do in a panel: a caption with the window's text, a
// minimise and a close button, and edges to size the window by. The frame
// lies around the window's rectangle, which stays all client area, and
// never leaves the parent's client area; a maximised window's frame is the
// parent's whole client area, a minimised one's only its caption. The
// window procedure hands the frame's WM_NC* mouse messages and
// WM_SYSCOMMAND to the window's frame. UI thread only.
class WndFrame {
public:
    static constexpr int kBorder = 4;
    static constexpr int kCaptionHeight = 22;
    static constexpr int kButtonSize = 16;
    static constexpr int kMinimizedWidth = 200;
    // The smallest client area sizing leaves.
    static constexpr int kMinClientWidth = 120;
    static constexpr int kMinClientHeight = 60;

    // The colours the frame is painted in; the kit sets them from the skin.
    struct Look {
        COLORREF activeCaption = RGB(0x2F, 0x80, 0xD0);
        COLORREF activeCaptionText = RGB(0xFF, 0xFF, 0xFF);
        COLORREF inactiveCaption = RGB(0x3A, 0x3A, 0x3A);
        COLORREF inactiveCaptionText = RGB(0xB4, 0xB4, 0xB4);
        COLORREF border = RGB(0x55, 0x55, 0x55);
        COLORREF buttonHot = RGB(0x55, 0x55, 0x55);
        Font font{L"MS Shell Dlg", -12};
    };
    static void SetLook(const Look& look);
    static const Look& GetLook();

    // A child window with WS_CAPTION.
    static bool IsFramed(const Wnd& window);
    // The whole frame in the parent's client coordinates (the window's
    // rectangle for a window without a frame).
    static CRect FrameRect(const Wnd& window);
    // The part of a window that shows and takes the mouse, in its client
    // coordinates: the frame lies outside the client area, so the client
    // rectangle cuts it away. None (the default): all of it. The window's
    // peer is told; the region goes with the window or with the next call.
    static void SetWindowRgn(Wnd& window, std::optional<CRect> region);
    static std::optional<CRect> GetWindowRgn(const Wnd& window);
    // The part of the frame rectangle the region leaves shown, in the
    // same coordinates as FrameRect.
    static CRect ShownRect(const Wnd& window);
    static CRect ClientFromFrame(const CRect& frame);
    static CRect FrameFromClient(const CRect& client);
    // Parts of a frame rectangle, in the same coordinates.
    static CRect CaptionRect(const CRect& frame);
    static CRect ButtonRect(const CRect& frame, int hit);
    // The HT* part of the frame at `point` (the parent's client
    // coordinates): HTNOWHERE outside, HTCLIENT over the window.
    static int HitTest(const Wnd& window, CPoint point);
    // The active frame is the topmost of its siblings not kept in front; a
    // window kept in front is always drawn active.
    static bool IsActive(const Wnd& window);
    // Paints the frame with its top-left corner at `origin`; `hotButton`
    // is the HT* button under the mouse.
    static void Paint(const Wnd& window, Graphics& graphics, CPoint origin, int hotButton);

    // The rectangle the window returns to from maximised or minimised.
    CRect GetNormalRect(const Wnd& window) const;
    void SetNormalRect(const CRect& rect) { m_normal = rect; }

    // WM_NC* mouse messages (screen point) and WM_SYSCOMMAND; true when
    // the frame took the message.
    bool OnNcMouse(Wnd& window, unsigned message, int hit, CPoint screen);
    bool OnSysCommand(Wnd& window, unsigned command);
    // Gives a maximised window its parent's client area.
    static void FitMaximized(Wnd& window);
    // Moves a child back inside its parent's client area (size kept), the
    // top-left corner first, so that its caption stays reachable.
    static void PullInsideParent(Wnd& window);

private:
    void DragTo(Wnd& window, CPoint screen);

    int m_dragHit = HTNOWHERE;
    int m_pressedButton = HTNOWHERE;
    CPoint m_dragStart;
    CRect m_dragFrame;
    CRect m_dragWindow;
    CRect m_normal;
};
