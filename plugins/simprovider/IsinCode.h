#pragma once
#include <string>
#include <string_view>

// International Securities Identification Numbers: two letters of the
// country, nine letters or digits, and a check digit (letters count as 10..35,
// then the Luhn sum over the digits).
class IsinCode {
public:
    // The check digit of the first eleven characters; -1 when they are not
    // two capital letters followed by nine capital letters or digits.
    static int CheckDigit(std::string_view body);
    // The body followed by its check digit; empty when the body is invalid.
    static std::string Complete(std::string_view body);
    static bool IsValid(std::string_view isin);
};
