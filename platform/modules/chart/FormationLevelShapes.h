#pragma once
#include "platform/modules/chart/FormationPrimitive.h"

#include <vector>

class Formation;
class FormationFrame;

// The drawings made of levels or derived lines: Andrew's pitchfork, the
// fan, cycle lines, the Gann line, grid and fan, the Fibonacci tools and
// the regression channel. Their pieces honour the drawing's parameters
// (levels shown, descriptions, extensions, multipliers). Every piece lies
// in the frame's pane. A text's points[0] is its anchor: DT_LEFT/DT_RIGHT
// says the text starts or ends there, DT_TOP/DT_BOTTOM that it hangs below
// or stands on it.
class FormationLevelShapes {
public:
    // Whether `type` is one of these kinds.
    static bool Handles(int type);
    // Appends the drawing's pieces; nothing while it has fewer points than
    // its kind needs.
    static void Build(const Formation& formation, const FormationFrame& frame, std::vector<FormationPrimitive>& out);
    // How many points the user places for the kind.
    static int PointCount(int type);
};
