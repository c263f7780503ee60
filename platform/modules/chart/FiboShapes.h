#pragma once

class Formation;
class FormationShapeCanvas;

// The Fibonacci tools: one line per shown level, placed at the level's
// percent of the move from point 1 to point 2 (0% at point 2, 100% at
// point 1 for the price tools, 0% at point 1 for the time range). The
// line between the points is drawn as a secondary line.
class FiboShapes {
public:
    // Horizontal levels from the earlier point to the pane's right edge,
    // described "61.8%" and with their value as the drawing asks.
    static void Retracement(const Formation& formation, FormationShapeCanvas& canvas);
    // The move from point 1 to point 2 laid on from point 3: 100% repeats it.
    static void Projection(const Formation& formation, FormationShapeCanvas& canvas);
    // Rays from point 1 through the levels on point 2's vertical.
    static void Fan(const Formation& formation, FormationShapeCanvas& canvas);
    // Half circles (in pixels) round point 2 on point 1's side, their radii
    // the levels of the distance between the points.
    static void Arcs(const Formation& formation, FormationShapeCanvas& canvas);
    // Vertical lines at the levels of the records between the points.
    static void TimeRange(const Formation& formation, FormationShapeCanvas& canvas);
    // Vertical lines level × multiplier records after point 1.
    static void TimeZones(const Formation& formation, FormationShapeCanvas& canvas);
};
