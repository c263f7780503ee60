#pragma once
#include "platform/kit/ControlGalleryPaintManager.h"

// The ribbon's gallery look: a gallery in a popup bar sits on the theme's
// popup colour (41); its scroll bar and the buttons of a gallery in a group
// show which part is hot or pressed, a grey glyph while disabled and a
// gripper on a long thumb.
class ControlGalleryPaintManagerEx : public ControlGalleryPaintManager {
public:
    // The theme colour behind a gallery in a popup bar.
    static constexpr int kPopupGalleryColor = 41;

    // An arrow button's state: 0 normal (or the bar disabled), 1 another
    // part hot or pressed, 2 this arrow hot, 3 this arrow pressed.
    static int ArrowState(const GalleryScrollBar& bar, int part);
    // The thumb's state: 0 normal, 1 hot, 2 pressed.
    static int ThumbState(const GalleryScrollBar& bar);

    void FillControl(Graphics& graphics, const ControlGallery& gallery, const CRect& rect, bool inPopup) override;
    void DrawScrollBar(Graphics& graphics, const GalleryScrollBar& bar) override;

protected:
    // States 0 normal, 1 another part held, 2 hot, 3 pressed, 4 disabled.
    void DrawScrollButton(Graphics& graphics, const CRect& button, int part, int state) override;

private:
    static void DrawArrow(Graphics& graphics, const GalleryScrollBar& bar, bool first);
    static void DrawThumb(Graphics& graphics, const GalleryScrollBar& bar);
};
