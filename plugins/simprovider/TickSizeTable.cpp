/*
 * Finds the price step that applies at a price and snaps prices to the resulting grid, with the
 * grid arithmetic done in whole units. The constructor throws on a band list that breaks the rules
 * the lookups count on, and BandAt then picks the band for each query.
 */
#include "plugins/simprovider/TickSizeTable.h"

#include <cmath>
#include <stdexcept>

namespace {

SimPrice Quote(double quote)
{
    return TickSizeTable::FromQuote(quote);
}

}   // namespace

TickSizeTable::TickSizeTable(std::initializer_list<Band> bands) : m_bands(bands)
{
    if (m_bands.empty() || m_bands.front().from != 0)
        throw std::invalid_argument("TickSizeTable: the first band must start at 0");
    for (std::size_t i = 0; i < m_bands.size(); ++i) {
        if (m_bands[i].tick <= 0)
            throw std::invalid_argument("TickSizeTable: ticks must be positive");
        // At 100000 units the share ticks change from 100 to 200; both divide the boundary, so a
        // step up from 99900 lands on it.
        if (i > 0 && (m_bands[i].from <= m_bands[i - 1].from || m_bands[i].from % m_bands[i].tick != 0 ||
                      m_bands[i].from % m_bands[i - 1].tick != 0))
            throw std::invalid_argument("TickSizeTable: band boundaries must lie on both grids");
    }
}

const TickSizeTable& TickSizeTable::Shares()
{
    static const TickSizeTable table{
        {0, Quote(0.001)},       {Quote(1), Quote(0.01)},    {Quote(10), Quote(0.02)},
        {Quote(50), Quote(0.05)}, {Quote(100), Quote(0.1)},  {Quote(500), Quote(0.2)},
        {Quote(1000), Quote(0.5)},
    };
    return table;
}

const TickSizeTable& TickSizeTable::IndexPoints()
{
    static const TickSizeTable table{{0, Quote(0.01)}};
    return table;
}

const TickSizeTable& TickSizeTable::IndexFutures()
{
    static const TickSizeTable table{{0, Quote(1)}};
    return table;
}

const TickSizeTable::Band& TickSizeTable::BandAt(SimPrice price) const
{
    // Few bands: a linear scan from the top beats a binary search.
    for (auto it = m_bands.rbegin(); it != m_bands.rend(); ++it)
        if (price >= it->from)
            return *it;
    // Reached only by negative prices, such as the -1 that TickDown(0) asks for.
    return m_bands.front();
}

SimPrice TickSizeTable::TickAt(SimPrice price) const
{
    return BandAt(price).tick;
}

SimPrice TickSizeTable::TickDown(SimPrice price) const
{
    // On a boundary the step down belongs to the band below: for shares at 100000 units it is 100,
    // while the step up is 200.
    return BandAt(price - 1).tick;
}

bool TickSizeTable::IsOnGrid(SimPrice price) const
{
    const Band& band = BandAt(price);
    return (price - band.from) % band.tick == 0;
}

SimPrice TickSizeTable::FloorToGrid(SimPrice price) const
{
    if (price <= 0)
        return 0;
    const Band& band = BandAt(price);
    return band.from + (price - band.from) / band.tick * band.tick;
}

SimPrice TickSizeTable::RoundToGrid(double price) const
{
    const double units = price * kUnitsPerQuote;
    const SimPrice floor = FloorToGrid(static_cast<SimPrice>(std::floor(units)));
    const SimPrice ceil = floor + TickUp(floor);
    // A tie goes up: for shares 10.01 is 100100 units, halfway between 100000 and 100200, and
    // gives 100200.
    return units - static_cast<double>(floor) < static_cast<double>(ceil) - units ? floor : ceil;
}

SimPrice TickSizeTable::FromQuote(double quote)
{
    return std::llround(quote * kUnitsPerQuote);
}
