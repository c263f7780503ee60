#pragma once
#include "platform/ui/EditCtrl.h"

#include <string>

// An edit of a whole number between limits. The user may type anything the
// digits allow; a value outside the limits (or none) is invalid until
// CheckCorrectness brings it back between them.
class NumberEditCtrl : public EditCtrl {
public:
    void SetLimits(unsigned minimum, unsigned maximum);
    unsigned GetMin() const { return m_min; }
    unsigned GetMax() const { return m_max; }

    void SetValue(unsigned value);
    // The number shown; 0 when the text is no number.
    unsigned GetValue() const;
    bool IsValueValid() const;
    // Puts an invalid value back between the limits (an empty text takes the
    // minimum); false when it had to.
    bool CheckCorrectness();

protected:
    int OnCreate() override;

private:
    // The text as a number (huge ones saturate); false when it is none.
    bool ParseValue(unsigned long long& value) const;

    unsigned m_min = 0;
    unsigned m_max = 4294967295u;
};
