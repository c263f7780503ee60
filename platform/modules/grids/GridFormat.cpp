/*
 * Turns quote values into cell text and picks the colour of a change. The ValueCS overloads give
 * an empty string for an absent or non-numeric value, so callers need not check first. Zero
 * depends on the kind: a zero price or time is left blank, while a zero volume or amount of money
 * is written out.
 */
#include "platform/modules/grids/GridFormat.h"

#include "platform/core/NDateTime.h"
#include "platform/core/ValueCS.h"
#include "platform/modules/grids/GridDisplayParams.h"
#include "platform/util/PolishNumber.h"

#include <cmath>

namespace GridFormat {

namespace {

bool IsNumber(const ValueCS* value)
{
    return value && value->IsNumber();
}

} // namespace

std::wstring Price(double price, int decimals)
{
    // The size is judged without its sign: 9.5 and -9.5 get three decimals, 10.0 gets two.
    if (decimals == PricePrecision::kUnknown)
        decimals = std::fabs(price) < 10.0 ? 3 : 2;
    return PolishNumber::Format(price, decimals);
}

std::wstring Price(const ValueCS* value, int decimals)
{
    return IsNumber(value) && value->GetNumber() != 0.0 ? Price(value->GetNumber(), decimals) : std::wstring();
}

std::wstring Volume(double volume)
{
    return PolishNumber::Format(volume, 0);
}

std::wstring Volume(const ValueCS* value)
{
    return IsNumber(value) ? Volume(value->GetNumber()) : std::wstring();
}

std::wstring Money(const ValueCS* value)
{
    return IsNumber(value) ? PolishNumber::Format(value->GetNumber(), 2) : std::wstring();
}

std::wstring Time(const NDateTime& time)
{
    return time.FormatTime();
}

std::wstring Time(const ValueCS* value)
{
    return IsNumber(value) && value->GetNumber() > 0.0 ? Time(NDateTime(COleDateTime(value->GetNumber())))
                                                         : std::wstring();
}

std::wstring ChangePercent(double price, double reference)
{
    // This also keeps a zero reference out of the division below.
    if (price <= 0.0 || reference <= 0.0)
        return {};
    const double change = 100.0 * (price - reference) / reference;
    // 102.5 against 100 gives 2.5 and a plus. The sign is chosen before rounding, so a rise of
    // 0.001 percent still carries it.
    return (change > 0.0 ? L"+" : L"") + PolishNumber::Format(change, 2);
}

COLORREF ChangeColour(const GridDisplayParams& params, int part, double price, double reference, COLORREF unchanged)
{
    // The same guard as in ChangePercent, so a cell without a percentage also gets the unchanged
    // colour.
    if (price <= 0.0 || reference <= 0.0 || price == reference)
        return unchanged;
    return params.Colour(part, price > reference ? GridLook::kRiseFontColour : GridLook::kFallFontColour);
}

} // namespace GridFormat
