#pragma once
#include "platform/ui/Color.h"
#include "platform/util/Geometry.h"

#include <array>

class ControlGallery;
class GalleryScrollBar;
class GalleryView;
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
    // The up, down and popup buttons beside a gallery in a group, in the
    // states GalleryView::GetButtonStates gives.
    virtual void DrawScrollButtons(Graphics& graphics, const GalleryView& view, const std::array<int, 3>& states);

protected:
    // One of the buttons (kGalleryHitLineUp, LineDown or Popup) in its state.
    virtual void DrawScrollButton(Graphics& graphics, const CRect& button, int part, int state);
    // The button's glyph: an arrow, or for the popup button a line over a
    // down arrow.
    static void DrawButtonGlyph(Graphics& graphics, const CRect& button, int part, COLORREF color);
    // A 9 x 9 arrow glyph centred in `rect`, pointing up or down.
    static void DrawArrowGlyph(Graphics& graphics, const CRect& rect, bool up, COLORREF color);
};
