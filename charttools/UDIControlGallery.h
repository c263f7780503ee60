#pragma once
#include "ribbon/ControlGalleryEx.h"

#include <memory>

// The draggable gallery of user formulas. Stand-in until the drawing tools
// and the formula language arrive: it stays empty.
class UDIControlGallery : public ControlGalleryEx {
};

// Refills the user-formula gallery from the formula language; nothing yet.
inline void FillUDIGallery(UDIControlGallery& /*gallery*/) {}

// The user-formula gallery, kept by the central object so that the formula
// language can refill it.
struct UDIGalleryRefresher {
    UDIControlGallery* gallery = nullptr;
};
