/*
 * Adapts a TAPointer to the line-series interface a chart draws from. Values, levels and pane
 * ranges are passed straight through from the owned pointer; the name and the colours are put
 * together here. The accessors calculate nothing themselves, so after new bars or a new pointer
 * OnBarsChanged has to run before values are read.
 */
#include "platform/modules/chart/TAPointerLineSeries.h"

#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/IncrementalSeries.h"
#include "platform/modules/indicators/TAPointer.h"

#include <array>
#include <sstream>

namespace {

constexpr const auto& kPalette = ChartPainter::Look::kIndicatorColors;

}   // namespace

// `pointer` must not be null: the accessors dereference it without a check.
TAPointerLineSeries::TAPointerLineSeries(std::unique_ptr<TAPointer> pointer, std::size_t firstColor)
    : m_pointer(std::move(pointer)), m_firstColor(firstColor)
{
}

// Defined here because the header just declares TAPointer, and unique_ptr needs the complete type
// to delete it.
TAPointerLineSeries::~TAPointerLineSeries() = default;

// Parameters 10 and 3 after the short name BOLL give "BOLL(10, 3)"; without parameters there are
// no brackets.
std::wstring TAPointerLineSeries::GetName() const
{
    std::wostringstream name;
    name << m_pointer->GetDescription().shortName;
    const auto& params = m_pointer->GetParams();
    for (std::size_t i = 0; i < params.size(); ++i)
        name << (i == 0 ? L"(" : L", ") << params[i];
    if (!params.empty())
        name << L")";
    return name.str();
}

bool TAPointerLineSeries::HasOwnPane() const { return !m_pointer->IsOverPrice(); }

void TAPointerLineSeries::OnBarsChanged(std::span<const PriceBar> bars, std::size_t firstChanged)
{
    FollowBars(*m_pointer, bars, firstChanged);
}

std::size_t TAPointerLineSeries::GetLineCount() const { return m_pointer->GetLineCount(); }

double TAPointerLineSeries::LineValueAt(std::size_t line, std::size_t bar) const
{
    return m_pointer->GetValue(line, bar);
}

std::span<const double> TAPointerLineSeries::LineValues(std::size_t line) const { return m_pointer->GetLine(line); }

COLORREF TAPointerLineSeries::GetLineColor(std::size_t line) const { return PaletteColor(m_firstColor + line); }

bool TAPointerLineSeries::GetPaneRange(std::size_t from, std::size_t to, double& low, double& high) const
{
    return m_pointer->GetValueRange(from, to, low, high);
}

std::vector<double> TAPointerLineSeries::GetLevels() const { return m_pointer->GetDescription().levels; }

// An index equal to the palette's size gives the first colour again, so a large m_firstColor stays
// in range.
COLORREF TAPointerLineSeries::PaletteColor(std::size_t index) { return kPalette[index % kPalette.size()]; }
