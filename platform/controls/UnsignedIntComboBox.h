#pragma once
#include "platform/ui/ComboBoxCtrl.h"

#include <optional>

// A combo box with an edit for a whole number between limits: the list
// holds presets, the user may type any other value. A value outside the
// limits, or no number, is not correct until the owner resets it.
class UnsignedIntComboBox : public ComboBoxCtrl {
public:
    void SetLimits(unsigned minimum, unsigned maximum);
    unsigned GetMin() const { return m_min; }
    unsigned GetMax() const { return m_max; }

    // The number in the edit; nothing when it is none.
    std::optional<unsigned> GetValue() const;
    bool ValueIsCorrect() const;
    // Shows the minimum.
    void SetMinValue();
    // An incorrect number is brought between the limits; no number stays
    // as it is, for ValueIsCorrect to report.
    void Validate();

private:
    unsigned m_min = 1;
    unsigned m_max = 4294967295u;
};
