/*
 * Checks a popup's opacity on its Qt widget and text measuring on a screen Graphics made outside
 * any paint.
 */
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/Wnd.h"

#include "QtTestSupport.h"

#include <memory>

namespace {

TEST(QtPopupSupportTest, AWindowsAlphaIsItsOpacity)
{
    Wnd window;
    // Set before there is a widget, so creation has to apply it: 51 / 255 = 0.2.
    window.SetAlpha(51);
    ASSERT_TRUE(window.Create(L"", WS_POPUP | WS_VISIBLE, {10, 10, 110, 60}));
    QtWndWidget* widget = QtWndPeer::WidgetOf(window);
    ASSERT_NE(widget, nullptr);
    EXPECT_NEAR(widget->windowOpacity(), 0.2, 0.01);
    window.SetAlpha(200);
    EXPECT_NEAR(widget->windowOpacity(), 200 / 255.0, 0.01);
}

// Layouts outside painting measure with the fonts windows paint with.
TEST(QtPopupSupportTest, ScreenTextIsMeasuredWithTheRealFonts)
{
    const std::unique_ptr<Graphics> screen = ScreenGraphics::Create();
    ASSERT_EQ(dynamic_cast<FixedPitchGraphics*>(screen.get()), nullptr);
    // Fixed-pitch metrics would make "iiii" as wide as "WWWW"; a real proportional font does not.
    screen->SetFont(Font{L"MS Shell Dlg", -11});
    EXPECT_LT(screen->GetTextExtent(L"iiii").cx, screen->GetTextExtent(L"WWWW").cx);
    EXPECT_GE(screen->GetTextExtent(L"W").cy, 11);
}

} // namespace
