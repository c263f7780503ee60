#pragma once
#include <cstddef>
#include <optional>
#include <vector>

class Formation;
class FormationShapeCanvas;

// The least-squares line of one price over the records between the
// points, with a channel line on either side at the distance its kind
// gives; both ends may run on to the pane's edges as extensions.
class RegressionChannelShape {
public:
    enum Kind : unsigned { Raff = 0, StandardDeviation = 1, MeanDeviation = 2 };

    struct Fit {
        double intercept = 0.0; // the line's value at record `first`
        double slope = 0.0;     // per record
        double halfWidth = 0.0; // from the line to each channel line
    };

    // The line through `prices` (records first, first+1, ...; values that
    // are not finite are left out) and the channel's half width: the
    // largest distance of a price from the line (Raff), or `deviation`
    // times the standard deviation or the mean absolute deviation of the
    // prices from it. Nothing without a finite price.
    static std::optional<Fit> Compute(const std::vector<double>& prices, unsigned kind, double deviation);

    static void Build(const Formation& formation, FormationShapeCanvas& canvas);
};
