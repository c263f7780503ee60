/*
 * Shows Number2String's output with a comma by replacing every point, so "138.90" becomes
 * "138,90".
 */
#include "platform/util/PolishNumber.h"

#include "platform/util/Number2String.h"

#include <algorithm>

std::wstring PolishNumber::Format(double value, int precision)
{
    return FromPointText(Number2String::Format(value, precision));
}

std::wstring PolishNumber::FromPointText(std::wstring text)
{
    std::replace(text.begin(), text.end(), L'.', L',');
    return text;
}
