#pragma once
#include "platform/util/Geometry.h"

#include <map>

// The screen places that notices (message popups, alert popups) hold while
// they are shown, so that a new one stands above those already there instead
// of over them. UI thread only.
class NoticePlaces {
public:
    static constexpr int kGap = 4;

    // `wanted` moved up, as little as it takes, until it meets no place
    // another owner holds; kept for `owner` until Release.
    static CRect Claim(const void* owner, CRect wanted);
    static void Release(const void* owner);

private:
    static std::map<const void*, CRect>& Places();
};
