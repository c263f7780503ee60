#include "platform/qt/PixelColumnRuns.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kTile = PixelColumnRuns::kTileWidth;

// Rows `from` to `to` of one tile: each column takes its colour on its rows
// [top, top + length), the rest keep theirs. Written so that the compiler
// turns a row into a few vector operations; built for the widest vectors the
// processor may have.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void FillTileRows(std::uint32_t* row, std::ptrdiff_t stride, int from, int to, const int* runTop,
                  const unsigned* runLength, const std::uint32_t* runPixel)
{
    // Local copies: the rows written cannot alias them.
    int top[kTile];
    unsigned length[kTile];
    std::uint32_t pixel[kTile];
    std::copy_n(runTop, kTile, top);
    std::copy_n(runLength, kTile, length);
    std::copy_n(runPixel, kTile, pixel);
    for (int y = from; y < to; ++y, row += stride)
        for (int x = 0; x < kTile; ++x)
            row[x] = static_cast<unsigned>(y - top[x]) < length[x] ? pixel[x] : row[x];
}

}   // namespace

PixelColumnRuns::PixelColumnRuns(std::uint32_t* pixels, std::ptrdiff_t pixelsPerLine, int width)
    : m_pixels(pixels), m_pixelsPerLine(pixelsPerLine), m_width(width),
      m_top(static_cast<std::size_t>((width + kTile - 1) / kTile * kTile), 0),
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
            // Written with what came before; the columns of this one already
            // taken are written again in the same colour.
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
    const std::uint32_t* pixel = m_pixel.data() + left;
    int from = INT_MAX;
    int to = INT_MIN;
    for (int x = 0; x < kTile; ++x)
        if (length[x] != 0) {
            from = std::min(from, top[x]);
            to = std::max(to, top[x] + static_cast<int>(length[x]));
        }
    if (from < to) {
        std::uint32_t* row = m_pixels + from * m_pixelsPerLine + left;
        const int width = std::min(kTile, m_width - left);
        if (width == kTile) {
            FillTileRows(row, m_pixelsPerLine, from, to, top, length, pixel);
        } else {
            // The image's last, narrower tile: no whole row to write.
            for (int y = from; y < to; ++y, row += m_pixelsPerLine)
                for (int x = 0; x < width; ++x)
                    if (static_cast<unsigned>(y - top[x]) < length[x])
                        row[x] = pixel[x];
        }
    }
    std::fill_n(length, kTile, 0u);
}
