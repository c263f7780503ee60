#pragma once
#include "platform/util/Geometry.h"

// The parts of a gallery's scroll bar, by the kit's hit codes.
enum GalleryScrollHit : int {
    kGalleryHitNone = 0,
    kGalleryHitLineUp = 60,
    kGalleryHitLineDown = 61,
    kGalleryHitPageUp = 62,
    kGalleryHitPageDown = 63,
    kGalleryHitThumb = 64,
    // The button of a gallery in a group that drops its popup down.
    kGalleryHitPopup = 65,
};

// A gallery's vertical scroll bar: where its arrows, page areas and thumb
// lie for the items' height (range), the visible height (page) and the
// position, and which part is hot or pressed. Plain geometry shared by the
// painting and the hit tests.
class GalleryScrollBar {
public:
    static constexpr int kWidth = 17;
    static constexpr int kMinThumb = 8;

    GalleryScrollBar(const CRect& bar, int range, int page, int pos, bool controlEnabled);

    const CRect& GetRect() const { return m_bar; }
    int GetPos() const { return m_pos; }
    int GetMaxPos() const { return m_range > m_page ? m_range - m_page : 0; }
    // Disabled when the page covers the whole range or the control is disabled.
    bool IsEnabled() const { return m_enabled && m_page < m_range; }

    // The top (first) or bottom arrow; each a square of the bar's width, or
    // half the bar when it is shorter than two squares.
    CRect GetArrowRect(bool first) const;
    // Empty when the bar is disabled or the thumb does not fit between the arrows.
    CRect GetThumbRect() const;
    // A page area, from its arrow to the thumb; empty without a thumb.
    CRect GetPageRect(bool before) const;
    // The part under the point, kGalleryHitNone outside the bar.
    int HitTest(CPoint point) const;
    // The position that puts the thumb's top at `top`, within the range.
    int PosForThumbTop(int top) const;

    // The part under the mouse, and the part pressed while the bar tracks it.
    int GetHot() const { return m_hot; }
    int GetPressed() const { return m_pressed; }
    void SetState(int hot, int pressed)
    {
        m_hot = hot;
        m_pressed = pressed;
    }

private:
    CRect Track() const;
    int ThumbLength() const;

    CRect m_bar;
    int m_range;
    int m_page;
    int m_pos;
    bool m_enabled;
    int m_hot = kGalleryHitNone;
    int m_pressed = kGalleryHitNone;
};
