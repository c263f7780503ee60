/*
 * Fits a straight line to one price of the records between two points and draws it with two
 * parallels. Build turns the points into a range of whole records, collects their prices and
 * passes them to Compute, which knows nothing of records or pixels and counts from index 0. Build
 * then shifts the result back to record positions and draws the three lines over the points' own
 * span.
 */
#include "platform/modules/chart/RegressionChannelShape.h"

#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationFrame.h"
#include "platform/modules/chart/FormationParamReader.h"
#include "platform/modules/chart/FormationShapeCanvas.h"

#include <algorithm>
#include <cmath>

std::optional<RegressionChannelShape::Fit> RegressionChannelShape::Compute(const std::vector<double>& prices,
                                                                           unsigned kind, double deviation)
{
    // Sums about the means: one pass for the means, one for the line, one
    // for the distances; no loss of precision on large prices.
    double count = 0.0;
    double meanIndex = 0.0;
    double meanPrice = 0.0;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (!std::isfinite(prices[i]))
            continue;
        ++count;
        // Running means: prices 10, NaN, 14 give a mean index of 1 and a mean price of 12. The
        // skipped value still takes up its index, so gaps keep their width in time.
        meanIndex += (static_cast<double>(i) - meanIndex) / count;
        meanPrice += (prices[i] - meanPrice) / count;
    }
    if (count == 0.0)
        return std::nullopt;
    double sxx = 0.0;
    double sxy = 0.0;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (!std::isfinite(prices[i]))
            continue;
        const double dx = static_cast<double>(i) - meanIndex;
        sxx += dx * dx;
        sxy += dx * (prices[i] - meanPrice);
    }
    Fit fit;
    // With a single finite price sxx is 0 and the line is flat through it. For 10, NaN, 14 the
    // slope is 4 / 2 = 2 and the intercept 12 - 2 * 1 = 10.
    fit.slope = sxx > 0.0 ? sxy / sxx : 0.0;
    fit.intercept = meanPrice - fit.slope * meanIndex;
    double largest = 0.0;
    double squares = 0.0;
    double absolutes = 0.0;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (!std::isfinite(prices[i]))
            continue;
        const double distance = std::abs(prices[i] - (fit.intercept + fit.slope * static_cast<double>(i)));
        largest = std::max(largest, distance);
        squares += distance * distance;
        absolutes += distance;
    }
    switch (kind) {
    case Raff: fit.halfWidth = largest; break;
    // Divides by the number of prices, not by one less.
    case StandardDeviation: fit.halfWidth = deviation * std::sqrt(squares / count); break;
    // Also takes any kind value outside the enum.
    default: fit.halfWidth = deviation * absolutes / count; break;
    }
    return fit;
}

void RegressionChannelShape::Build(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const FormationFrame& frame = canvas.Frame();
    const FormationParamReader params(formation);
    const double a = canvas.RecordPosition(points[0].time);
    const double b = canvas.RecordPosition(points[1].time);
    // Sorted, so the points may have been placed in either order and the extension flags still
    // refer to the earlier and the later end.
    const double start = std::min(a, b);
    const double end = std::max(a, b);
    const double records = static_cast<double>(frame.RecordCount());
    // Whole records inside the span: points at 2.4 and 6.7 use records 3 to 6. Points at 10.2 and
    // 10.8 give first 11 and last 10, so nothing is fitted.
    const double first = std::max(0.0, std::ceil(start));
    const double last = std::min(records - 1.0, std::floor(end));
    std::optional<Fit> fit;
    if (std::isfinite(first) && std::isfinite(last) && first <= last) {
        // A series of closes alone has no other price to fit.
        const auto price = params.Bool(FormationParam::OhlcAvailable)
                               ? static_cast<FormationFrame::Price>(params.Unsigned(FormationParam::RegressionPrice))
                               : FormationFrame::Price::Close;
        std::vector<double> prices;
        // Both ends are included, hence the extra one.
        prices.reserve(static_cast<std::size_t>(last - first) + 1);
        for (auto i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i)
            prices.push_back(frame.RecordPrice(i, price));
        fit = Compute(prices, params.Unsigned(FormationParam::RegressionKind),
                      params.Number(FormationParam::RegressionDeviation));
    }
    if (!fit) {
        // No price to fit: the points stay joined so the drawing can still
        // be found and removed.
        canvas.Segment(canvas.ToPixels(points[0]), canvas.ToPixels(points[1]), true);
        return;
    }
    const bool before = params.Bool(FormationParam::ExtendBefore);
    const bool after = params.Bool(FormationParam::ExtendAfter);
    // One record past the end when the points share a record, so the
    // extensions still have a direction.
    const double stop = end > start ? end : start + 1.0;
    // The middle line, then the upper and the lower channel line.
    for (const double offset : {0.0, fit->halfWidth, -fit->halfWidth}) {
        auto at = [&](double position) {
            // Index 0 of the fit is record `first`, not the point itself: with first 3, a start at
            // 2.4 is evaluated at -0.6.
            return canvas.AtRecord(position, fit->intercept + fit->slope * (position - first) + offset);
        };
        canvas.ExtendedSegment(at(start), at(stop), before, after);
    }
}
