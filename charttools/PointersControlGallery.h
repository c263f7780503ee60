#pragma once
#include "ribbon/ControlGalleryEx.h"

// The draggable gallery of technical-analysis indicators: an item's data is
// its indicator type. Stand-in until the drawing tools arrive: picks and
// drops do nothing yet.
class PointersControlGallery : public ControlGalleryEx {
};
