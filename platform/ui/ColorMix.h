#pragma once
#include "platform/ui/Color.h"

// `to` laid over `from` by `amount`: 0 gives `from`, 1 gives `to`.
constexpr COLORREF MixColor(COLORREF from, COLORREF to, double amount)
{
    const auto channel = [amount](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * amount + 0.5);
    };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}
