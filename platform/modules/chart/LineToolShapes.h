#pragma once

class Formation;
class FormationShapeCanvas;

// Andrew's pitchfork, the speed-resistance fan and cycle lines: lines
// derived from the points alone.
class LineToolShapes {
public:
    // Median line from the handle through the middle of the reaction
    // points, with its parallels through them, all to the pane's edge.
    static void Pitchfork(const Formation& formation, FormationShapeCanvas& canvas);
    // Rays from point 1 through point 2 and through 1/3 and 2/3 of the
    // vertical span at point 2.
    static void Fan(const Formation& formation, FormationShapeCanvas& canvas);
    // A vertical line every cycle length in records from point 1 on.
    static void CycleLines(const Formation& formation, FormationShapeCanvas& canvas);
};
