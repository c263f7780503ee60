#pragma once
#include "platform/kit/ControlComboBox.h"

// A combo that shows the chosen pen style as a line instead of its number.
class LineTypeCombo : public ControlComboBox {
public:
    // The pen style named by the edit text; 0 (solid) when it is no number.
    int GetPenStyle() const;
};
