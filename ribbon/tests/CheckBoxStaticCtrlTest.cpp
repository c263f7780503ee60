/*
 * Checks a check box that takes the place of a static control in a dialog. Create looks up the
 * static by its id, hides it and puts a check box with its text there; clicks on the box then
 * reach a handler through its single method. When the id is not in the dialog, nothing may be made
 * or painted.
 */
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/CheckBoxStaticCtrl.h"
#include "platform/ui/tests/MockGraphics.h"

#include <gtest/gtest.h>

using ::testing::_;

namespace {

// The smallest dialog that will do: a single static with the id 1500, whose text the check box is
// to take over.
DialogTemplate WithStatic()
{
    DialogTemplate dialog;
    dialog.cx = 200;
    dialog.cy = 100;
    dialog.styles = {"WS_POPUP"};
    dialog.controls.push_back({"static", 1500, 10, 10, 150, 60, L"Powiadomienia", {}});
    return dialog;
}

// Only counts the calls, so a change reported twice shows up as well as one not reported.
class Handler : public CheckBoxStaticCtrl::ICheckBoxStaticEventsHandler {
public:
    void OnCheckStateChanged() override { ++changes; }
    int changes = 0;
};

} // namespace

TEST(CheckBoxStaticCtrl, ReplacesTheStaticAndReportsClicks)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Dialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(WithStatic()));
    CheckBoxStaticCtrl check;
    Handler handler;
    check.SetEventsHandler(&handler);
    ASSERT_TRUE(check.Create(dialog, 1500));

    // The static is kept in the dialog and only hidden, so it can still be found by its id.
    EXPECT_FALSE(dialog.GetDlgItem(1500)->IsWindowVisible());
    ButtonCtrl& box = check.GetCheckBox();
    EXPECT_EQ(box.GetDlgCtrlID(), CheckBoxStaticCtrl::kCheckBoxId);
    EXPECT_EQ(box.GetWindowText(), L"Powiadomienia");
    CRect rect = box.GetWindowRect();
    // GetWindowRect answers in screen coordinates, while the rectangle of the static is compared
    // in those of the dialog.
    dialog.ScreenToClient(rect);
    EXPECT_EQ(rect.left, check.GetStaticRect().left);
    EXPECT_EQ(rect.top, check.GetStaticRect().top + 2);
    EXPECT_GT(rect.Width(), 20);

    // The last argument packs the point (3, 3), y in the high word and x in the low one. Press and
    // release are both sent, as together they make a click.
    box.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0x00030003);
    box.SendMessage(WM_LBUTTONUP, 0, 0x00030003);
    EXPECT_EQ(box.GetCheck(), 1);
    EXPECT_EQ(handler.changes, 1);

    // Space is a click too: the handler hears of it the same way.
    box.SendMessage(WM_KEYDOWN, VK_SPACE);
    box.SendMessage(WM_KEYUP, VK_SPACE);
    // The second click takes the mark away again, and clearing counts as a change just as setting
    // does.
    EXPECT_EQ(box.GetCheck(), 0);
    EXPECT_EQ(handler.changes, 2);
}

// After a failed Create the object must still bear a PaintFrame call, and draw nothing in it.
TEST(CheckBoxStaticCtrl, MissingStaticMakesNothingAndPaintsNoFrame)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Dialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(WithStatic()));
    CheckBoxStaticCtrl check;
    EXPECT_FALSE(check.Create(dialog, 4242));
    EXPECT_EQ(dialog.GetDlgItem(CheckBoxStaticCtrl::kCheckBoxId), nullptr);
    MockGraphics graphics;
    EXPECT_CALL(graphics, DrawPolyline(_, _)).Times(0);
    EXPECT_CALL(graphics, FillSolidRect(_, _)).Times(0);
    check.PaintFrame(graphics);
}
