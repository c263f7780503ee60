#pragma once
#include "platform/ui/Font.h"

#include <functional>

// The one rule every grid-like window (the quote table, the grid windows,
// the orders sheet, the session statistics) draws its fonts by: a font is
// drawn as the user chose it unless a row in it would no longer fit its
// pane; then it is drawn in the largest size at which one still does. The
// style keeps the size chosen, so the window draws it again when its pane
// grows, and a window sized to its content caps its fonts where it would
// otherwise grow past its panel.
class DrawnFontCap {
public:
    // The smallest size a cap comes down to: below it the pane scrolls.
    static constexpr int kMinPixels = 6;

    // The largest character height in pixels at which `rows` rows of
    // cells (CellText::RowHeightFor: a header counts as one) fit a pane
    // `height` pixels high.
    static int ForPane(int height, int rows);
    // `font` no higher than `cap` pixels, the sign of its height kept;
    // `cap` 0 or less leaves it as it is.
    static Font Capped(Font font, int cap);
    // The largest cap from `largest` down to kMinPixels for which `fits`
    // holds (`fits` holding for every cap below one it holds for);
    // kMinPixels when none does.
    static int Largest(int largest, const std::function<bool(int cap)>& fits);
};
