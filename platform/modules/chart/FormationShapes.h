#pragma once
#include "platform/modules/chart/FormationPrimitive.h"

#include <vector>

class Formation;
class FormationFrame;

// Builds any drawing into its pieces in pixels: the lines, channels,
// shapes, vertical and horizontal lines, angle line, symbol and text label
// here, the level kinds through FormationLevelShapes. Painting and hit
// testing both work from these pieces.
class FormationShapes {
public:
    // Pieces that reach past the pane stop a little beyond it.
    static constexpr int kOutside = 4;

    // Nothing while the drawing has fewer points than its kind needs.
    static void Build(const Formation& formation, const FormationFrame& frame, std::vector<FormationPrimitive>& out);
    // How many points the user places for the kind; 0 for no drawing and
    // the eraser.
    static int PointCount(int type);
    // How many points a finished drawing keeps: the channel's width is a
    // third point the user then drags.
    static int StoredPointCount(int type);
    // The angle line's angle in degrees (counter-clockwise, on screen) from
    // its first point towards `to`.
    static double AngleTowards(const Formation& formation, const FormationFrame& frame, CPoint to);
    // Moves the angle line's second point (its handle) onto the line its
    // angle draws, as far from the first point on screen as it was; false
    // for any other drawing.
    static bool PutAngleLineHandleOnLine(Formation& formation, const FormationFrame& frame);
};
