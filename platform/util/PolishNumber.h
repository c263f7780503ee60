#pragma once
#include <string>

// Numbers as the user reads them in every window: Number2String's digits
// with a decimal comma ("138,90"), as the quote table writes them. Files,
// settings and feeds keep Number2String's point.
class PolishNumber {
public:
    // `value` with exactly `precision` decimals (Number2String::Format's rules).
    static std::wstring Format(double value, int precision);
    // A number written with a decimal point, shown with a comma.
    static std::wstring FromPointText(std::wstring text);
};
