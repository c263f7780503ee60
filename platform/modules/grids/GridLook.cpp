#include "platform/modules/grids/GridLook.h"

#include <cstdlib>
#include <tuple>

int GridLook::Value(int part, int param) const
{
    const auto found = values.find({part, param});
    return found == values.end() ? 0 : found->second;
}

GridLook GridLook::Rows(COLORREF oddText, COLORREF oddBack, COLORREF evenText, COLORREF evenBack, COLORREF rise,
                        COLORREF fall, COLORREF riseBack, COLORREF fallBack)
{
    GridLook look;
    const auto colour = [](COLORREF value) { return static_cast<int>(value); };
    for (const auto& [part, text, back] : {std::tuple{kOddRows, oddText, oddBack}, std::tuple{kEvenRows, evenText, evenBack}}) {
        look.values[{part, kFontColour}] = colour(text);
        look.values[{part, kBackground}] = colour(back);
        look.values[{part, kRiseFontColour}] = colour(rise);
        look.values[{part, kFallFontColour}] = colour(fall);
        look.values[{part, kRiseBackground}] = colour(riseBack);
        look.values[{part, kFallBackground}] = colour(fallBack);
        look.values[{part, kFontSize}] = std::abs(look.font.height);
    }
    return look;
}
