#pragma once
#include "platform/ui/Wnd.h"

// The thin bar above the quick-add window by which the user drags it. It
// shows (alpha up to 150) while the cursor is over it; its owner follows
// its moves while the owner-follows flag is set.
class MovementBarDlg : public Wnd {
public:
    static constexpr int kHeight = 12;
    static constexpr int kMaxAlpha = 150;

    explicit MovementBarDlg(Wnd& owner) : m_owner(owner) {}
    ~MovementBarDlg() override { DestroyWindow(); }

    bool CreateBar();
    void SetOwnerFollows(bool follows) { m_ownerFollows = follows; }
    void EndDrag() { m_dragging = false; }
    bool IsDragging() const { return m_dragging; }
    // One step of the hover fade; what the bar's timer runs.
    void StepHoverFade(bool cursorOver);

protected:
    void OnTimer(unsigned id) override;
    void OnMove(int x, int y) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    bool OnEraseBkgnd(Graphics& graphics) override;

private:
    Wnd& m_owner;
    bool m_ownerFollows = false;
    bool m_dragging = false;
    bool m_cursorOver = false;
    CPoint m_lastCursor;
};
