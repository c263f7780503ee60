/*
 * Drives the edit, list box, scroll bar, combo box and static controls through window messages,
 * then checks their state and what they tell their parent. Input is mostly posted, so it takes
 * effect when the loop is pumped, and checks on it have to follow a Pump. The parent records
 * command and scroll notifications as they arrive. Nothing clears those records within a test, so
 * the expected counts are running totals, not counts per step. Static text is checked without the
 * loop, by painting into a graphics object that records the format flags.
 */
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/InputState.h"
#include "platform/ui/ListBoxCtrl.h"
#include "platform/ui/ScrollBarCtrl.h"
#include "platform/ui/StaticCtrl.h"
#include "platform/ui/FixedPitchGraphics.h"

#include "DialogTestSupport.h"
#include "ScreenTestBackend.h"

#include <string>
#include <vector>

namespace {

// The parent that writes down its controls' notifications.
class Host : public Wnd {
public:
    // Destroys the window while Host is still whole: once this body ends, the two vectors are gone
    // and virtual calls no longer reach the overrides below.
    ~Host() override { DestroyWindow(); }
    std::vector<std::pair<unsigned, unsigned>> notes; // id, code
    // The position is the high word of WM_VSCROLL, which has meaning for the thumb codes; the
    // line, page and end codes are expected to carry 0.
    std::vector<std::pair<unsigned, int>> scrolls;    // code, position

protected:
    // The low word is the control's id and the high word its notification code. Returning true
    // reports the command as handled.
    bool OnCommand(WParam wParam, LParam) override
    {
        notes.emplace_back(LoWord(wParam), HiWord(wParam));
        return true;
    }
    // Scroll messages are noted and still passed on, so the base class handles them as it would
    // without the recording.
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message == WM_VSCROLL)
            scrolls.emplace_back(LoWord(wParam), static_cast<int>(HiWord(wParam)));
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

// Gives each test a fresh loop and parent window. Controls local to a test body are destroyed
// before TearDown, and those that a derived fixture holds before the host, so a control never
// outlives its parent object.
class ControlsTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so tests may rely on the
    // host window being there.
    void SetUp() override { ASSERT_TRUE(host.Create(L"", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400})); }
    // The focus is reached through a static call and is not part of the fixture, so it is cleared
    // here to keep one test from leaving it to the next.
    void TearDown() override { InputState::SetFocus(nullptr); }
    void Pump() { loop.PumpUntilIdle(); }
    // Counts exact pairs of id and code since the fixture was made. A check after a second action
    // must therefore add the notifications of the first.
    int Count(unsigned id, unsigned code) const
    {
        return static_cast<int>(std::count(host.notes.begin(), host.notes.end(), std::make_pair(id, code)));
    }

    // Declared before the host, so it is built first and destroyed last: the host's destructor
    // still has a loop around when it destroys the window.
    UILoop loop{UILoop::TimeSource::Manual};
    Host host;
};

// One row of the edit table: the style, limit and text to start with, the input, and the text and
// selection expected after it. Equal selStart and selEnd mean a bare caret. A limit of 0 does not
// stop the first case from growing "ab" to three characters.
struct EditCase {
    const char* name;
    unsigned style;
    unsigned limit;
    std::wstring start;
    // Keys (VK_*), or characters when above 0xFFFF (character | 0x10000);
    // VK_SHIFT toggles Shift.
    std::vector<unsigned> input;
    std::wstring text;
    int selStart;
    int selEnd;
};

// The added bit keeps characters apart from key codes in one list: Ch(L'1') is 0x10031, while a
// plain 0x31 would be posted as a key. It works for characters up to 0xFFFF, as the table loop
// masks the value back to 16 bits.
constexpr unsigned Ch(wchar_t character) { return 0x10000u | character; }

TEST_F(ControlsTest, EditKeysTable)
{
    // In "backspace and delete" the caret goes from 4 to 3, Backspace removes "c" to leave "abd",
    // Home moves to 0 and Delete removes "a", which gives "bd" with the caret at 0. In "shift
    // selects, typing replaces" two Lefts select 2 to 4, and "Z" takes the place of "cd".
    const EditCase cases[] = {
        {"typing appends at the end", 0, 0, L"ab", {Ch(L'c')}, L"abc", 3, 3},
        {"home then type", 0, 0, L"ab", {VK_HOME, Ch(L'x')}, L"xab", 1, 1},
        {"backspace and delete", 0, 0, L"abcd", {VK_LEFT, VK_BACK, VK_HOME, VK_DELETE}, L"bd", 0, 0},
        {"shift selects, typing replaces", 0, 0, L"abcd", {VK_SHIFT, VK_LEFT, VK_LEFT, VK_SHIFT, Ch(L'Z')}, L"abZ", 3, 3},
        {"shift+home selects to the start", 0, 0, L"abcd", {VK_LEFT, VK_SHIFT, VK_HOME, VK_SHIFT}, L"abcd", 0, 3},
        {"numbers only", ES_NUMBER, 0, L"", {Ch(L'1'), Ch(L'a'), Ch(L'-'), Ch(L'2')}, L"12", 2, 2},
        {"upper case", ES_UPPERCASE, 0, L"", {Ch(L'k'), Ch(L'ę')}, L"KĘ", 2, 2},
        {"the limit stops typing", 0, 3, L"ab", {Ch(L'c'), Ch(L'd')}, L"abc", 3, 3},
        {"read-only takes no edits", ES_READONLY, 0, L"ab", {Ch(L'c'), VK_BACK, VK_HOME, VK_DELETE}, L"ab", 0, 0},
        {"delete at the end does nothing", 0, 0, L"ab", {VK_DELETE}, L"ab", 2, 2},
    };
    for (const EditCase& test : cases) {
        EditCtrl edit;
        ASSERT_TRUE(edit.Create(test.start, WS_CHILD | WS_VISIBLE | test.style, {0, 0, 200, 20}, &host, 7));
        edit.SetLimitText(test.limit);
        edit.SetFocus();
        edit.SetSel(-1, -1);
        // Equal ends make an empty selection, so each case begins with the caret behind its last
        // character, at 2 for "ab", whatever the focus did to the selection.
        edit.SetSel(static_cast<int>(test.start.size()), static_cast<int>(test.start.size()));
        bool shift = false;
        for (unsigned input : test.input) {
            if (input == VK_SHIFT) {
                // The first VK_SHIFT in a row presses the key and the second releases it. A row
                // needs an even number of them, or Shift would still be down in the next case.
                shift = !shift;
                // Keys are posted to the host, yet the edit has to change: this relies on keyboard
                // messages being led to the window with the focus.
                host.PostMessage(shift ? WM_KEYDOWN : WM_KEYUP, VK_SHIFT);
            } else if (input > 0xFFFF) {
                host.PostMessage(WM_CHAR, input & 0xFFFF);
            } else {
                host.PostMessage(WM_KEYDOWN, input);
                // Backspace comes as a key and as a character, so both are posted. VK_BACK has the
                // same value, 8, as the backspace character.
                if (input == VK_BACK)
                    host.PostMessage(WM_CHAR, VK_BACK);
            }
        }
        Pump();
        int start = 0;
        int end = 0;
        edit.GetSel(start, end);
        EXPECT_EQ(edit.GetWindowText(), test.text) << test.name;
        EXPECT_EQ(start, test.selStart) << test.name;
        EXPECT_EQ(end, test.selEnd) << test.name;
    }
}

TEST_F(ControlsTest, EditTellsItsParentOfChangesAndMasksPasswords)
{
    EditCtrl edit;
    ASSERT_TRUE(edit.Create(L"", WS_CHILD | WS_VISIBLE | ES_PASSWORD, {0, 0, 200, 20}, &host, 7));
    // With room for two of the five characters typed below, the first two each give EN_CHANGE and
    // the other three each give EN_MAXTEXT.
    edit.SetLimitText(2);
    edit.SetFocus();
    PostText(host, L"tajne");
    Pump();
    EXPECT_EQ(edit.GetWindowText(), L"ta");
    // The mask touches what is displayed, one mark for each character; GetWindowText still returns
    // the real text.
    EXPECT_EQ(edit.GetDisplayText(), L"\u25CF\u25CF");
    EXPECT_EQ(Count(7, EN_CHANGE), 2);
    EXPECT_EQ(Count(7, EN_MAXTEXT), 3);
    EXPECT_EQ(Count(7, EN_SETFOCUS), 1);

    // A press places the caret, a drag with the button held selects.
    edit.SetPasswordChar(0);
    // With the mask off, x 0 is before the first character and x 150 past the end of two
    // characters, so the drag selects 0 to 2. The release must also give up the mouse capture.
    edit.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(0, 5));
    edit.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(150, 5));
    edit.PostMessage(WM_LBUTTONUP, 0, MakeLParam(150, 5));
    Pump();
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(Wnd::GetCapture(), nullptr);
}

TEST_F(ControlsTest, EditCopiesCutsAndPastesButNeverCopiesAPassword)
{
    // Pumps before it returns, so Ctrl is up again and the clipboard and text can be checked
    // straight after each call.
    const auto withControl = [&](unsigned key) {
        host.PostMessage(WM_KEYDOWN, VK_CONTROL);
        PostKey(host, key);
        host.PostMessage(WM_KEYUP, VK_CONTROL);
        Pump();
    };
    EditCtrl edit;
    ASSERT_TRUE(edit.Create(L"PKN ORLEN", WS_CHILD | WS_VISIBLE, {0, 0, 200, 20}, &host, 7));
    edit.SetFocus();
    // Characters 4 to 8 are the second word. The space before it is not selected, which is why the
    // text left by the cut ends with a space.
    edit.SetSel(4, 9);
    withControl('X');
    EXPECT_EQ(edit.GetWindowText(), L"PKN ");
    EXPECT_EQ(Clipboard::GetText(), L"ORLEN");
    edit.SetSel(0, 0);
    withControl('V');
    EXPECT_EQ(edit.GetWindowText(), L"ORLENPKN ");

    EditCtrl password;
    ASSERT_TRUE(password.Create(L"tajne", WS_CHILD | WS_VISIBLE | ES_PASSWORD, {0, 30, 200, 50}, &host, 8));
    password.SetFocus();
    // An end of -1 selects up to the end of the text. The copy and the cut must change neither
    // text nor clipboard, and the selection must outlast them, since the paste then replaces the
    // whole password.
    password.SetSel(0, -1);
    withControl('C');
    withControl('X');
    EXPECT_EQ(Clipboard::GetText(), L"ORLEN");
    EXPECT_EQ(password.GetWindowText(), L"tajne");
    withControl('V');
    EXPECT_EQ(password.GetWindowText(), L"ORLEN");
}

TEST_F(ControlsTest, ListBoxSortsSelectsScrollsAndNotifies)
{
    ListBoxCtrl list;
    ASSERT_TRUE(list.Create(L"", WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, {0, 0, 150, 100}, &host, 9));
    // Added from 30 down to 1, so that the order checked below can come only from LBS_SORT. The
    // leading zero makes text order equal number order; without it "10" would sort before "2".
    for (int i = 30; i > 0; --i)
        list.AddString(L"Pozycja " + std::wstring(i < 10 ? L"0" : L"") + std::to_wstring(i));
    EXPECT_EQ(list.GetText(0), L"Pozycja 01");
    // A start of -1 searches from the first item, and letter case is ignored. Item 07 has index 6,
    // as indexes start at 0.
    EXPECT_EQ(list.FindStringExact(-1, L"pozycja 07"), 6);
    list.SetFocus();
    PostKey(host, VK_END);
    Pump();
    EXPECT_EQ(list.GetCurSel(), 29);
    EXPECT_EQ(list.GetTopIndex(), 30 - list.GetVisibleCount());
    PostKey(host, VK_HOME);
    PostKey(host, VK_DOWN);
    Pump();
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetTopIndex(), 0);
    // End, Home and Down each moved the selection, to 29, 0 and 1, which makes three
    // notifications.
    EXPECT_EQ(Count(9, LBN_SELCHANGE), 3);
    // Selecting what is selected tells nothing; setting by code tells nothing.
    list.SetCurSel(5);
    PostKey(host, VK_HOME);
    PostKey(host, VK_HOME);
    Pump();
    EXPECT_EQ(Count(9, LBN_SELCHANGE), 4);

    // Sent rather than posted, so it has run when the call returns and needs no Pump. The cast
    // keeps the negative turn in the 16-bit high word. One notch down moves the top row from 0 to
    // 3.
    list.SendMessage(WM_MOUSEWHEEL, MakeWParam(0, static_cast<unsigned short>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(list.GetTopIndex(), 3);
    // The y coordinate falls in the second visible row: one pixel of border, one whole row and two
    // pixels more. With row 3 on top, that is item 4.
    list.PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(10, 1 + list.GetItemHeight() + 2));
    Pump();
    EXPECT_EQ(list.GetCurSel(), 4);
    EXPECT_EQ(Count(9, LBN_DBLCLK), 1);
    // Returns how many items are left, 29 of 30. The deleted item was the selected one, so no
    // selection remains.
    EXPECT_EQ(list.DeleteString(4), 29);
    EXPECT_EQ(list.GetCurSel(), -1);
}

TEST_F(ControlsTest, ScrollBarReportsWhatTheMouseDid)
{
    ScrollBarCtrl bar;
    ASSERT_TRUE(bar.Create(L"", WS_CHILD | WS_VISIBLE | SBS_VERT, {0, 0, 16, 216}, &host, 3));
    bar.SetScrollRange(0, 99);
    bar.SetPageSize(10);
    bar.SetScrollPos(200);
    // The highest position is 99 - 10 + 1 = 90, where the page just covers the last values, 90 to
    // 99.
    EXPECT_EQ(bar.GetScrollPos(), 90) << "clamped to the range less the page";
    bar.SetScrollPos(0);
    PostClick(bar, {8, 4});     // up arrow
    PostClick(bar, {8, 210});   // down arrow
    PostClick(bar, {8, 150});   // below the thumb
    int start = 0, length = 0;
    // Read before the clicks above have run. The result still holds when the drag is handled, as
    // the host notes the reports and never moves the bar.
    bar.GetThumb(start, length);
    bar.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(8, start + 2));
    bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(8, 400)); // far below: the end
    bar.PostMessage(WM_LBUTTONUP, 0, MakeLParam(8, 400));
    Pump();
    // Each of the three clicks gives its own code and then SB_ENDSCROLL. The drag is tracked to
    // 90, the highest position, though the mouse went far past the end, and it is closed by one
    // SB_ENDSCROLL of its own.
    const std::vector<std::pair<unsigned, int>> expected{
        {SB_LINEUP, 0},    {SB_ENDSCROLL, 0}, {SB_LINEDOWN, 0},      {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0},
        {SB_ENDSCROLL, 0}, {SB_THUMBTRACK, 90}, {SB_THUMBPOSITION, 0}, {SB_ENDSCROLL, 0}};
    EXPECT_EQ(host.scrolls, expected);
}

// Adds a focused drop-down list with four items, indexes 0 to 3 in the order added, and nothing
// chosen at first.
class ComboTest : public ControlsTest {
protected:
    void SetUp() override
    {
        // Has to come first: the combo box is created as a child of the host's window.
        ControlsTest::SetUp();
        ASSERT_TRUE(combo.Create(L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, {10, 10, 160, 32}, &host, 16));
        for (const wchar_t* text : {L"Akcje", L"Obligacje", L"Kontrakty", L"Opcje"})
            combo.AddString(text);
        combo.SetFocus();
    }
    ComboBoxCtrl combo;
};

TEST_F(ComboTest, KeysChangeTheChoiceOpenTheListAndChooseFromIt)
{
    // With nothing chosen, Down takes item 0, and the typed letter then moves on to item 1. Each
    // step notifies once.
    PostKey(host, VK_DOWN);
    PostText(host, L"o"); // the next item starting with "o"
    Pump();
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetWindowText(), L"Obligacje");
    EXPECT_EQ(Count(16, CBN_SELCHANGE), 2);

    PostKey(host, VK_F4);
    Pump();
    EXPECT_TRUE(combo.GetDroppedState());
    EXPECT_TRUE(combo.GetList().IsWindowVisible());
    EXPECT_EQ(combo.GetList().GetWindowRect().top, combo.GetWindowRect().bottom);
    // The two moves inside the open list are provisional: Escape drops them, so the choice stays 1
    // and no CBN_SELCHANGE is added.
    PostKey(host, VK_DOWN);
    PostKey(host, VK_DOWN);
    PostKey(host, VK_ESCAPE); // unchanged
    Pump();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(Count(16, CBN_SELCHANGE), 2);

    // Here Return accepts the move from 1 to 2 and notifies once. Both ways of closing, Escape and
    // Return, count towards CBN_CLOSEUP.
    PostKey(host, VK_F4);
    PostKey(host, VK_DOWN);
    PostKey(host, VK_RETURN);
    Pump();
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(Count(16, CBN_SELCHANGE), 3);
    EXPECT_EQ(Count(16, CBN_DROPDOWN), 2);
    EXPECT_EQ(Count(16, CBN_CLOSEUP), 2);
}

TEST_F(ComboTest, TheMouseChoosesInTheListAndAClickElsewhereClosesIt)
{
    PostClick(combo, {10, 5}); // opens
    Pump();
    ASSERT_TRUE(combo.GetDroppedState());
    // While the list is open the combo box has the capture, so it receives mouse messages meant
    // for the list, in its own coordinates.
    EXPECT_EQ(Wnd::GetCapture(), &combo);
    // The list's last item, in the combo's coordinates (the capture's).
    const int height = combo.GetList().GetItemHeight();
    // Below the box come one pixel of border and three whole rows; half a row more lands in the
    // middle of item 3. The release there makes the choice, without a press on the list.
    CPoint point{20, combo.GetClientRect().bottom + 1 + 3 * height + height / 2};
    combo.PostMessage(WM_MOUSEMOVE, 0, MakeLParam(point.x, point.y));
    combo.PostMessage(WM_LBUTTONUP, 0, MakeLParam(point.x, point.y));
    Pump();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetWindowText(), L"Opcje");
    EXPECT_EQ(Wnd::GetCapture(), nullptr);

    PostClick(combo, {10, 5});
    // The point lies to the right of both box and list. A press there closes the list and leaves
    // item 3 chosen.
    host.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(300, 250)); // elsewhere
    Pump();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 3);
}

// A template gives a list one row of room (30 units): dropped, by F4,
// Alt+Down or a click, it shows a row for each item up to thirty, below the box, or
// above it when the screen ends first, never past the screen's edges.
TEST_F(ControlsTest, ADroppedListShowsItsItemsUpToThirtyRowsOnTheScreen)
{
    // Gives the loop a screen of known size, so the edges the list must respect do not depend on
    // the machine.
    ScreenTestBackend backend({1280, 1000});
    loop.SetBackend(&backend);
    struct Case {
        const char* name;
        int items;
        CPoint at; // the box's top left on the screen
        int rows;
        bool above;
    };
    // At y 900 fewer than 100 pixels remain under the box, so twelve rows have to go above it. At
    // x 1250 a box 160 wide runs past the right edge at 1280; the list must keep that width, so it
    // has to shift left.
    const Case cases[] = {
        {"a few items", 4, {100, 100}, 4, false},
        {"twelve items", 12, {100, 100}, 12, false},
        {"more than thirty", 45, {100, 100}, 30, false},
        {"near the screen's foot", 12, {100, 900}, 12, true},
        {"at the right edge", 3, {1250, 100}, 3, false},
    };
    for (const Case& test : cases) {
        for (const char* way : {"F4", "Alt+Down", "a click"}) {
            // Each round has its own parent, declared before the combo box so that it is destroyed
            // after it.
            Host window;
            const CRect place{test.at.x, test.at.y, test.at.x + 200, test.at.y + 60};
            ASSERT_TRUE(window.Create(L"", WS_POPUP | WS_VISIBLE, place));
            ComboBoxCtrl combo;
            // 30 units of a template: the box and about one row.
            ASSERT_TRUE(combo.Create(L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, {0, 0, 160, 49}, &window, 16));
            for (int i = 0; i < test.items; ++i)
                combo.AddString(L"Pozycja " + std::to_wstring(i));
            combo.SetFocus();
            const std::string name = std::string(test.name) + ", by " + way;
            if (name.ends_with("click"))
                PostClick(combo, {10, 5});
            else if (name.ends_with("F4"))
                PostKey(combo, VK_F4);
            else
                combo.PostMessage(WM_SYSKEYDOWN, VK_DOWN); // Alt held: a system key
            Pump();
            ASSERT_TRUE(combo.GetDroppedState()) << name;
            const CRect list = combo.GetList().GetWindowRect();
            const CRect box = combo.GetWindowRect();
            // Whole rows that fit in the list's client area; the division drops any remainder.
            EXPECT_EQ(combo.GetList().GetClientRect().Height() / combo.GetList().GetItemHeight(), test.rows) << name;
            EXPECT_EQ(test.above ? list.bottom : list.top, test.above ? box.top : box.bottom) << name;
            EXPECT_TRUE(list.left >= 0 && list.top >= 0 && list.right <= 1280 && list.bottom <= 1000) << name;
            EXPECT_EQ(list.Width(), box.Width()) << name;
            // Closes the list before the combo box and its parent go out of scope.
            PostKey(combo, VK_ESCAPE);
            Pump();
        }
    }
    // The backend is local to this test while the loop belongs to the fixture and outlives it, so
    // the loop must let go of it here.
    loop.SetBackend(nullptr);
}

TEST_F(ControlsTest, ADropDownComboEditsItsTextAndTellsItsParent)
{
    ComboBoxCtrl combo;
    ASSERT_TRUE(combo.Create(L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, {10, 10, 160, 32}, &host, 17));
    combo.AddString(L"PKN");
    combo.AddString(L"PKO");
    combo.SetFocus();
    // Focus given to the combo box has to pass on to its inner edit, which is what receives the
    // typing below.
    EXPECT_EQ(Wnd::GetFocus(), combo.GetEdit());
    PostText(host, L"KG");
    Pump();
    EXPECT_EQ(combo.GetWindowText(), L"KG");
    EXPECT_EQ(Count(17, CBN_EDITCHANGE), 2);
    // The typed text matches no item, so Down starts from no choice and takes item 0. Its text
    // replaces what was typed, in the combo box and in the edit alike.
    PostKey(host, VK_DOWN); // from the edit: the combo's key
    Pump();
    EXPECT_EQ(combo.GetWindowText(), L"PKN");
    EXPECT_EQ(combo.GetEdit()->GetWindowText(), L"PKN");
}

// Measures as FixedPitchGraphics and keeps the formats texts are drawn with.
class FormatRecordingGraphics : public FixedPitchGraphics {
public:
    // Every call is recorded, measuring calls included. The base class still does the work, so the
    // caller gets its usual result and rectangle.
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        formats.push_back(format);
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    std::vector<unsigned> formats;
};

TEST(StaticCtrlTest, ATextThatFitsOnOneLineIsDrawnAsAPlainLineAndOthersAreBroken)
{
    struct Case {
        const wchar_t* text;
        unsigned style;
        bool singleLine;
    };
    const Case cases[] = {
        {L"liczba", SS_CENTER, true},
        {L"liczba zleceń w arkuszu", SS_LEFT, false}, // wider than the control
        {L"dwie\nlinie", SS_LEFT, false},
        {L"&Plik", SS_LEFT, false},                  // the access key stays underlined
        {L"&Plik", SS_LEFT | SS_NOPREFIX, true},
    };
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_VISIBLE, {0, 0, 200, 100}));
    for (const Case& test : cases) {
        StaticCtrl label;
        ASSERT_TRUE(label.Create(test.text, WS_CHILD | WS_VISIBLE | test.style, {0, 0, 80, 40}, &parent));
        FormatRecordingGraphics graphics;
        label.Paint(graphics);
        // One paint must make exactly one DrawText call; a control that also measured through
        // DrawText would fail here.
        ASSERT_EQ(graphics.formats.size(), 1u) << test.text;
        const unsigned format = graphics.formats.front();
        EXPECT_EQ((format & DT_SINGLELINE) != 0, test.singleLine) << test.text;
        // Exactly one of the two flags is expected: a line drawn plainly has no word breaking, and
        // a broken text is not marked as a single line.
        EXPECT_EQ((format & DT_WORDBREAK) != 0, !test.singleLine) << test.text;
        EXPECT_EQ(format & (DT_CENTER | DT_RIGHT), test.style == SS_CENTER ? DT_CENTER : 0u) << test.text;
    }
}

} // namespace
