#include "platform/qt/PixelColumnRuns.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kTile = BandedFills::kTileWidth;

}   // namespace

PixelColumnRuns::PixelColumnRuns(BandedFills& fills, int width)
    : m_fills(fills), m_top(static_cast<std::size_t>((width + kTile - 1) / kTile * kTile), 0),
      m_length(m_top.size(), 0), m_pixel(m_top.size(), 0), m_firstTile(static_cast<int>(m_top.size()) / kTile)
{
}

void PixelColumnRuns::Add(const CRect& rect, std::uint32_t pixel)
{
    if (rect.left >= rect.right || rect.top >= rect.bottom)
        return;
    m_firstTile = std::min(m_firstTile, rect.left / kTile);
    m_lastTile = std::max(m_lastTile, (rect.right - 1) / kTile);
    for (int x = rect.left; x < rect.right; ++x) {
        if (m_length[x] == 0) {
            m_top[x] = rect.top;
            m_length[x] = static_cast<unsigned>(rect.bottom - rect.top);
            m_pixel[x] = pixel;
            continue;
        }
        const int bottom = m_top[x] + static_cast<int>(m_length[x]);
        if (m_pixel[x] != pixel || rect.top > bottom || rect.bottom < m_top[x]) {
            // Handed on with what came before; the columns of this one
            // already taken are written again in the same colour.
            Flush();
            return Add(rect, pixel);
        }
        m_top[x] = std::min(m_top[x], rect.top);
        m_length[x] = static_cast<unsigned>(std::max(bottom, rect.bottom) - m_top[x]);
    }
}

void PixelColumnRuns::Flush()
{
    for (int tile = m_firstTile; tile <= m_lastTile; ++tile)
        FlushTile(tile);
    m_firstTile = static_cast<int>(m_top.size()) / kTile;
    m_lastTile = -1;
}

void PixelColumnRuns::FlushTile(int tile)
{
    const int left = tile * kTile;
    const int* top = m_top.data() + left;
    unsigned* length = m_length.data() + left;
    int from = INT_MAX;
    int to = INT_MIN;
    for (int x = 0; x < kTile; ++x)
        if (length[x] != 0) {
            from = std::min(from, top[x]);
            to = std::max(to, top[x] + static_cast<int>(length[x]));
        }
    m_fills.AddTile(left, from, to, top, length, m_pixel.data() + left);
    std::fill_n(length, kTile, 0u);
}
