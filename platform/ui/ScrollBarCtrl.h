#pragma once
#include "platform/ui/DialogControl.h"

// A scroll bar (SBS_HORZ or SBS_VERT): arrows, track and thumb. It only
// reports: WM_HSCROLL or WM_VSCROLL (SB_* code and position in wParam, the
// bar's handle in lParam) goes to the parent, whose handler sets the new
// position, then SB_ENDSCROLL when the mouse is released.
class ScrollBarCtrl : public DialogControl {
public:
    static constexpr int kArrowSize = 16;

    ~ScrollBarCtrl() override { DestroyWindow(); }

    void SetScrollRange(int minimum, int maximum);
    void GetScrollRange(int& minimum, int& maximum) const;
    // The visible part, in the range's units; 0 gives a fixed-size thumb.
    void SetPageSize(int page);
    int GetPageSize() const { return m_page; }
    // Clamped to the range (less the page).
    void SetScrollPos(int position);
    int GetScrollPos() const { return m_position; }
    bool IsVertical() const;
    // Where the thumb is, along the bar.
    void GetThumb(int& start, int& length) const;

protected:
    void OnPaint(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;

private:
    int Along(CPoint point) const;
    int BarLength() const;
    int MaxPosition() const;
    void Report(unsigned code, int position);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_page = 0;
    int m_position = 0;
    bool m_tracking = false;
    int m_dragOffset = 0;
};
