#pragma once

// One line of a Gann fan: its ratio of time units to price units (8x1 is
// 8 to 1) and whether it is drawn.
class GannLevel {
public:
    GannLevel(double timeUnits, double priceUnits, bool visible)
        : m_timeUnits(timeUnits), m_priceUnits(priceUnits), m_visible(visible)
    {
    }

    double TimeUnits() const { return m_timeUnits; }
    double PriceUnits() const { return m_priceUnits; }
    bool Visible() const { return m_visible; }
    void Visible(bool visible) { m_visible = visible; }

    bool operator==(const GannLevel&) const = default;

private:
    double m_timeUnits;
    double m_priceUnits;
    bool m_visible;
};
