#pragma once
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CursorShape.h"
#include "platform/ui/Msg.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/Geometry.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Graphics;
class Image;
class IWndPeer;
class WndFrame;

// A window as the program sees it: id, parent and children, rectangle,
// text, style (visibility and enabled state are the WS_VISIBLE and
// WS_DISABLED bits), messages and timers. It is a model: the UI backend, when
// there is one, shows it and feeds the window system's input back in as
// messages.
//
// A child's rectangle is in its parent's client coordinates, a top-level
// window's in screen coordinates; the whole rectangle is client area.
// Children are kept in z-order, topmost first; a new child goes to the
// bottom, as dialog controls do, so creation order is tab order.
//
// UI thread only, except GetSafeHwnd, IsWindow and PostMessage.
class Wnd : public CmdTarget {
public:
    Wnd();
    // Destroys the window if it still exists. Handlers of derived classes no
    // longer run then: a class that needs its OnDestroy destroys first.
    ~Wnd() override;

    // Creates the window as a child of `parent` when `style` has WS_CHILD,
    // else as a top-level window owned by `parent` (when given). Sends
    // WM_CREATE (OnCreate answering -1 destroys the window and fails), then
    // WM_SIZE and WM_MOVE. Fails when the window exists already, or a child
    // has no created parent.
    bool Create(const std::wstring& text, unsigned style, const CRect& rect, Wnd* parent = nullptr, unsigned id = 0);
    // Destroys the owned windows, sends WM_DESTROY, destroys the children,
    // then kills the window's timers. False when there was no window.
    bool DestroyWindow();

    // The window's handle; the default value when it has no window.
    WndHandle GetSafeHwnd() const { return WndHandle{m_handle.load()}; }
    static Wnd* FromHandle(WndHandle handle);
    // Any thread.
    static bool IsWindow(WndHandle handle);
    // Every top-level window, in creation order.
    static std::vector<WndHandle> GetTopLevelWindows();

    unsigned GetDlgCtrlID() const { return m_id; }
    void SetDlgCtrlID(unsigned id) { m_id = id; }
    // The first child with the id, or null.
    Wnd* GetDlgItem(unsigned id) const;
    Wnd* GetParent() const { return m_parent; }
    // Moves a child window, with its children, into another created window,
    // on top of its new siblings; its rectangle keeps its numbers, now in
    // the new parent's client coordinates. Answers the old parent, or null
    // (nothing changes) for a top-level window, a parent without a window
    // and the window itself or one of its descendants.
    Wnd* SetParent(Wnd* parent);
    Wnd* GetOwner() const { return m_owner; }
    // The window itself when it is top-level, else its top-level ancestor.
    Wnd* GetTopLevelParent();
    const std::vector<Wnd*>& GetChildren() const { return m_children; }
    // The topmost child, or null.
    Wnd* GetTopWindow() const;
    void BringWindowToTop();
    // Moves the window right after a sibling in the order (so in the Tab
    // order too): a control made to stand in for a template's control takes
    // that control's place. Nothing changes for a window of another parent.
    void PlaceAfter(const Wnd& sibling);
    // A child kept in front (a tool window over a panel's windows) stays
    // above its siblings that are not, whichever of them comes to the top.
    void SetKeptInFront(bool kept) { m_keptInFront = kept; }
    bool IsKeptInFront() const { return m_keptInFront; }

    unsigned GetStyle() const { return m_style; }
    // False when nothing changed.
    bool ModifyStyle(unsigned remove, unsigned add);

    void SetWindowText(const std::wstring& text);
    const std::wstring& GetWindowText() const { return m_text; }
    // The icon WM_SETICON gave for that size, or null.
    const std::shared_ptr<const Image>& GetIcon(bool big) const { return m_icons[big ? 1 : 0]; }
    // The mouse pointer's shape over the window (not over its children),
    // shown by the backend; the arrow unless set. No effect before the
    // window is created; the shape goes with the window.
    void SetCursor(CursorShape shape);
    CursorShape GetCursor() const { return m_cursor; }

    // `rect` in the coordinates the window's rectangle is kept in. Sends
    // WM_MOVE and WM_SIZE for what changed.
    void MoveWindow(const CRect& rect, bool repaint = true);
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    CRect GetWindowRect() const; // screen coordinates
    CRect GetClientRect() const { return {0, 0, m_rect.Width(), m_rect.Height()}; }
    void ClientToScreen(CPoint& point) const;
    void ClientToScreen(CRect& rect) const;
    void ScreenToClient(CPoint& point) const;
    void ScreenToClient(CRect& rect) const;

    // A SW_* command; answers whether the window was visible before.
    bool ShowWindow(int command);
    // The window and all its ancestors have WS_VISIBLE.
    bool IsWindowVisible() const;
    // A top-level window's place when neither maximised nor minimised
    // (screen coordinates): its rectangle while it is so, else the place the
    // window system keeps for restoring it; empty when none is known.
    CRect GetNormalWindowRect() const;
    // Sets that place, as a window placement's normal position does: a
    // window shown normally moves there; a maximised or minimised one goes
    // there when it is restored, by the program or by the window system,
    // instead of to the place the window system kept.
    void SetNormalWindowRect(const CRect& screenRect);
    bool IsZoomed() const { return m_showState == ShowState::Maximized; }
    bool IsIconic() const { return m_showState == ShowState::Minimized; }
    // The last show command was one that leaves the active window active
    // (SW_SHOWNOACTIVATE, SW_SHOWNA, SW_SHOWMINNOACTIVE).
    bool IsShownWithoutActivating() const { return m_showWithoutActivating; }
    // The window's painting covers every pixel of its client area with
    // opaque colour, so nothing is painted under it first (the window
    // system's background, the parents' painting there); asked when the
    // window is created.
    virtual bool PaintsEveryPixel() const { return false; }
    // Answers whether the window was disabled before.
    bool EnableWindow(bool enable);
    bool IsWindowEnabled() const { return (m_style & WS_DISABLED) == 0; }
    // The opacity of a top-level window, 0 (clear) to 255 (opaque); may be
    // set before the window is created.
    void SetAlpha(int alpha);
    int GetAlpha() const { return m_alpha; }

    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect& rect, bool erase = true);
    // Paints the invalid part now.
    void UpdateWindow();
    // The part waiting to be painted (client coordinates), empty when none.
    CRect GetUpdateRect() const { return m_updateRect; }

    // Any thread: queues the message for the UI loop; false when there is no
    // loop or no window.
    bool PostMessage(unsigned message, WParam wParam = 0, LParam lParam = 0) const;
    // Runs the window procedure now; 0 when there is no window.
    LResult SendMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);
    // A window timer: WM_TIMER with `id` every `elapseMs` (at least 10 ms),
    // replacing a timer of the same id. Answers the id, or 0 on failure
    // (no window, no loop, id 0).
    unsigned SetTimer(unsigned id, unsigned elapseMs);
    bool KillTimer(unsigned id);

    // Keyboard focus and mouse capture (see InputState). Each setter
    // answers the window that had it before, or null.
    Wnd* SetFocus();
    static Wnd* GetFocus();
    // Where the keys go when Tab (Shift+Tab: `backwards`) comes to this
    // stop of a dialog: the window itself, or the first (last) of the parts
    // a control made of several takes them in.
    virtual Wnd* GetTabEntry(bool /*backwards*/) { return this; }
    Wnd* SetCapture();
    static Wnd* GetCapture();
    static bool ReleaseCapture();

    // Queued messages for this window and for its descendants pass here,
    // innermost window first, before they are dispatched; true swallows it.
    virtual bool PreTranslateMessage(Msg& message);
    virtual LResult WindowProc(unsigned message, WParam wParam, LParam lParam);

    // For the backend: paints the window (background, then content) and
    // clears the update rectangle.
    void Paint(Graphics& graphics);
    // For the backend: the window system moved or resized the window; the
    // model follows and sends WM_MOVE and WM_SIZE.
    void ApplySystemGeometry(const CRect& rect);
    // For the backend: the window system minimised, maximised or restored
    // the window.
    void ApplySystemShowState(bool minimized, bool maximized);
    IWndPeer* GetPeer() const { return m_peer.get(); }
    // The frame of a child window with WS_CAPTION (WndFrame), else null.
    WndFrame* GetFrame();

    // The idle pass offers every visible window the chance to update its
    // controls through `target`, the top-level window it lives in.
    virtual void OnUpdateCmdUI(CmdTarget& target);

protected:
    // The window procedure's own part: message-map rows for the message,
    // then the handlers below. True when handled, with the result.
    bool OnWndMsg(unsigned message, WParam wParam, LParam lParam, LResult& result);
    LResult DefWindowProc(unsigned message, WParam wParam, LParam lParam);

    virtual int OnCreate();
    virtual void OnDestroy();
    // Runs last in DestroyWindow, once the window is gone; an object that
    // owns itself may delete itself here.
    virtual void PostNcDestroy() {}
    // The default destroys the window.
    virtual void OnClose();
    virtual void OnSize(unsigned type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnTimer(unsigned id);
    virtual void OnActivateApp(bool active);
    // WM_COMMAND: the id (low word of wParam) and code (high word) go to
    // OnCmdMsg.
    virtual bool OnCommand(WParam wParam, LParam lParam);
    // WM_NOTIFY: lParam is the NotifyHeader.
    virtual bool OnNotify(WParam wParam, LParam lParam, LResult* result);
    virtual void OnMouseMove(unsigned flags, CPoint point);
    // The mouse left the window: hover states end here.
    virtual void OnMouseLeave();
    virtual void OnLButtonDown(unsigned flags, CPoint point);
    virtual void OnLButtonUp(unsigned flags, CPoint point);
    virtual void OnLButtonDblClk(unsigned flags, CPoint point);
    virtual void OnRButtonDown(unsigned flags, CPoint point);
    virtual void OnRButtonUp(unsigned flags, CPoint point);
    // `point` in screen coordinates; true when the wheel was used.
    virtual bool OnMouseWheel(unsigned flags, short delta, CPoint point);
    // `other` is the window that loses or gets the focus, or null.
    virtual void OnSetFocus(Wnd* other);
    virtual void OnKillFocus(Wnd* other);
    virtual void OnCaptureChanged(Wnd* newCapture);
    // DLGC_* flags: which keys the window takes from its dialog.
    virtual unsigned OnGetDlgCode();
    virtual void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    virtual void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags);
    virtual void OnChar(unsigned character, unsigned repeatCount, unsigned flags);
    // True when the background was painted. The default paints none.
    virtual bool OnEraseBkgnd(Graphics& graphics);
    virtual void OnPaint(Graphics& graphics);

private:
    enum class ShowState { Normal, Minimized, Maximized };

    void SetRect(const CRect& rect, bool tellPeer);
    void SetShowState(ShowState state);
    // Back from maximised or minimised: to the normal place set meanwhile.
    void MoveToSetNormalRect();
    void Unlink();
    CPoint ScreenOrigin() const;
    LResult SetIcon(WParam size, LParam icon);

    std::atomic<std::uint64_t> m_handle{0};
    unsigned m_id = 0;
    unsigned m_style = 0;
    std::wstring m_text;
    std::shared_ptr<const Image> m_icons[2]; // ICON_SMALL, ICON_BIG
    CursorShape m_cursor = CursorShape::Arrow;
    int m_alpha = 255;
    bool m_showWithoutActivating = false;
    CRect m_rect;
    ShowState m_showState = ShowState::Normal;
    // The normal place set while the window was not shown normally (screen).
    std::optional<CRect> m_setNormalRect;
    CRect m_updateRect;
    Wnd* m_parent = nullptr;
    Wnd* m_owner = nullptr;
    std::vector<Wnd*> m_children;
    bool m_keptInFront = false;
    std::vector<Wnd*> m_owned;
    bool m_destroying = false;
    std::unique_ptr<IWndPeer> m_peer;
    std::unique_ptr<WndFrame> m_frame;
};
