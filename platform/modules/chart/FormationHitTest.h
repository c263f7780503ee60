#pragma once
#include "platform/modules/chart/FormationPrimitive.h"

#include <vector>

// Whether the mouse touches a drawing's pieces, and where a text piece
// lies for its alignment: the painter places texts the same way.
class FormationHitTest {
public:
    // How far from a line the mouse still touches it.
    static constexpr int kTolerance = 4;
    // Measured without a surface: the label font's usual cell.
    static constexpr int kCharWidth = 7;
    static constexpr int kLineHeight = 15;

    static bool Hits(const std::vector<FormationPrimitive>& pieces, CPoint point, int tolerance = kTolerance);
    // The rectangle of a text of `extent` anchored at the piece's point by
    // its DT_* alignment (left/centre/right, top/vcentre/bottom).
    static CRect TextRect(const FormationPrimitive& text, CSize extent);
    // The extent of a text measured without a surface.
    static CSize EstimatedExtent(const std::wstring& text);
};
