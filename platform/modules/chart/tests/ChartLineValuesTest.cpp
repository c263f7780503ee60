#include "platform/modules/chart/ChartLineValues.h"
#include "platform/util/testing/EachVectorBuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A series that keeps its values together, as the indicators do.
class KeptValues : public IChartLineSeries {
public:
    explicit KeptValues(std::vector<double> values) : m_values(std::move(values)) {}
    std::wstring GetName() const override { return L"TEST"; }
    COLORREF GetColor() const override { return 0; }
    bool HasOwnPane() const override { return false; }
    void OnBarsChanged(std::span<const PriceBar>, std::size_t) override {}
    double ValueAt(std::size_t bar) const override { return bar < m_values.size() ? m_values[bar] : kNaN; }
    std::span<const double> LineValues(std::size_t) const override { return m_values; }

private:
    std::vector<double> m_values;
};

// The range pass in every build of the vector code.
class ChartLineValuesTest : public EachVectorBuild {};
VALMORO_EACH_VECTOR_BUILD(ChartLineValuesTest);

}   // namespace

// The range of a window of kept values: every window start and length
// around the vector steps, with gaps (NaN), an infinity and the end of the
// values inside, against a plain pass over the finite values.
TEST_P(ChartLineValuesTest, WidenFindsTheFiniteRangeOfAnyWindow)
{
    std::vector<double> values;
    for (int i = 0; i < 41; ++i)
        values.push_back(std::sin(i * 0.7) * 10.0 + i);
    values[0] = kNaN;
    values[9] = kNaN;
    values[17] = -40.0;   // the lowest, alone in its lane
    values[30] = 55.0;    // the highest
    std::vector<double> withInfinity = values;
    withInfinity[22] = -kInf;

    for (const std::vector<double>* kept : {&values, &withInfinity}) {
        const KeptValues series(*kept);
        const ChartLineValues line(series, 0);
        for (std::size_t first = 0; first < 12; ++first)
            for (std::size_t last = first; last <= kept->size() + 3; ++last) {
                double low = 1.0, high = 2.0;
                line.Widen(first, last, low, high);
                double expectLow = 1.0, expectHigh = 2.0;
                for (std::size_t bar = first; bar < std::min(last, kept->size()); ++bar)
                    if (std::isfinite((*kept)[bar])) {
                        expectLow = std::min(expectLow, (*kept)[bar]);
                        expectHigh = std::max(expectHigh, (*kept)[bar]);
                    }
                EXPECT_EQ(low, expectLow) << first << ".." << last;
                EXPECT_EQ(high, expectHigh) << first << ".." << last;
            }
    }
}
