#pragma once
#include "platform/ui/EditCtrl.h"

#include <optional>
#include <string>

// A time of day typed as "HH:mm", stepped with the up-down beside it: a step
// moves the hour while the caret stands in it, else the minute, around the
// clock, and keeps the caret in the part it stepped. Times travel as
// fractions of a day (0.375 is 09:00); a text that is no time reads as none.
class TimeUpDownCtrl : public EditCtrl {
public:
    static std::wstring Format(double dayFraction);
    // "H:mm" or "HH:mm"; none for anything else.
    static std::optional<double> Parse(const std::wstring& text);

    void SetTime(double dayFraction);
    std::optional<double> GetTime() const { return Parse(GetWindowText()); }
    // One step up (+1) or down (-1); a text that is no time starts from 00:00.
    void Step(int delta);
};
