#pragma once
#include "platform/ui/Color.h"
#include "platform/util/Geometry.h"

class ControlGallery;
class GalleryScrollBar;
class Graphics;

// Draws what a gallery shows besides its items: its background and the
// scroll bar beside them, in the palette of the installed PaintManager.
// The kit's plain look; a theme installs its own subclass with
// PaintManager::SetGalleryPaintManager. UI thread only.
class ControlGalleryPaintManager {
public:
    ControlGalleryPaintManager() = default;
    ControlGalleryPaintManager(const ControlGalleryPaintManager&) = delete;
    ControlGalleryPaintManager& operator=(const ControlGalleryPaintManager&) = delete;
    virtual ~ControlGalleryPaintManager() = default;

    // The gallery's background; `inPopup` when a popup bar shows it.
    virtual void FillControl(Graphics& graphics, const ControlGallery& gallery, const CRect& rect, bool inPopup);
    // The vertical bar with its arrows and, when it fits, its thumb.
    virtual void DrawScrollBar(Graphics& graphics, const GalleryScrollBar& bar);

protected:
    // A 9 x 9 arrow glyph centred in `rect`, pointing up or down.
    static void DrawArrowGlyph(Graphics& graphics, const CRect& rect, bool up, COLORREF color);
};
