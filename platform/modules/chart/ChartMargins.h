#pragma once

// The empty space a chart leaves around its data, each side in percent of
// the plot: top and bottom of the price range, left and right of the width.
class ChartMargins {
public:
    ChartMargins() = default;
    ChartMargins(unsigned top, unsigned bottom, unsigned left, unsigned right)
        : m_top(top), m_bottom(bottom), m_left(left), m_right(right)
    {
    }

    unsigned PercentTop() const { return m_top; }
    unsigned PercentBottom() const { return m_bottom; }
    unsigned PercentLeft() const { return m_left; }
    unsigned PercentRight() const { return m_right; }
    void PercentTop(unsigned value) { m_top = value; }
    void PercentBottom(unsigned value) { m_bottom = value; }
    void PercentLeft(unsigned value) { m_left = value; }
    void PercentRight(unsigned value) { m_right = value; }

    bool operator==(const ChartMargins&) const = default;

private:
    unsigned m_top = 0;
    unsigned m_bottom = 0;
    unsigned m_left = 0;
    unsigned m_right = 0;
};
