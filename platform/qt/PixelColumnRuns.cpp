/*
 * Gathers opaque rectangles as one run of rows per pixel column and passes them to BandedFills
 * tile by tile. Extend widens the range from m_firstTile to m_lastTile as columns are taken; Flush
 * hands on that range and empties it. Ready-made runs skip the gathering, after a Flush that keeps
 * the drawing order.
 */
#include "platform/qt/PixelColumnRuns.h"

#include <climits>

namespace {

constexpr int kTile = BandedFills::kTileWidth;

}   // namespace

// Slots are rounded up to whole tiles: width 100 with a lead of 3 gives 112 slots, 7 tiles.
PixelColumnRuns::PixelColumnRuns(BandedFills& fills, int width)
    : m_fills(fills), m_lead(fills.Lead()), m_runs(std::move(Spare()))
{
    // Every run in it is empty.
    m_runs.resize(static_cast<std::size_t>((width + m_lead + kTile - 1) / kTile * kTile));
    m_firstTile = static_cast<int>(m_runs.size()) / kTile;
}

PixelColumnRuns::~PixelColumnRuns()
{
    // Runs still waiting would look filled to the next object that takes the list.
    if (m_lastTile < 0)
        Spare() = std::move(m_runs);
}

std::vector<PixelColumnRuns::Run>& PixelColumnRuns::Spare()
{
    thread_local std::vector<Run> spare;
    return spare;
}

void PixelColumnRuns::AddColumns(const CRect& rect, std::uint32_t pixel)
{
    if (rect.left >= rect.right || rect.top >= rect.bottom)
        return;
    for (int x = rect.left; x < rect.right; ++x) {
        if (!Extend(x, rect.top, rect.bottom, pixel)) {
            // Handed on with what came before; the columns of this one
            // already taken are written again in the same colour.
            Flush();
            // Every column is empty now, so this second pass cannot meet a conflict again.
            return AddColumns(rect, pixel);
        }
    }
}

void PixelColumnRuns::Flush()
{
    for (int tile = m_firstTile; tile <= m_lastTile; ++tile)
        FlushTile(tile);
    m_firstTile = static_cast<int>(m_runs.size()) / kTile;
    m_lastTile = -1;
}

void PixelColumnRuns::FlushTile(int tile)
{
    Run* runs = m_runs.data() + tile * kTile;
    BandedFills::TileRuns handed;
    int from = INT_MAX;
    int to = INT_MIN;
    for (int x = 0; x < kTile; ++x) {
        handed.top[x] = runs[x].top;
        handed.length[x] = static_cast<unsigned>(runs[x].bottom - runs[x].top);
        handed.pixel[x] = runs[x].pixel;
        if (handed.length[x] != 0) {
            from = std::min(from, runs[x].top);
            to = std::max(to, runs[x].bottom);
        }
        runs[x].bottom = runs[x].top;
    }
    // A tile without runs leaves `from` above `to`, and AddTile then adds nothing.
    m_fills.AddTile(tile, from, to, handed);
}

void PixelColumnRuns::AddRuns(int left, std::span<const Graphics::ColumnRun> runs, const CRect& clip,
                              std::span<const std::uint32_t> pixels)
{
    Flush();
    const int first = std::max(left, clip.left);
    const int last = static_cast<int>(std::min<long long>(left + static_cast<long long>(runs.size()), clip.right));
    if (first >= last)
        return;
    const bool onePixel = pixels.size() == 1;
    // With `left` -5 and clip.left 0, the first 5 runs and their pixels are skipped.
    const auto run = static_cast<std::size_t>(first - left);
    m_fills.AddColumnRuns(first, last, runs.data() + run, clip.top, clip.bottom,
                          onePixel ? pixels.data() : pixels.data() + run, onePixel);
}
