/*
 * Checks that the static text paints itself in the colour it was given and fills no background, by
 * painting into a mock instead of the screen.
 */
#include "platform/ui/UILoop.h"
#include "ribbon/TransparentStaticCtrl.h"
#include "platform/ui/tests/MockGraphics.h"

#include <gtest/gtest.h>

using ::testing::_;

TEST(TransparentStaticCtrl, TextInItsOwnColourOverNoBackground)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    TransparentStaticCtrl text;
    ASSERT_TRUE(text.Create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 210, 30}, &parent, 3));
    text.SetText(L"Kurs odniesienia");
    text.SetTextColor(RGB(200, 0, 0));
    ::testing::NiceMock<MockGraphics> graphics;
    // A single fill would cover whatever the parent has drawn behind the text.
    EXPECT_CALL(graphics, FillSolidRect(_, _)).Times(0);
    EXPECT_CALL(graphics, SetTextColor(RGB(200, 0, 0))).Times(::testing::AtLeast(1));
    // Without a Times clause the text must be drawn exactly once.
    EXPECT_CALL(graphics, DrawText(std::wstring(L"Kurs odniesienia"), _, _));
    text.Paint(graphics);
}
