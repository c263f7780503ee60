#pragma once
#include "platform/ui/EditCtrl.h"

#include <optional>
#include <string>

// An edit of a floating-point number. It reads what the program writes
// (a '.' before the fraction) and what a Polish user types (a ','); any
// other text, or none, is no number.
class DoubleEditCtrl : public EditCtrl {
public:
    // Shows the value with that many decimals (a negative count: as few
    // as the value needs).
    void SetValue(double value, int precision = -1);
    // The number shown; nothing when the text is no finite number.
    std::optional<double> GetValue() const;

    static std::optional<double> Parse(const std::wstring& text);
    static std::wstring Format(double value, int precision);
};
