#pragma once
#include "platform/util/Geometry.h"

class GalleryItem;

// The context menu of an application theme in the theme gallery. Its
// commands come with the style editor; until then it shows nothing.
class MenuMainStyle {
public:
    // True when the menu was shown.
    static bool Show(const GalleryItem&, CPoint) { return false; }
};
