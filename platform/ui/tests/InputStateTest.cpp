#include "platform/ui/InputState.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include "ScreenTestBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes down focus, capture, key and mouse messages with its name.
class InputWnd : public Wnd {
public:
    InputWnd(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
    ~InputWnd() override { DestroyWindow(); }

    bool passFocusOn = false;
    Wnd* next = nullptr;

protected:
    static std::string NameOf(Wnd* window)
    {
        auto* input = dynamic_cast<InputWnd*>(window);
        return input ? input->m_name : "null";
    }
    void OnSetFocus(Wnd* other) override { Write("setfocus from " + NameOf(other)); }
    void OnKillFocus(Wnd* other) override
    {
        Write("killfocus to " + NameOf(other));
        if (passFocusOn)
            next->SetFocus();
    }
    void OnCaptureChanged(Wnd* newCapture) override { Write("capturechanged to " + NameOf(newCapture)); }
    void OnKeyDown(unsigned key, unsigned, unsigned) override { Write("keydown " + std::to_string(key)); }
    void OnChar(unsigned character, unsigned, unsigned) override { Write("char " + std::to_string(character)); }
    void OnLButtonDown(unsigned, CPoint point) override
    {
        Write("lbuttondown " + std::to_string(point.x) + "," + std::to_string(point.y));
    }

private:
    void Write(const std::string& text) { m_log.push_back(m_name + ": " + text); }

    std::string m_name;
    Log& m_log;
};

class InputStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {100, 50, 500, 350}));
        ASSERT_TRUE(a.Create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 60, 30}, &frame, 1));
        ASSERT_TRUE(b.Create(L"", WS_CHILD | WS_VISIBLE, {10, 40, 60, 60}, &frame, 2));
    }
    void TearDown() override
    {
        Wnd::ReleaseCapture();
        InputState::SetFocus(nullptr);
    }

    UILoop loop{UILoop::TimeSource::Manual};
    Log log;
    InputWnd frame{"frame", log}, a{"a", log}, b{"b", log};
};

TEST_F(InputStateTest, FocusMovesWithKillThenSetAndKeysGoToTheFocusWindow)
{
    EXPECT_EQ(a.SetFocus(), nullptr);
    EXPECT_EQ(b.SetFocus(), &a);
    EXPECT_EQ(Wnd::GetFocus(), &b);
    EXPECT_EQ(log, (Log{"a: setfocus from null", "a: killfocus to b", "b: setfocus from a"}));

    // Keys sent at the frame (as the window system does) reach the focus.
    log.clear();
    frame.PostMessage(WM_KEYDOWN, VK_SHIFT);
    frame.PostMessage(WM_KEYDOWN, 'A');
    frame.PostMessage(WM_CHAR, 'A');
    loop.PumpUntilIdle();
    EXPECT_EQ(log, (Log{"b: keydown 16", "b: keydown 65", "b: char 65"}));
    EXPECT_TRUE(InputState::IsKeyDown(VK_SHIFT));
    frame.PostMessage(WM_KEYUP, VK_SHIFT);
    loop.PumpUntilIdle();
    EXPECT_FALSE(InputState::IsKeyDown(VK_SHIFT));

    // A destroyed focus window keeps nothing; keys go where they were sent.
    b.DestroyWindow();
    EXPECT_EQ(Wnd::GetFocus(), nullptr);
    log.clear();
    a.PostMessage(WM_KEYDOWN, 'B');
    loop.PumpUntilIdle();
    EXPECT_EQ(log, (Log{"a: keydown 66"}));
}

TEST_F(InputStateTest, KeysGivenToAnotherWindowStayThereUnlessTheInputIsHeld)
{
    InputWnd other{"other", log};
    ASSERT_TRUE(other.Create(L"", WS_VISIBLE, {0, 0, 50, 50}));
    a.SetFocus();
    log.clear();
    other.PostMessage(WM_KEYDOWN, 'X');
    loop.PumpUntilIdle();
    // While a capture holds the input, keys go to the focus wherever given.
    b.SetCapture();
    other.PostMessage(WM_KEYDOWN, 'Y');
    loop.PumpUntilIdle();
    EXPECT_EQ(log, (Log{"other: keydown 88", "a: keydown 89"}));
}

// A drop-down opens without taking the window system's activation: the keys
// still come from the window that owns it, and go to the field focused in
// it. A captioned window of its own (a dialog) is not a drop-down.
TEST_F(InputStateTest, KeysOfTheOwnerReachTheFocusInItsDropDown)
{
    InputWnd dropDown{"dropdown", log};
    InputWnd field{"field", log};
    ASSERT_TRUE(dropDown.Create(L"", WS_POPUP | WS_VISIBLE, {120, 80, 220, 140}, &frame));
    ASSERT_TRUE(field.Create(L"", WS_CHILD | WS_VISIBLE, {4, 4, 60, 24}, &dropDown, 1));
    field.SetFocus();
    log.clear();
    frame.PostMessage(WM_KEYDOWN, '7');
    frame.PostMessage(WM_CHAR, '7');
    loop.PumpUntilIdle();
    EXPECT_EQ(log, (Log{"field: keydown 55", "field: char 55"}));

    InputWnd dialog{"dialog", log};
    InputWnd edit{"edit", log};
    ASSERT_TRUE(dialog.Create(L"", WS_POPUP | WS_CAPTION | WS_VISIBLE, {120, 80, 220, 140}, &frame));
    ASSERT_TRUE(edit.Create(L"", WS_CHILD | WS_VISIBLE, {4, 4, 60, 24}, &dialog, 1));
    edit.SetFocus();
    log.clear();
    frame.PostMessage(WM_KEYDOWN, '8');
    loop.PumpUntilIdle();
    EXPECT_EQ(log, (Log{"frame: keydown 56"}));
}

// The window system makes a window active again (a click into it): the
// keys go on where they were in it, not where they went meanwhile; a
// window that never had them takes them itself, and one that holds them,
// itself or in its drop-down, keeps them where they are.
TEST_F(InputStateTest, AnActivatedWindowTakesTheFocusBackWhereItWas)
{
    InputWnd dialog{"dialog", log};
    InputWnd edit{"edit", log};
    ASSERT_TRUE(dialog.Create(L"", WS_POPUP | WS_CAPTION | WS_VISIBLE, {120, 80, 220, 140}, &frame));
    ASSERT_TRUE(edit.Create(L"", WS_CHILD | WS_VISIBLE, {4, 4, 60, 24}, &dialog, 1));
    b.SetFocus();
    edit.SetFocus();
    dialog.SendMessage(WM_ACTIVATE, 1);
    EXPECT_EQ(Wnd::GetFocus(), &edit) << "the focus lies in the window already";

    frame.SendMessage(WM_ACTIVATE, 1);
    EXPECT_EQ(Wnd::GetFocus(), &b);
    dialog.SendMessage(WM_ACTIVATE, 0);
    EXPECT_EQ(Wnd::GetFocus(), &b) << "a window going inactive takes nothing";
    dialog.SendMessage(WM_ACTIVATE, 1);
    EXPECT_EQ(Wnd::GetFocus(), &edit);

    InputWnd other{"other", log};
    ASSERT_TRUE(other.Create(L"", WS_VISIBLE, {0, 0, 50, 50}));
    other.SendMessage(WM_ACTIVATE, 1);
    EXPECT_EQ(Wnd::GetFocus(), &other);

    // A hidden window is no heir: the window takes the keys itself.
    a.SetFocus();
    other.SetFocus();
    a.ShowWindow(SW_HIDE);
    frame.SendMessage(WM_ACTIVATE, 1);
    EXPECT_EQ(Wnd::GetFocus(), &frame);

    // The focus in a drop-down of the window stays there.
    InputWnd dropDown{"dropdown", log};
    ASSERT_TRUE(dropDown.Create(L"", WS_POPUP | WS_VISIBLE, {120, 80, 220, 140}, &frame));
    dropDown.SetFocus();
    frame.SendMessage(WM_ACTIVATE, 1);
    EXPECT_EQ(Wnd::GetFocus(), &dropDown);
    dropDown.DestroyWindow();
    EXPECT_NE(Wnd::GetFocus(), &dropDown);
}

// A window the user closes (hidden or destroyed) gives the keys back to the
// control that had them in its owner, not to the owner itself.
TEST_F(InputStateTest, AClosedOwnedWindowGivesTheKeysBackWhereTheyWereInItsOwner)
{
    for (const bool destroyed : {false, true}) {
        InputWnd box{"box", log};
        ASSERT_TRUE(box.Create(L"", WS_POPUP | WS_VISIBLE, {120, 80, 220, 140}, &frame));
        b.SetFocus();
        box.SetFocus();
        if (destroyed)
            box.DestroyWindow();
        else
            box.ShowWindow(SW_HIDE);
        EXPECT_EQ(Wnd::GetFocus(), &b) << (destroyed ? "destroyed" : "hidden");
    }
}

TEST_F(InputStateTest, AKillFocusHandlerMayMoveTheFocusElsewhere)
{
    InputWnd c{"c", log};
    ASSERT_TRUE(c.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 5, 5}, &frame, 3));
    a.SetFocus();
    a.passFocusOn = true;
    a.next = &c;
    log.clear();
    b.SetFocus();
    EXPECT_EQ(Wnd::GetFocus(), &c);
    EXPECT_EQ(log, (Log{"a: killfocus to b", "c: setfocus from null"}));
}

TEST_F(InputStateTest, TheCapturingWindowGetsMouseMessagesInItsClientCoordinates)
{
    a.SetCapture();
    // (30, 45) in b is (40, 85) in the frame, (30, 75) in a: outside a.
    b.PostMessage(WM_LBUTTONDOWN, 0, MakeLParam(30, 45));
    loop.PumpUntilIdle();
    EXPECT_EQ(log, (Log{"a: lbuttondown 30,75"}));

    log.clear();
    EXPECT_EQ(b.SetCapture(), &a);
    EXPECT_TRUE(Wnd::ReleaseCapture());
    EXPECT_FALSE(Wnd::ReleaseCapture());
    EXPECT_EQ(log, (Log{"a: capturechanged to b", "b: capturechanged to null"}));

    log.clear();
    b.PostMessage(WM_LBUTTONDOWN, 0, MakeLParam(1, 2));
    loop.PumpUntilIdle();
    EXPECT_EQ(log, (Log{"b: lbuttondown 1,2"}));
}

// The cursor is where the window system's pointer is, also before any mouse
// message (a key opening a window at it); without a pointer to ask, it is
// where the last mouse message was.
TEST_F(InputStateTest, TheCursorIsThePointerWhereTheWindowSystemKnowsIt)
{
    b.PostMessage(WM_LBUTTONDOWN, 0, MakeLParam(5, 6));
    loop.PumpUntilIdle();
    EXPECT_EQ(InputState::GetCursorPos(), (CPoint{115, 96}));

    ScreenTestBackend backend;
    loop.SetBackend(&backend);
    EXPECT_EQ(InputState::GetCursorPos(), (CPoint{115, 96})) << "no pointer to ask";
    backend.pointer = CPoint{900, 20};
    EXPECT_EQ(InputState::GetCursorPos(), (CPoint{900, 20}));
    loop.SetBackend(nullptr);
}

} // namespace
