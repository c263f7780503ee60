/*
 * Computes column widths for the top lists and the summary table so that both come out about
 * equally wide. Measure sizes each column by a sample text or its header, whichever is wider,
 * across the fonts of the lists it serves. Balance then spreads the difference in totals over the
 * narrower table.
 */
#include "sessionstatistics/StatisticsColumnLayout.h"

#include "sessionstatistics/AssetStatisticFields.h"
#include "sessionstatistics/StatisticsStyleParts.h"
#include "platform/core/SessionStatistics.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

using StatisticsStyleParts::MeasureTextWidth;

// Measured in place of live data, so new snapshots do not shift the columns. Each entry needs a
// header width at the same index, as Widen reads both.
const std::vector<std::wstring> kTopSamples{L"GGGGGGGGG-PDA", L"-555.55", L"5 555.55", L"555 555 555", L"555 555 555",
                                            L"5555"};
const std::vector<std::wstring> kSummarySamples{L"GGGGGGGGG-PDA", L"-555.55",  L"5 555.55", L"GGGGGGGGG-PDA",
                                                L"555 555 555",   L"-555.55",  L"5 555.55"};

// The header texts, measured once: the top headers in the normal GUI font
// plus 5, the summary's header row in its semibold variant.
const std::vector<int>& TopHeaderWidths()
{
    // Neither the style nor the font cap affects these, so a smaller cap cannot narrow a column
    // below its header.
    static const std::vector<int> widths = [] {
        std::vector<int> result;
        for (int kind = 0; kind < AssetStatisticFields::kKindCount; ++kind)
            result.push_back(MeasureTextWidth(Font{}, AssetStatisticFields::GetHeader(kind)) + 5);
        return result;
    }();
    return widths;
}

// A 0 leaves the column to its sample alone. The fourth column serves two headers and takes the
// wider.
const std::vector<int>& SummaryHeaderWidths()
{
    static const std::vector<int> widths = [] {
        Font semibold;
        semibold.weight = 600;
        const auto width = [&semibold](const wchar_t* text) { return MeasureTextWidth(semibold, text); };
        return std::vector<int>{0, 0, width(L"Kurs"), std::max(width(L"Transakcje"), width(L"Obroty")), 0,
                                width(L"Zmiana"), width(L"Kurs")};
    }();
    return widths;
}

// Only grows the columns in [from, to), so one call per list leaves the widest need. Sample 80,
// header 62 and extra 9 give 89; a column already at 95 stays.
void Widen(std::vector<double>& widths, const std::vector<std::wstring>& samples, const std::vector<int>& headers,
           const Font& font, int extra, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        const int w = std::max(MeasureTextWidth(font, samples[i]), headers[i]) + extra;
        widths[i] = std::max(widths[i], static_cast<double>(w));
    }
}

} // namespace

StatisticsColumnLayout StatisticsColumnLayout::Measure(const std::shared_ptr<StyleBase>& style, int cap)
{
    // The grid line's width plus fixed padding: a line of 1 adds 9 to each column.
    const int extra = StatisticsStyleParts::GetGridLineWidth(style) + 8;
    const auto font = [&style, cap](int list) { return StatisticsStyleParts::GetListText(style, list, cap).font; };
    std::vector<double> top(kTopSamples.size(), 0.0);
    for (int list = 0; list < SessionStatistics::kTypeCount; ++list)
        Widen(top, kTopSamples, TopHeaderWidths(), font(list), extra, 0, top.size());
    std::vector<double> summary(kSummarySamples.size(), 0.0);
    // Left the rising and falling lists, right the turnover and transactions lists.
    for (const auto& [left, right] : {std::pair{SessionStatistics::Rising, SessionStatistics::Turnover},
                                      std::pair{SessionStatistics::Falling, SessionStatistics::Transactions}}) {
        // The first three columns use the left list's font and the other four the right list's,
        // since each half may be styled differently.
        Widen(summary, kSummarySamples, SummaryHeaderWidths(), font(left), extra, 0, 3);
        Widen(summary, kSummarySamples, SummaryHeaderWidths(), font(right), extra, 3, summary.size());
    }
    return Balance(std::move(top), std::move(summary));
}

// Totals of 500 and 430 add 70 / 7 = 10 to each of seven summary columns. Equal totals add
// nothing.
StatisticsColumnLayout StatisticsColumnLayout::Balance(std::vector<double> top, std::vector<double> summary)
{
    const double topTotal = std::accumulate(top.begin(), top.end(), 0.0);
    const double summaryTotal = std::accumulate(summary.begin(), summary.end(), 0.0);
    std::vector<double>& narrower = summaryTotal > topTotal ? top : summary;
    // The divisor of 1 avoids dividing by zero when the narrower table has no columns.
    const double add = std::abs(summaryTotal - topTotal) / static_cast<double>(narrower.empty() ? 1 : narrower.size());
    for (double& width : narrower)
        width += add;
    StatisticsColumnLayout layout;
    // Taken from the wider table. Widened columns drop their fractions below, so the other table's
    // columns can add up to slightly less, by under a pixel per column.
    layout.tableWidth = static_cast<int>(std::max(topTotal, summaryTotal));
    for (const double width : top)
        layout.top.push_back(static_cast<int>(width));
    for (const double width : summary)
        layout.summary.push_back(static_cast<int>(width));
    return layout;
}
