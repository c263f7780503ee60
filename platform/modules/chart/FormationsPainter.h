#pragma once
#include "platform/ui/Color.h"
#include <functional>
#include <memory>

class ChartFormations;
class Formation;
class FormationFrame;
class Graphics;
class StyleFormation;

// Paints a chart's drawings over its price pane, clipped to it: each built
// into its pieces and drawn with its style (base and extension pens, fill,
// text font and colour), its name in a label when asked, and the point
// handles of the selected one. A drawing being placed is painted last.
class FormationsPainter {
public:
    struct Options {
        // The drawings' own label switches count only while this is on.
        bool showLabels = true;
        // The style a drawing is painted with; the default one when this
        // gives none.
        std::function<std::shared_ptr<StyleFormation>(const Formation&)> style;
        // The frames of the selected drawing's point handles.
        COLORREF markers = RGB(240, 160, 0);
    };

    static void Paint(Graphics& graphics, const FormationFrame& frame, const ChartFormations& formations,
                      const Formation* pending, const Options& options);
};
