#pragma once
#include "platform/ui/ComboBoxCtrl.h"

// The comparison operator of one expression row, chosen from a drop-down
// list over the row's operator cell; the operator shows centred.
class AlertOperatorComboBox : public ComboBoxCtrl {
public:
    // The six operators in operator order, `selected` chosen (none when it
    // is not an operator).
    void FillOperators(unsigned selected);

protected:
    void OnPaint(Graphics& graphics) override;
};
