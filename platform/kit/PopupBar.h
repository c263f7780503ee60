#pragma once
#include "platform/kit/CommandBar.h"
#include "platform/kit/KeyboardManager.h"
#include "platform/kit/MouseManager.h"

#include <optional>

class ControlGallery;

// The bar a popup control opens: a top-level popup window the kit paints
// itself, below the control (or beside the item of the popup that opened
// it). The popups opened from one another form a chain; the first one
// watches the mouse and keyboard for the whole chain: a button press
// outside every popup of it, the Windows keys or the menu key close the
// chain, Esc closes the innermost popup. A pick sends the control's command
// to the frame and closes the chain; a gallery's pick and the item under
// the mouse go to the frame as notifications (KitNotifyCodes.h) naming the
// gallery. A gallery whose items do not fit scrolls by rows with the wheel,
// its scroll bar and the keys that move its selection. UI thread only.
class PopupBar : public CommandBar,
                 private MouseManager::IMouseEventsObserver,
                 private KeyboardManager::IKeyboardEventsObserver {
public:
    PopupBar() { SetPosition(BarPosition::Popup); }
    ~PopupBar() override;

    // A popup is at most the screen width divided by this.
    static double GetMaxWidthDivisor() { return s_maxWidthDivisor; }
    static void SetMaxWidthDivisor(double divisor) { s_maxWidthDivisor = divisor; }

    // The bar of a popup control, combo box or gallery popup; null for other
    // controls and controls without a popup bar.
    static PopupBar* OfControl(const Control* control);
    // The popup of the open chain whose controls hold `control` (a gallery
    // dropped down in it), or null.
    static PopupBar* Holding(const Control* control);
    // The first popup of the open chain, or null.
    static PopupBar* GetOpenChain() { return s_chain; }
    // Closes the open chain, if any.
    static void CloseOpenChain();

    // Opens the bar as the first popup of a new chain (closing the chain
    // open before), below `anchor` in screen coordinates. `from` is the bar
    // the owning control sits on: it lends its command bars when the popup
    // has none, and its command target. A press on `opener` (the whole
    // owning control; the anchor when empty) only closes the chain. False
    // when the window fails.
    bool PopupBelow(CommandBar* from, Control* owner, const CRect& anchor, const CRect& opener = {});
    bool IsOpen() const { return GetSafeHwnd() != WndHandle{}; }
    // Closes this popup and those opened from it.
    void ClosePopup();
    // Closes every popup of the chain this one belongs to.
    void CloseChain();
    // Tells the chain's target that `control` was executed (WM_NOTIFY
    // kitNotifyExecute), as a pick does, and closes the chain.
    void CloseChainExecuted(Control& control);

    PopupBar* GetParentPopup() const { return m_parentPopup; }
    PopupBar* GetChildPopup() const { return m_childPopup; }
    Control* GetOwnerControl() const { return m_owner; }
    // The screen rectangle the popup opened next to.
    const CRect& GetAnchor() const { return m_anchor; }

    // The item under the mouse or the keyboard, or null.
    Control* GetHotControl() const { return m_hot; }
    // The popup's size for its current controls; no taller than the work
    // area it last opened in: its tallest gallery gives up the excess and
    // scrolls.
    CSize CalcPopupSize();
    // The size of an icon in the item rows.
    virtual int GetItemIconSize() const { return 16; }

    void OnUpdateCmdUI(CmdTarget& target) override;

protected:
    // Rows with a caption over a description line.
    virtual bool ShowsDescriptions() const { return false; }
    // Once the popup's window exists, still hidden: makes what it shows and
    // answers its size; none fails the opening.
    virtual std::optional<CSize> PrepareContent();
    // The popup has been placed and shown.
    virtual void OnPopupShown() {}
    // Whether a screen point belongs to the popup; a press there keeps the
    // chain open.
    virtual bool HitTestArea(CPoint screenPoint) const;
    // Whether the popup's items take the keyboard while it is the innermost
    // popup; otherwise keys go to the window with the focus and only Esc
    // closes the popup.
    virtual bool TakesKeyboard() const { return true; }
    // While true, keys pass the chain untouched, Esc included.
    virtual bool ForwardsKeys() const { return false; }

    int OnCreate() override;
    void OnDestroy() override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    // The right button over a gallery item selects it and goes to the
    // gallery (its menu).
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnRButtonUp(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    void OnPaint(Graphics& graphics) override;
    int GetGallerySide() const override;

private:
    // The gallery at the point with the item there selected; null off an item.
    ControlGallery* SelectGalleryItemAt(CPoint point);
    CPoint ScreenPointOf(CPoint point) const;
    bool Open(CommandBar* from, Control* owner, const CRect& anchor, PopupBar* parentPopup);
    void Layout(Graphics& graphics);
    // Shortens the tallest gallery (to a row at least) and moves the rows
    // below it up, so that content `height` tall fits m_maxHeight; the
    // height left.
    int FitToMaxHeight(std::vector<ControlPlace>& places, int height) const;
    bool OnMouseEvent(unsigned message, CPoint screenPoint) override;
    bool OnKeyboardEvent(unsigned message, WParam key, LParam flags) override;
    // A key for the innermost popup; true when it was used.
    bool OnKey(unsigned key);
    bool ChainContains(CPoint screenPoint) const;
    PopupBar* Innermost();
    PopupBar* Root();
    // The window that gets the chain's commands and answers its updates.
    Wnd* GetChainTarget();

    void SetHot(Control* control);
    void MoveHot(int step);
    // The index of the gallery's checked item; -1 when none is checked.
    static int CheckedIndex(const ControlGallery& gallery);
    // Shows the gallery's checked item, scrolled from the top.
    void ScrollToChecked(ControlGallery& gallery);
    // A key for the hot gallery; false when it leaves the gallery or is not
    // one of its keys.
    bool OnGalleryKey(ControlGallery& gallery, unsigned key);
    // Moves the gallery's selection; the frame previews a new item.
    void SelectGalleryItem(ControlGallery& gallery, int item);
    // A press on a gallery's scroll bar; false when the point is not on one.
    bool PressScrollBar(ControlGallery& gallery, CPoint point);
    // The gallery under the point, else the hot one, else the first shown.
    ControlGallery* GalleryForWheel(CPoint point) const;
    std::optional<LResult> QuerySite(ControlGallery& gallery, int code);
    // Opens the popup of the control's row beside it; false when it has none.
    bool OpenChildOf(Control* control);
    void Execute(Control* control);
    void ExecuteGallery(ControlGallery& gallery);
    void SendNotify(Wnd& target, Control& control, int code);
    // The gallery's item index under the point, or -1.
    int HitTestGalleryItem(ControlGallery& gallery, CPoint point) const;
    const ControlPlace* PlaceOf(const Control* control) const;
    void DrawGallery(Graphics& graphics, ControlGallery& gallery, const CRect& rect);

    static inline double s_maxWidthDivisor = 0;
    static inline PopupBar* s_chain = nullptr;

    PopupBar* m_parentPopup = nullptr;
    PopupBar* m_childPopup = nullptr;
    Control* m_owner = nullptr;
    WndHandle m_target{};
    CRect m_anchor;
    CRect m_opener;
    Control* m_hot = nullptr;
    // The gallery whose item under the mouse the frame is previewing.
    ControlGallery* m_previewing = nullptr;
    // The gallery whose scroll bar the mouse is over or has pressed, the
    // parts (GalleryScrollHit) and where in the thumb it was grabbed.
    ControlGallery* m_scrollGallery = nullptr;
    int m_scrollHot = 0;
    int m_scrollPressed = 0;
    int m_thumbGrab = 0;
    CSize m_size{};
    // The height of the work area the popup opens in; 0 none known.
    int m_maxHeight = 0;
};
