#pragma once
#include "platform/util/Geometry.h"

#include <algorithm>

class DynamicGallery;
class IGalleryHelpersHost;
class Wnd;

// What the gallery helpers of the module tabs share.

// The window of the host's active module window while it exists, else null.
Wnd* LiveModuleWindow(const IGalleryHelpersHost& host);
// Empties the gallery and sizes it to nothing, its scroll bar hidden.
void ClearGallery(DynamicGallery& gallery);
// The widest width and the tallest height among the sizes `measure` gives
// for the entries.
template <class Entries, class Measure>
CSize LargestSize(const Entries& entries, Measure measure)
{
    CSize largest{};
    for (const auto& entry : entries) {
        const CSize size = measure(entry);
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    return largest;
}
