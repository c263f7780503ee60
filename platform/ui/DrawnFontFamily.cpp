/*
 * Keeps one replaceable resolver that maps a face name to the family drawn, and falls back to the
 * name itself when the resolver is missing or answers empty.
 */
#include "platform/ui/DrawnFontFamily.h"

#include <utility>

namespace {

DrawnFontFamily::Resolver& Current()
{
    static DrawnFontFamily::Resolver resolver;
    return resolver;
}

} // namespace

void DrawnFontFamily::SetResolver(Resolver resolver)
{
    Current() = std::move(resolver);
}

std::wstring DrawnFontFamily::Of(const std::wstring& face)
{
    const Resolver& resolver = Current();
    if (!resolver || face.empty())
        return face;
    const std::wstring drawn = resolver(face);
    return drawn.empty() ? face : drawn;
}
