#pragma once
#include "platform/core/TextFieldLook.h"
#include "platform/ui/Color.h"
#include "platform/util/Geometry.h"

class Graphics;

// The preview picture of a style of rows (quote tables and the grid
// windows): a few rows of a name and a price in the odd and even rows'
// looks, one price after a rise and one after a fall, and the grid lines
// the style draws.
class RowsStylePreview {
public:
    static constexpr CSize kSize{120, 72};

    struct Rows {
        TextFieldLook odd;
        TextFieldLook even;
        COLORREF grid = RGB(222, 226, 232);
        bool horizontalGrid = true;
        bool verticalGrid = false;
    };
    static void Paint(Graphics& graphics, const Rows& rows);
};
