#pragma once
#include "platform/core/PricePrecision.h"
#include "platform/ui/Color.h"

#include <string>

class GridDisplayParams;
class NDateTime;
class ValueCS;

// How the grid windows write their values (with a decimal comma) and colour
// changes.
namespace GridFormat {

// A price with the instrument's decimals (PricePrecision::Of), as the quote
// table writes it; where the provider does not say, prices under 10 zł get
// tenths of a grosz. Empty for an absent value.
std::wstring Price(const ValueCS* value, int decimals);
std::wstring Price(double price, int decimals);
std::wstring Volume(const ValueCS* value);
std::wstring Volume(double volume);
std::wstring Money(const ValueCS* value);
// A market time kept as an OLE date: "HH:MM:SS".
std::wstring Time(const ValueCS* value);
std::wstring Time(const NDateTime& time);
// "+1,25" from the price and its reference; empty without either.
std::wstring ChangePercent(double price, double reference);
// The part's rise or fall font colour by the price against the reference,
// else `unchanged`.
COLORREF ChangeColour(const GridDisplayParams& params, int part, double price, double reference, COLORREF unchanged);

} // namespace GridFormat
