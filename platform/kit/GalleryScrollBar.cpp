/*
 * Works out a scroll bar's geometry from the values given at construction. The arrows bound the
 * track, the track and the page's share of the range give the thumb, and the thumb bounds the page
 * areas; HitTest uses these same rectangles. PosForThumbTop goes the other way, from a thumb
 * position to a scroll position.
 */
#include "platform/kit/GalleryScrollBar.h"

#include <algorithm>

GalleryScrollBar::GalleryScrollBar(const CRect& bar, int range, int page, int pos, bool controlEnabled)
    : m_bar(bar), m_range(std::max(range, 0)), m_page(std::max(page, 0)), m_pos(pos), m_enabled(controlEnabled)
{
    // Range and page are already raised to at least 0, so GetMaxPos gives a valid upper bound
    // here.
    m_pos = std::clamp(m_pos, 0, GetMaxPos());
}

CRect GalleryScrollBar::GetArrowRect(bool first) const
{
    const int side = std::min(m_bar.Width(), m_bar.Height() / 2);
    return first ? CRect{m_bar.left, m_bar.top, m_bar.right, m_bar.top + side}
                 : CRect{m_bar.left, m_bar.bottom - side, m_bar.right, m_bar.bottom};
}

CRect GalleryScrollBar::Track() const { return {m_bar.left, GetArrowRect(true).bottom, m_bar.right, GetArrowRect(false).top}; }

// A track of 200 showing 100 of 400 gets a thumb of 50. The product is taken in 64 bits, as height
// times page could overflow an int.
int GalleryScrollBar::ThumbLength() const
{
    return m_range > 0 ? std::max(kMinThumb, static_cast<int>(static_cast<long long>(Track().Height()) * m_page / m_range))
                       : 0;
}

CRect GalleryScrollBar::GetThumbRect() const
{
    const CRect track = Track();
    const int length = ThumbLength();
    if (!IsEnabled() || length >= track.Height())
        return {};
    const int travel = track.Height() - length;
    // IsEnabled has ensured that GetMaxPos is not 0. With a travel of 150 and a maximum of 300,
    // position 100 puts the thumb 50 below the track's top.
    const int top = track.top + static_cast<int>(static_cast<long long>(travel) * m_pos / GetMaxPos());
    return {track.left, top, track.right, top + length};
}

CRect GalleryScrollBar::GetPageRect(bool before) const
{
    const CRect thumb = GetThumbRect();
    if (thumb.IsRectEmpty())
        return {};
    const CRect track = Track();
    return before ? CRect{track.left, track.top, track.right, thumb.top}
                  : CRect{track.left, thumb.bottom, track.right, track.bottom};
}

int GalleryScrollBar::HitTest(CPoint point) const
{
    if (!m_bar.PtInRect(point))
        return kGalleryHitNone;
    if (GetArrowRect(true).PtInRect(point))
        return kGalleryHitLineUp;
    if (GetArrowRect(false).PtInRect(point))
        return kGalleryHitLineDown;
    const CRect thumb = GetThumbRect();
    if (thumb.IsRectEmpty())
        return kGalleryHitNone;
    if (thumb.PtInRect(point))
        return kGalleryHitThumb;
    return point.y < thumb.top ? kGalleryHitPageUp : kGalleryHitPageDown;
}

int GalleryScrollBar::PosForThumbTop(int top) const
{
    const CRect track = Track();
    const int travel = track.Height() - ThumbLength();
    if (travel <= 0)
        return 0;
    const int offset = std::clamp(top - track.top, 0, travel);
    // Adding half the travel rounds to the nearest position.
    return static_cast<int>((static_cast<long long>(offset) * GetMaxPos() + travel / 2) / travel);
}
