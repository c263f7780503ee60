#pragma once

class Formation;
class FormationShapeCanvas;

// The Gann tools: lines whose slope is a value per record (the line and the
// grid) or a ratio of the 1x1 line (the fan).
class GannShapes {
public:
    // A ray from point 1 rising (or falling, as point 2 lies) by the Gann
    // increment per record, towards point 2's side.
    static void Line(const Formation& formation, FormationShapeCanvas& canvas);
    // Rising and falling lines of the Gann increment per record through
    // nodes on point 1's value spaced by the records between the points;
    // the two through point 1 drawn with the base pen, the rest as
    // secondary lines.
    static void Grid(const Formation& formation, FormationShapeCanvas& canvas);
    // The visible levels as rays from point 1, each the 1x1 line (point 1
    // to point 2) made steeper or flatter by its ratio, labelled "8x1"...
    static void Fan(const Formation& formation, FormationShapeCanvas& canvas);
};
