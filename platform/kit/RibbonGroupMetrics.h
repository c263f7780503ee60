#pragma once
#include "platform/kit/Control.h"
#include "platform/util/Geometry.h"

#include <functional>

// What the ribbon's layout tells a group that places its own controls.
struct RibbonGroupMetrics {
    // The whole group, caption included.
    int groupHeight = 0;
    int captionHeight = 0;
    // One row of small buttons.
    int buttonHeight = 0;
    // The size of a control drawn in a style.
    std::function<CSize(const Control&, ControlStyle)> measure;
    // Whether the control has a 32x32 icon.
    std::function<bool(const Control&)> hasLargeIcon;
    // Fitting the ribbon's width: narrow by up to `widthWanted` through the
    // reduction levels 0 to `reduceLevel` (-1: none), or widen within
    // `widthOffered`.
    int reduceLevel = -1;
    int widthWanted = 0;
    int widthOffered = 0;
};
