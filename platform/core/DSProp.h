#pragma once
#include <string>

// The description of one data series (price, volume, best bid 1 ...): its id,
// its label, the decimal places it is shown with and how it aggregates over
// an interval. Series are identified and ordered by id alone, so a set of
// DSProp holds one entry per series.
class DSProp {
public:
    static constexpr int DefaultPrecision = -1;
    static constexpr int DefaultAggregationType = 4;

    DSProp() = default;
    DSProp(int seriesId, std::wstring label, int precision = DefaultPrecision,
           int aggregationType = DefaultAggregationType, int minimalPrecision = DefaultPrecision);

    int GetSeriesID() const { return m_seriesId; }
    const std::wstring& GetLabel() const { return m_label; }
    int GetPrecision() const { return m_precision; }
    // The fewest decimal places worth showing (trailing zeros beyond it may go).
    int GetMinimalPrecision() const { return m_minimalPrecision; }
    int GetAggregationType() const { return m_aggregationType; }

    bool EqualsLabels(const DSProp& other) const { return m_label == other.m_label; }

    bool operator==(const DSProp& other) const { return m_seriesId == other.m_seriesId; }
    auto operator<=>(const DSProp& other) const { return m_seriesId <=> other.m_seriesId; }

private:
    int m_seriesId = 0;
    std::wstring m_label;
    int m_precision = DefaultPrecision;
    int m_aggregationType = DefaultAggregationType;
    int m_minimalPrecision = DefaultPrecision;
};
