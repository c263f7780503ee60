/*
 * Checks a spin button that steps the number in a buddy edit, controls created in the likeness of
 * another, and the focus notices of check boxes. Host is the parent that all of them report to; it
 * records what it is told and can refuse a step. A step first goes to the host as UDN_DELTAPOS
 * with the old position and the change, and the edit's text changes only if the host lets it pass.
 */
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/InputState.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The parent: writes down commands and spin steps, and may refuse steps.
class Host : public Wnd {
public:
    ~Host() override { DestroyWindow(); }
    std::vector<std::pair<unsigned, unsigned>> notes;   // id, code
    std::vector<std::pair<int, int>> steps;             // position, delta
    // Read afresh at each step notice, so a test can switch it between steps.
    bool refuse = false;

protected:
    bool OnCommand(WParam wParam, LParam) override
    {
        // The low word of wParam holds the control's id, the high word its notice code.
        notes.emplace_back(LoWord(wParam), HiWord(wParam));
        return true;
    }
    bool OnNotify(WParam, LParam lParam, LResult* result) override
    {
        const auto* header = reinterpret_cast<const NotifyHeader*>(lParam);
        if (header->code != UDN_DELTAPOS)
            return false;
        // Valid only after the check of the code: other notices bring a different structure behind
        // the same header.
        const auto* upDown = static_cast<const NmUpDown*>(header);
        // The position is the one before the step: 5 with a delta of -1 asks for 4. An answer of 1
        // refuses the step.
        steps.emplace_back(upDown->iPos, upDown->iDelta);
        *result = refuse ? 1 : 0;
        return true;
    }
};

class SpinButtonCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(L"", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400}));
        ASSERT_TRUE(edit.Create(L"5", WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 10, 110, 30}, &host, 10));
    }
    // The focus is static state that outlasts the fixture, so it is cleared while the windows
    // still exist.
    void TearDown() override { InputState::SetFocus(nullptr); }
    // Turns screen coordinates into the host's, so that expected rectangles can be written like
    // those given to Create.
    CRect InHost(const Wnd& window) const
    {
        CRect rect = window.GetWindowRect();
        host.ScreenToClient(rect);
        return rect;
    }
    // Dispatches directly instead of posting, so the effect can be checked on the next line
    // without a pump.
    void Key(Wnd& window, unsigned key) { loop.Dispatch({window.GetSafeHwnd(), WM_KEYDOWN, key, 0}); }

    UILoop loop{UILoop::TimeSource::Manual};
    Host host;
    EditCtrl edit;
};

}   // namespace

TEST_F(SpinButtonCtrlTest, ABuddyAlignedRightIsNarrowedAndItsNumberSteppedAfterTheParentAgrees)
{
    SpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT,
                            {200, 10, 216, 30}, &host, 11));
    EXPECT_EQ(spin.SendMessage(UDM_SETBUDDY, static_cast<WParam>(edit.GetSafeHwnd())), 0);
    // The spin keeps its width of 16 and takes the right end of the edit's 10 to 110, which leaves
    // the edit 10 to 94. The place given at creation no longer counts.
    EXPECT_EQ(InHost(spin), (CRect{94, 10, 110, 30}));
    EXPECT_EQ(InHost(edit), (CRect{10, 10, 94, 30}));
    EXPECT_EQ(spin.SendMessage(UDM_GETBUDDY), static_cast<LResult>(edit.GetSafeHwnd()));

    // The default range runs from 100 down to 0: up is a step of -1.
    EXPECT_TRUE(spin.Step(true));
    EXPECT_EQ(host.steps.back(), std::make_pair(5, -1));
    EXPECT_EQ(edit.GetWindowText(), L"4");
    // With the lower end now at 0 and the upper at 100, up means +1, so 4 becomes 5.
    spin.SetRange(0, 100);
    spin.Step(true);
    EXPECT_EQ(edit.GetWindowText(), L"5");
    host.refuse = true;
    EXPECT_FALSE(spin.Step(true));
    EXPECT_EQ(edit.GetWindowText(), L"5") << "the parent kept it";
    host.refuse = false;

    // The arrow keys in the buddy, and a press on the lower arrow.
    Key(edit, VK_UP);
    EXPECT_EQ(edit.GetWindowText(), L"6");
    // A key that is no arrow must cause no step: the press that follows starts from 6 and gives 5.
    Key(edit, 'A');
    // The spin is 16 by 20, so (8, 15) lies in its lower half.
    spin.SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(8, 15));
    spin.SendMessage(WM_LBUTTONUP, 0, MakeLParam(8, 15));
    EXPECT_EQ(edit.GetWindowText(), L"5");
    // Neither a hidden nor a destroyed spin may add to this count.
    const std::size_t steps = host.steps.size();
    spin.ShowWindow(SW_HIDE);
    Key(edit, VK_DOWN);
    EXPECT_EQ(host.steps.size(), steps) << "a hidden spin leaves the keys to the edit";
    spin.DestroyWindow();
    spin.ShowWindow(SW_SHOW);
    Key(edit, VK_DOWN);
    EXPECT_EQ(host.steps.size(), steps) << "nor does a destroyed one hook them";
}

TEST_F(SpinButtonCtrlTest, AControlMadeLikeAnotherTakesItsStyleFontAndPlaceMovedWithANewId)
{
    edit.SetFont(Font{L"Arial", -13});
    // Changes style and font away from what the edit was created with, so that the copy has to
    // take them from the live control.
    edit.ModifyStyle(0, ES_RIGHT);
    EditCtrl copy;
    ASSERT_TRUE(copy.CreateLike(edit, 20, {0, 25}));
    EXPECT_EQ(copy.GetParent(), &host);
    EXPECT_EQ(copy.GetDlgCtrlID(), 20u);
    EXPECT_EQ(copy.GetStyle(), edit.GetStyle());
    EXPECT_EQ(copy.GetFont(), edit.GetFont());
    // The original's 10 to 30 moved down by 25; the width is unchanged.
    EXPECT_EQ(InHost(copy), (CRect{10, 35, 110, 55}));
    EXPECT_EQ(copy.GetWindowText(), L"");
    EditCtrl gone;
    EditCtrl fromNothing;
    // A control that was never created has no parent or place to copy, so the call fails.
    EXPECT_FALSE(fromNothing.CreateLike(gone, 21, {}));
}

TEST_F(SpinButtonCtrlTest, ACheckBoxWithBsNotifyTellsItsParentOfTheFocus)
{
    ButtonCtrl notifying;
    ButtonCtrl quiet;
    ASSERT_TRUE(notifying.Create(L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_NOTIFY, {0, 40, 20, 60}, &host, 30));
    ASSERT_TRUE(quiet.Create(L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, {0, 70, 20, 90}, &host, 31));
    notifying.SetFocus();
    // Moving the focus on gives button 30 its BN_KILLFOCUS; button 31 gains the focus silently, as
    // it lacks BS_NOTIFY.
    quiet.SetFocus();
    EXPECT_EQ(host.notes, (std::vector<std::pair<unsigned, unsigned>>{{30, BN_SETFOCUS}, {30, BN_KILLFOCUS}}));
}
