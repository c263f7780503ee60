/*
 * Checks what KitButton tells its parent when clicked, and where it draws an image and a caption.
 * The host window records command messages, and the painting test uses a mock that expects exact
 * rectangles.
 */
#include "platform/kit/KitButton.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Image.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/ui/tests/MockGraphics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

class Host : public Wnd {
public:
    ~Host() override { DestroyWindow(); }
    std::vector<std::pair<unsigned, unsigned>> notes; // id, code

protected:
    bool OnCommand(WParam wParam, LParam) override
    {
        // The low word of wParam carries the control's id and the high word the notification code.
        notes.emplace_back(LoWord(wParam), HiWord(wParam));
        return true;
    }
};

class KitButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(L"", WS_POPUP | WS_VISIBLE, {0, 0, 300, 200}));
        ASSERT_TRUE(button.Create(L"Ortelan OnLine", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, {10, 10, 110, 82}, &host,
                                  978));
    }

    // Members are destroyed in reverse order, so the button goes before its host and both go
    // before the loop.
    UILoop loop{UILoop::TimeSource::Manual};
    Host host;
    KitButton button;
};

} // namespace

TEST_F(KitButtonTest, ADropDownButtonAsksForItsMenuInsteadOfClicking)
{
    PostClick(button, {20, 20});
    // The posted click is handled before the style changes; otherwise it too would ask for the
    // menu.
    loop.PumpUntilIdle();
    button.SetDropDownStyle(true);
    PostClick(button, {20, 20});
    // A click made from code has to ask for the menu just as one with the mouse does.
    button.Click();
    loop.PumpUntilIdle();
    EXPECT_EQ(host.notes, (std::vector<std::pair<unsigned, unsigned>>{
                              {978, BN_CLICKED}, {978, KitButton::kDropDownNotify}, {978, KitButton::kDropDownNotify}}));
}

TEST_F(KitButtonTest, TheImageSitsCentredAboveTheCaption)
{
    button.SetImage(Image(64, 48, 0xFF336699u));
    NiceMock<MockGraphics> graphics;
    // A fixed text size makes the layout predictable: image, gap and caption take 64 of the 72
    // pixels, which leaves 4 above, and (100 - 64) / 2 = 18 beside the image.
    ON_CALL(graphics, GetTextExtent(_)).WillByDefault(Return(CSize{60, 14}));
    // 100 x 72: image and caption (48 + 2 + 14) centred down, the image across.
    EXPECT_CALL(graphics, DrawImage(_, CRect{18, 4, 82, 52}, CRect{0, 0, 64, 48}, 255));
    EXPECT_CALL(graphics, DrawText(std::wstring(L"Ortelan OnLine"), _, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS))
        .WillOnce([](const std::wstring&, CRect& rect, unsigned) {
            // The caption starts below the image and the gap: 4 + 48 + 2.
            EXPECT_EQ(rect.top, 54);
            return 14;
        });
    button.Paint(graphics);
}
