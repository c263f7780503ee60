/*
 * Holds one replaceable maker and asks it for a new measuring surface on each call, using a
 * fixed-pitch one while the maker is empty.
 */
#include "platform/ui/ScreenGraphics.h"

#include "platform/ui/FixedPitchGraphics.h"

#include <utility>

namespace {

ScreenGraphics::Maker& TheMaker()
{
    static ScreenGraphics::Maker maker;
    return maker;
}

} // namespace

void ScreenGraphics::SetMaker(Maker maker)
{
    TheMaker() = std::move(maker);
}

std::unique_ptr<Graphics> ScreenGraphics::Create()
{
    if (const Maker& maker = TheMaker())
        return maker();
    return std::make_unique<FixedPitchGraphics>();
}
