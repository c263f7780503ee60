#pragma once
#include "platform/ui/EditCtrl.h"

#include <optional>
#include <string>

// An edit of a floating-point number. It shows its value with the Polish
// decimal comma and reads both a ',' and a '.' before the fraction; any
// other text, or none, is no number. With negative values not allowed a
// minus sign cannot be typed or pasted in.
class DoubleEditCtrl : public EditCtrl {
public:
    // Shows the value with that many decimals (a negative count: as few
    // as the value needs).
    virtual void SetValue(double value, int precision = -1);
    // The number shown; nothing when the text is no finite number.
    virtual std::optional<double> GetValue() const;

    void NegativeValuesAllowed(bool allowed) { m_negativeAllowed = allowed; }
    bool NegativeValuesAllowed() const { return m_negativeAllowed; }

    static std::optional<double> Parse(const std::wstring& text);
    static std::wstring Format(double value, int precision);

protected:
    std::wstring Filter(const std::wstring& text) const override;

private:
    bool m_negativeAllowed = true;
};
