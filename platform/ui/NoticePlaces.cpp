#include "platform/ui/NoticePlaces.h"

#include <algorithm>

std::map<const void*, CRect>& NoticePlaces::Places()
{
    static std::map<const void*, CRect> places;
    return places;
}

CRect NoticePlaces::Claim(const void* owner, CRect wanted)
{
    Places().erase(owner);
    // Each move puts it right above the lowest place it meets; every move
    // goes up, so this ends.
    for (bool moved = true; moved;) {
        moved = false;
        int lowestTop = 0;
        for (const auto& [other, place] : Places())
            if (place.Meets(wanted)) {
                lowestTop = moved ? std::max(lowestTop, place.top) : place.top;
                moved = true;
            }
        if (moved) {
            const int height = wanted.Height();
            wanted.bottom = lowestTop - kGap;
            wanted.top = wanted.bottom - height;
        }
    }
    Places()[owner] = wanted;
    return wanted;
}

void NoticePlaces::Release(const void* owner)
{
    Places().erase(owner);
}
