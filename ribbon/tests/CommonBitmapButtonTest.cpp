/*
 * Paints a bitmap button into a recording graphics object and compares the icon pixels, caption
 * colour and icon position with values worked out from the state icon itself. The grey conversion
 * is checked first on single pixels, because the button test then uses it to work out what a
 * disabled button should show.
 */
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/UILoop.h"
#include "ribbon/CommonBitmapButton.h"
#include "ribbon/StateIcons.h"

#include <gtest/gtest.h>

namespace {

// Keeps the last icon drawn, where, and the caption's colour.
class IconRecorder : public FixedPitchGraphics {
public:
    using Graphics::DrawImage;
    void DrawImage(const Image& image, const CRect& dest, const CRect& source, int alpha) override
    {
        // Each draw overwrites the one before, so Paint must draw the state icon last for the test
        // to see it.
        icon = image;
        iconRect = dest;
        FixedPitchGraphics::DrawImage(image, dest, source, alpha);
    }
    void SetTextColor(COLORREF color) override
    {
        textColor = color;
        FixedPitchGraphics::SetTextColor(color);
    }
    Image icon;
    CRect iconRect;
    COLORREF textColor = 0;
};

} // namespace

TEST(StateIcons, GreyWeightsEachChannelAndKeepsAlpha)
{
    struct Case {
        std::uint32_t in;
        std::uint32_t out;
    };
    // Only red 200 gives 60 (0x3C), only green 255 gives 150 (0x96) and only blue 255 gives 28
    // (0x1C), while the alpha byte passes through unchanged.
    for (const Case& c : {Case{0x80C80000u, 0x803C3C3Cu}, Case{0xFF00FF00u, 0xFF969696u},
                          Case{0x400000FFu, 0x401C1C1Cu}, Case{0xFF0A141Eu, 0xFF121212u}}) {
        const Image grey = GreyImage(Image(1, 1, c.in));
        EXPECT_EQ(grey.GetPixel(0, 0), c.out) << std::hex << c.in;
    }
}

TEST(StateIcons, EveryStateHasAnIconReadOnce)
{
    for (int state = 0; state < 14; ++state) {
        const auto icon = GetStateIcon(state);
        ASSERT_FALSE(icon->IsNull()) << state;
        EXPECT_EQ(icon.get(), GetStateIcon(state).get()) << "the cache hands out the same image";
    }
    // One past the last state still yields a pointer that can be dereferenced, but to a null
    // image.
    EXPECT_TRUE(GetStateIcon(14)->IsNull());
}

TEST(CommonBitmapButton, DisabledDrawsAGreyIconAndGreyCaptionCentredTogether)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 100}));
    for (bool enabled : {true, false}) {
        CommonBitmapButton button(9);
        ASSERT_TRUE(button.Create(L"Zamknij", WS_CHILD | WS_VISIBLE, {0, 0, 120, 24}, &parent, 1284));
        button.EnableWindow(enabled);
        IconRecorder graphics;
        button.Paint(graphics);
        const Image& original = *GetStateIcon(9);
        ASSERT_FALSE(graphics.icon.IsNull());
        const int x = original.GetWidth() / 2;
        const int y = original.GetHeight() / 2;
        const std::uint32_t expected = enabled ? original.GetPixel(x, y) : GreyImage(original).GetPixel(x, y);
        EXPECT_EQ(graphics.icon.GetPixel(x, y), expected) << enabled;
        EXPECT_EQ(graphics.textColor, enabled ? DialogControl::Look::Text : DialogControl::Look::GrayText);
        // Icon, gap and caption are centred as one block in the 120 pixel width, and the icon's
        // middle sits at half the 24 pixel height.
        const int total = original.GetWidth() + CommonBitmapButton::kIconCaptionGap +
                          graphics.GetTextExtent(L"Zamknij").cx;
        EXPECT_EQ(graphics.iconRect.left, (120 - total) / 2);
        EXPECT_EQ(graphics.iconRect.top, 12 - original.GetHeight() / 2);
        EXPECT_EQ(button.GetCaption(), L"Zamknij");
    }
}
