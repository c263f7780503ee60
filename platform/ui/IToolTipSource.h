#pragma once
#include "platform/util/Geometry.h"

#include <string>

// A window that offers tooltips: the window system asks it when the mouse
// rests over its client area.
class IToolTipSource {
public:
    virtual ~IToolTipSource() = default;

    // The tooltip for a point of the client area and the area it stays for
    // while the mouse moves; empty: none.
    virtual std::wstring GetToolTipText(CPoint point, CRect& area) const = 0;
};
