#pragma once
#include "platform/ui/Color.h"

#include <optional>

class Wnd;

// Qt's own colour dialog for the kit's "more colours" choice.
class QtColorDialog {
public:
    // The chosen colour, or nothing when the user cancels.
    static std::optional<COLORREF> Run(COLORREF initial, Wnd* parent);
};
