#pragma once
#include "platform/util/Geometry.h"

#include <string>
#include <vector>

// One piece of a drawing as it is painted and hit: drawings are built into
// these in pixels, then painted and hit-tested alike whatever their kind.
struct FormationPrimitive {
    enum class Kind {
        Polyline, // open line through `points` (arcs and curves as many points)
        Polygon,  // closed outline; filled when `filled`
        Text,     // `text` placed at points[0] with `textFormat` alignment
        Symbol,   // the symbol `symbolId` centred on points[0]
    };
    Kind kind = Kind::Polyline;
    std::vector<CPoint> points;
    // Drawn with the style's extension pen (a line's continuation beyond
    // its points, secondary levels) instead of the base pen.
    bool extension = false;
    bool filled = false;
    std::wstring text;
    unsigned textFormat = 0;
    int symbolId = 0;
};
