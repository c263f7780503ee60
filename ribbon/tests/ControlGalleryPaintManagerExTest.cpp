/*
 * Checks how gallery scroll bars and popup backgrounds are painted. State numbers are compared
 * directly for a table of hot and pressed parts, while fills are checked through a mock graphics
 * object. Theme colours come from a mediator held globally by PluginBase, so a test that installs
 * one must remove it before it goes out of scope.
 */
#include "ribbon/ControlGalleryPaintManagerEx.h"

#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryScrollBar.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/tests/MockGraphics.h"
#include "ribbon/OrtelanRibbonPaintManager.h"

#include <gtest/gtest.h>

using testing::_;
using testing::NiceMock;

namespace {

// Theme colour n is 0x010000 + n.
class ThemeMediator : public NiceMock<MockAppMediator> {
public:
    std::uint32_t GetThemeColor(int index) const override { return 0x010000u + static_cast<std::uint32_t>(index); }
};

// A bar over 200 pixels of items showing 60, scrolled to the middle.
GalleryScrollBar Bar(int hot, int pressed, bool enabled = true)
{
    GalleryScrollBar bar({100, 0, 117, 60}, 200, 60, 70, enabled);
    bar.SetState(hot, pressed);
    return bar;
}

} // namespace

TEST(ControlGalleryPaintManagerEx, ArrowAndThumbStatesFollowTheHotAndPressedPart)
{
    // An arrow is 0 when the bar is idle or disabled, 1 when another part is active, 2 when hot
    // itself and 3 when pressed. The thumb has no such middle state: 0 unless it is hot (1) or
    // dragged (2).
    struct Case {
        const char* what;
        GalleryScrollBar bar;
        int up;
        int down;
        int thumb;
    };
    const Case cases[] = {
        {"nothing hot", Bar(kGalleryHitNone, kGalleryHitNone), 0, 0, 0},
        {"up arrow hot", Bar(kGalleryHitLineUp, kGalleryHitNone), 2, 1, 0},
        {"down arrow pressed", Bar(kGalleryHitNone, kGalleryHitLineDown), 1, 3, 0},
        {"thumb hot", Bar(kGalleryHitThumb, kGalleryHitNone), 1, 1, 1},
        {"thumb dragged", Bar(kGalleryHitNone, kGalleryHitThumb), 1, 1, 2},
        {"page area pressed", Bar(kGalleryHitNone, kGalleryHitPageDown), 1, 1, 0},
        {"disabled bar: arrows normal", Bar(kGalleryHitLineUp, kGalleryHitNone, false), 0, 0, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ControlGalleryPaintManagerEx::ArrowState(each.bar, kGalleryHitLineUp), each.up) << each.what;
        EXPECT_EQ(ControlGalleryPaintManagerEx::ArrowState(each.bar, kGalleryHitLineDown), each.down) << each.what;
        EXPECT_EQ(ControlGalleryPaintManagerEx::ThumbState(each.bar), each.thumb) << each.what;
    }
}

TEST(ControlGalleryPaintManagerEx, AGalleryInAPopupIsFilledWithColour41WhateverItsSelection)
{
    ThemeMediator mediator;
    PluginBase::Init(&mediator);
    ControlGalleryPaintManagerEx painter;
    ControlGallery gallery;
    const CRect rect{1, 1, 130, 90};
    for (const int selected : {-1, 0, 3}) {
        gallery.SetSelectedItem(selected);
        // A new mock for each selection, because expectations are verified when it is destroyed.
        // Each round must fill exactly once with 0x010029, and a fill with other arguments fails
        // even on a nice mock.
        NiceMock<MockGraphics> graphics;
        EXPECT_CALL(graphics, FillSolidRect(rect, COLORREF{0x010000 + 41}));
        painter.FillControl(graphics, gallery, rect, true);
    }
    // The mediator lives on this stack frame, so the global pointer to it has to be cleared before
    // the test returns.
    PluginBase::NullifyAppMediator();
}

TEST(ControlGalleryPaintManagerEx, TheRibbonPaintManagerDrawsGalleriesWithIt)
{
    const OrtelanRibbonPaintManager ribbon;
    EXPECT_NE(dynamic_cast<ControlGalleryPaintManagerEx*>(&ribbon.GetGalleryPaintManager()), nullptr);
    // The plain manager is the counter-check: it shows that the type comes from the ribbon's
    // manager and not from the base.
    const PaintManager plain;
    EXPECT_EQ(dynamic_cast<ControlGalleryPaintManagerEx*>(&plain.GetGalleryPaintManager()), nullptr);
}

TEST(ControlGalleryPaintManagerEx, ADisabledBarDrawsNoThumb)
{
    ControlGalleryPaintManagerEx painter;
    // 40 pixels of items fit into the 60 shown, so there is nothing to scroll and the bar counts
    // as disabled although true is passed.
    const GalleryScrollBar fits({100, 0, 117, 60}, 40, 60, 0, true);
    NiceMock<MockGraphics> graphics;
    // Track and nothing else filled: the arrows of a normal bar draw only glyphs.
    EXPECT_CALL(graphics, FillSolidRect(_, _)).Times(1);
    painter.DrawScrollBar(graphics, fits);
}
