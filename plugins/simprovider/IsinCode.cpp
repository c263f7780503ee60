/*
 * Computes, appends and checks the last digit of an ISIN. Complete and IsValid both rely on
 * CheckDigit, so they accept the same bodies.
 */
#include "plugins/simprovider/IsinCode.h"

namespace {

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}   // namespace

int IsinCode::CheckDigit(std::string_view body)
{
    if (body.size() != 11 || !IsUpper(body[0]) || !IsUpper(body[1]))
        return -1;
    std::string digits;
    // A letter becomes two digits, P giving 25 and L giving 21, so the doubling below runs over
    // the expanded digits, not the characters.
    for (char c : body) {
        if (IsDigit(c))
            digits += c;
        else if (IsUpper(c))
            digits += std::to_string(c - 'A' + 10);
        else
            return -1;
    }
    // Luhn: from the right, every other digit starting with the rightmost one
    // is doubled, since the check digit will follow it.
    int sum = 0;
    bool doubled = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, doubled = !doubled) {
        int d = *it - '0';
        if (doubled) {
            // Taking 9 off equals adding the two digits: 8 doubles to 16, which counts as 7.
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return (10 - sum % 10) % 10;
}

std::string IsinCode::Complete(std::string_view body)
{
    const int check = CheckDigit(body);
    if (check < 0)
        return {};
    return std::string(body) + static_cast<char>('0' + check);
}

bool IsinCode::IsValid(std::string_view isin)
{
    return isin.size() == 12 && IsDigit(isin[11]) && CheckDigit(isin.substr(0, 11)) == isin[11] - '0';
}
