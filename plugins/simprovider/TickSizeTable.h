#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

// Prices inside the simulation are whole numbers of price units, so that "on
// the tick grid" is an exact test. A price unit is 1/10000 of the quote unit
// (PLN for shares, points for indices and futures).
using SimPrice = std::int64_t;

// The price-dependent minimum price step of an instrument: bands of prices,
// each with its tick. Every band boundary lies on the grids of both of its
// neighbouring bands, so stepping a tick up or down from any grid price lands
// on the grid again.
class TickSizeTable {
public:
    static constexpr SimPrice kUnitsPerQuote = 10000;

    struct Band {
        SimPrice from;   // the band holds prices >= from
        SimPrice tick;
    };

    // Bands in ascending order of `from`; the first starts at 0.
    TickSizeTable(std::initializer_list<Band> bands);

    // Shares on the Warsaw market (0.001 below 1 PLN, 0.01 below 10 PLN and
    // coarser steps above), index points (0.01) and index futures (1 point).
    static const TickSizeTable& Shares();
    static const TickSizeTable& IndexPoints();
    static const TickSizeTable& IndexFutures();

    // The tick of the band that holds `price`.
    SimPrice TickAt(SimPrice price) const;
    // The step to the next grid price above / below `price` (a grid price).
    SimPrice TickUp(SimPrice price) const { return TickAt(price); }
    SimPrice TickDown(SimPrice price) const;

    bool IsOnGrid(SimPrice price) const;
    // The highest grid price <= price, and the nearest grid price.
    SimPrice FloorToGrid(SimPrice price) const;
    SimPrice RoundToGrid(double price) const;
    // The lowest positive grid price.
    SimPrice MinimumPrice() const { return m_bands.front().tick; }

    static SimPrice FromQuote(double quote);
    static double ToQuote(SimPrice price) { return static_cast<double>(price) / kUnitsPerQuote; }

private:
    const Band& BandAt(SimPrice price) const;

    std::vector<Band> m_bands;
};
