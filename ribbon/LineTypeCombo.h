#pragma once
#include "platform/kit/ControlComboBox.h"

// A combo that shows the chosen pen style as a line instead of its number.
class LineTypeCombo : public ControlComboBox {
public:
    // A pen style is picked from the list, never typed.
    LineTypeCombo() { SetDropDownList(true); }
    // The pen style named by the edit text; 0 (solid) when it is no number.
    int GetPenStyle() const;
    // The line of the pen style across the field, left of the drop arrow:
    // highlighted while the user works in the box, grey when disabled.
    bool DrawFieldContent(Graphics& graphics, const CRect& field) const override;
};
