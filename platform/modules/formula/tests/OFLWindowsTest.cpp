/*
 * Drives the formula editor and the strategy tester as a user would, with key and character
 * messages, list selections and menu commands, then compares the windows with the facade and with
 * the saved files. Each test starts in a scratch folder holding one folder and one open script.
 * Windows are opened through the facade, which hands back pointers to them. The UI loop runs on a
 * manual time source, so tests that depend on elapsed time advance it with RunFor.
 */
#include "platform/modules/formula/OFLEditorWnd.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/formula/StrategyTesterWnd.h"

#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

class RefreshCounter : public ::testing::NiceMock<MockAppMediator> {
public:
    void RefreshUdiGallery() override { ++refreshes; }
    int refreshes = 0;
};

class OFLWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = UniqueTestFolder("oflwnd");
        fs::remove_all(root);
        fs::create_directories(root);
        OPath::SetTestRoot(OPath::FromFsPath(root));
        PluginBase::Init(&mediator);
        ofl.NewFolder();
        ofl.NewScript(); // selected and opened
    }
    // Focus is kept globally in InputState, so it is cleared here; otherwise the next test could
    // start with the focus of this one. The library is cleaned first, while the mediator and the
    // test root still stand.
    void TearDown() override
    {
        ofl.CleanupOFLLibrary();
        InputState::SetFocus(nullptr);
        PluginBase::NullifyAppMediator();
        OPath::SetTestRoot(L"");
        fs::remove_all(root);
    }
    // Call this only while the editor is closed: ToggleIDE would close an open one, and
    // GetEditorWnd then gives null, which is dereferenced here.
    OFLEditorWnd& OpenEditor()
    {
        ofl.ToggleIDE(nullptr);
        EXPECT_TRUE(ofl.IsIDEOpended());
        return *ofl.GetEditorWnd();
    }
    // Enter is sent as a key press and other characters as WM_CHAR, since the control splits lines
    // on VK_RETURN. Messages go straight to the window given, whatever has the focus.
    void Type(Wnd& window, const std::wstring& text)
    {
        for (const wchar_t c : text)
            if (c == L'\n')
                window.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
            else
                window.SendMessage(WM_CHAR, c, 0);
    }
    // All four prices of a bar equal its close, so expected trade prices can be read straight from
    // the list. Bars fall on consecutive days of one month, which limits the list to 31 closes.
    static std::vector<PriceBar> Bars(std::initializer_list<double> closes)
    {
        std::vector<PriceBar> bars;
        int day = 1;
        for (const double close : closes)
            bars.push_back({NDateTime(2026, 3, day++), close, close, close, close, 100});
        return bars;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    UILoop loop{UILoop::TimeSource::Manual};
    fs::path root;
    RefreshCounter mediator;
    OFLFasade& ofl = OFLFasade::Instance();
};

TEST_F(OFLWindowsTest, ToggleOpensAndClosesTheEditorAndAUserCloseCounts)
{
    OpenEditor();
    ofl.ToggleIDE(nullptr);
    EXPECT_FALSE(ofl.IsIDEOpended());
    OFLEditorWnd& editor = OpenEditor();
    // Closing the window by message, as its close button does, must leave the facade in the same
    // state as a toggle: flag down and pointer null.
    editor.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(ofl.IsIDEOpended());
    EXPECT_EQ(ofl.GetEditorWnd(), nullptr);
}

TEST_F(OFLWindowsTest, TypedScriptWithAnErrorShowsLineAndColumnAndSavingItMakesItDrawable)
{
    OFLEditorWnd& editor = OpenEditor();
    ScriptTextCtrl& text = editor.Text();
    // The editor opens already showing the active script.
    EXPECT_EQ(text.GetScript(), ofl.GetActiveScriptText());
    text.SetScript(L"");
    text.SetFocus();
    Type(text, L"x = C * 2\nplot: MA(x, 3) +");
    EXPECT_EQ(ofl.GetActiveScriptText(), L"x = C * 2\nplot: MA(x, 3) +"); // edits reach the library as typed
    EXPECT_TRUE(ofl.IsActiveScriptModified());

    EXPECT_FALSE(editor.CheckScript());
    EXPECT_TRUE(editor.IsStatusError());
    // Searching backwards from position 0 is a starts-with test; the column number after the
    // prefix is left open.
    EXPECT_EQ(editor.GetStatusText().rfind(L"Linia 2, kolumna ", 0), 0u) << editor.GetStatusText();
    // The check marks the faulty line and also moves the caret to it.
    EXPECT_EQ(text.GetMarkedErrorLine(), 2);
    EXPECT_EQ(text.GetCaretLine(), 2);

    // Fixing the text clears the mark; saving writes the file and refreshes the gallery.
    text.SendMessage(WM_KEYDOWN, VK_END, 0);
    // Two presses from the end of the line remove the plus sign and the space before it, leaving
    // "plot: MA(x, 3)".
    text.SendMessage(WM_KEYDOWN, VK_BACK, 0);
    text.SendMessage(WM_KEYDOWN, VK_BACK, 0);
    // 0 means that no line is marked, as lines count from 1.
    EXPECT_EQ(text.GetMarkedErrorLine(), 0);
    // The fixture has already caused refreshes by making a folder and a script, so only growth
    // from this point counts.
    const int refreshes = mediator.refreshes;
    EXPECT_TRUE(editor.SaveScript()) << editor.GetStatusText();
    EXPECT_FALSE(editor.IsStatusError());
    EXPECT_GT(mediator.refreshes, refreshes);
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(
        OPath::Combine(OPath::Combine(OFLFasade::GetScriptsFolder(), L"Nowy folder"), ofl.GetActiveScriptName() + L".ofl"),
        bytes));
    EXPECT_NE(bytes.find("plot: MA(x, 3)"), std::string::npos);
    bool drawable = false;
    // The fixture made just one script, so a drawable entry can only be the one saved above.
    ofl.ForEachAvailableUDI([&](const ScriptFileInfo& info) { drawable |= info.IsDrawable(); });
    EXPECT_TRUE(drawable);
}

TEST_F(OFLWindowsTest, LineEditingJoinsAndSplitsLines)
{
    ScriptTextCtrl& text = OpenEditor().Text();
    text.SetScript(L"ab\ncd");
    // Line first, then column, both from 1: the caret stands before "c".
    text.SetCaret(2, 1);
    text.SendMessage(WM_KEYDOWN, VK_BACK, 0); // joins with the line above
    EXPECT_EQ(text.GetScript(), L"abcd");
    // Column 3 is the seam between "b" and "c", so the Enter that follows splits the text at the
    // same place again.
    EXPECT_EQ(text.GetCaretColumn(), 3);
    text.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(text.GetScript(), L"ab\ncd");
    // After the split the caret is on the second line. Up and End bring it behind "b", where
    // Delete takes out the line break.
    text.SendMessage(WM_KEYDOWN, VK_UP, 0);
    text.SendMessage(WM_KEYDOWN, VK_END, 0);
    text.SendMessage(WM_KEYDOWN, VK_DELETE, 0); // joins with the line below
    EXPECT_EQ(text.GetScript(), L"abcd");
    text.SetCaret(9, 9); // clamped to the text
    EXPECT_EQ(text.GetCaretLine(), 1);
    // "abcd" has 4 characters, and the last caret position is one past them.
    EXPECT_EQ(text.GetCaretColumn(), 5);
}

TEST_F(OFLWindowsTest, TheEditorOpensOverThePanelBelowTheRibbon)
{
    Wnd frame;
    // The frame is placed away from the screen's corner on purpose. An editor positioned in the
    // panel's own coordinates, starting at 0, would land left of and above the panel and fail the
    // checks.
    ASSERT_TRUE(frame.Create(L"Valmoro", WS_OVERLAPPEDWINDOW, {100, 50, 1300, 950}, nullptr));
    Wnd view;   // the panel's view, under a ribbon 150 pixels high
    ASSERT_TRUE(view.Create(L"", WS_CHILD | WS_VISIBLE, {0, 150, 1200, 900}, &frame));
    ofl.ToggleIDE(&view);
    ASSERT_TRUE(ofl.IsIDEOpended());
    const CRect editor = ofl.GetEditorWnd()->GetWindowRect();
    const CRect panel = view.GetWindowRect();
    EXPECT_GE(editor.top, panel.top);
    EXPECT_GE(editor.left, panel.left);
    EXPECT_LE(editor.bottom, panel.bottom);
    // Closes the editor while the view and the frame, both locals of this test, still exist.
    ofl.ToggleIDE(&view);
}

TEST_F(OFLWindowsTest, SelectingKeysWorkAsInAnyEditor)
{
    ScriptTextCtrl& text = OpenEditor().Text();
    text.SetFocus();
    // Modifier state is global in InputState, so it is set just before the key and cleared right
    // after; a Ctrl left on would affect the typing that follows.
    const auto key = [&](unsigned code, bool control, bool shift) {
        InputState::FollowModifiers(control, shift, false);
        text.SendMessage(WM_KEYDOWN, code, 0);
        InputState::FollowModifiers(false, false, false);
    };
    text.SetScript(L"x = C\nplot: x");
    key('A', true, false);
    EXPECT_EQ(text.GetSelectedText(), L"x = C\nplot: x");
    Type(text, L"y");   // typing replaces the selection
    EXPECT_EQ(text.GetScript(), L"y");

    text.SetScript(L"ab\ncd\nef");
    // The caret stands between "c" and "d", so the selection back to the start is "ab", the line
    // break and "c".
    text.SetCaret(2, 2);
    key(VK_HOME, true, true);   // Ctrl+Shift+Home: to the start of the text
    EXPECT_EQ(text.GetSelectedText(), L"ab\nc");
    key(VK_DELETE, false, false);
    EXPECT_EQ(text.GetScript(), L"d\nef");
    // The deletion left the caret at the very start, so selecting to the end takes the whole text.
    key(VK_END, true, true);   // Ctrl+Shift+End: to its end
    EXPECT_EQ(text.GetSelectedText(), L"d\nef");
    key('C', true, false);
    key(VK_RIGHT, false, false);   // an arrow without Shift drops the selection
    EXPECT_EQ(text.GetSelectedText(), L"");
    // The caret was left at the end of the text, so the copied "d\nef" is appended to the original
    // one.
    key('V', true, false);
    EXPECT_EQ(text.GetScript(), L"d\nefd\nef");
    // Two steps left with Shift select "ef", and one Backspace then removes both letters together.
    key(VK_LEFT, false, true);
    key(VK_LEFT, false, true);
    key(VK_BACK, false, false);
    EXPECT_EQ(text.GetScript(), L"d\nefd\n");
}

TEST_F(OFLWindowsTest, StartValueOfThisGoesIntoTheScriptOnSaveAndLettersAreRefused)
{
    OFLEditorWnd& editor = OpenEditor();
    Wnd* value = editor.GetDlgItem(OFLEditorWnd::kThisValue);
    ASSERT_NE(value, nullptr);
    // The box takes a decimal comma, while the script line is written with a point: "2,5" becomes
    // "THIS = 2.5".
    value->SetWindowText(L"2,5");
    EXPECT_TRUE(editor.SaveScript());
    EXPECT_DOUBLE_EQ(ofl.GetThisStartValue(), 2.5);
    EXPECT_NE(editor.Text().GetScript().find(L"THIS = 2.5"), std::wstring::npos) << editor.Text().GetScript();

    value->SetWindowText(L"abc");
    // A value that is not a number makes the whole save fail, and the library keeps the earlier
    // 2.5.
    EXPECT_FALSE(editor.SaveScript());
    EXPECT_TRUE(editor.IsStatusError());
    EXPECT_DOUBLE_EQ(ofl.GetThisStartValue(), 2.5);
}

// The ribbon's "Start" box sets the value in the library: the open editor's
// box and text follow it, while a value typed in the editor and not yet
// saved is left alone.
TEST_F(OFLWindowsTest, TheEditorFollowsAStartValueSetElsewhere)
{
    OFLEditorWnd& editor = OpenEditor();
    Wnd* value = editor.GetDlgItem(OFLEditorWnd::kThisValue);
    ASSERT_NE(value, nullptr);
    // Set in the library directly, past the editor, which catches up while the loop below runs.
    ofl.SetThisStartValue(5.5);
    loop.RunFor(std::chrono::milliseconds(600));
    // The box shows three decimals and a comma, but the script has the short form 5.5.
    EXPECT_EQ(value->GetWindowText(), L"5,500");
    EXPECT_EQ(editor.Text().GetScript(), ofl.GetActiveScriptText());
    EXPECT_NE(editor.Text().GetScript().find(L"THIS = 5.5"), std::wstring::npos) << editor.Text().GetScript();

    // The box now differs from the library's 5.5. Running the loop for the same time as before
    // must not overwrite it; the 7 reaches the library only through SaveScript.
    value->SetWindowText(L"7");
    loop.RunFor(std::chrono::milliseconds(600));
    EXPECT_EQ(value->GetWindowText(), L"7") << "typed, not yet saved";
    EXPECT_TRUE(editor.SaveScript());
    EXPECT_DOUBLE_EQ(ofl.GetThisStartValue(), 7.0);
}

TEST_F(OFLWindowsTest, SwitchingScriptsInTheExplorerSavesWhatWasTyped)
{
    const std::wstring first = ofl.GetActiveScriptName();
    // The new script becomes the open one, so the typing below goes into it and not into the
    // first.
    ofl.NewScript();
    OFLEditorWnd& editor = OpenEditor();
    editor.Text().SetFocus();
    Type(editor.Text(), L"// zmiana\n");
    ListBoxCtrl& explorer = editor.Explorer();
    // Scripts are listed under their folder with an indent of four spaces, which must be part of
    // an exact search.
    const int index = explorer.FindStringExact(-1, L"    " + first);
    ASSERT_GE(index, 0);
    explorer.SelectByUser(index);
    EXPECT_EQ(ofl.GetActiveScriptName(), first);
    EXPECT_EQ(editor.Text().GetScript(), ofl.GetActiveScriptText());
    // Returns to the second script, whose name is whichever of the two the first one does not
    // have.
    ofl.SelectScript(L"Nowy folder", first == L"Nowa formuła" ? L"Nowa formuła 2" : L"Nowa formuła");
    ASSERT_TRUE(ofl.OpenSelectedScript());
    // The line was typed at the start of the text, and it is there again after a switch away and
    // back without an explicit save.
    EXPECT_EQ(ofl.GetActiveScriptText().rfind(L"// zmiana\n", 0), 0u);
}

TEST_F(OFLWindowsTest, EditScriptOpensTheEditorOnTheScript)
{
    const std::wstring alias = L"Nowy folder/" + ofl.GetActiveScriptName();
    // Makes another script active, so EditScript has to switch back to the first and not merely
    // open the window.
    ofl.NewScript();
    ASSERT_NE(L"Nowy folder/" + ofl.GetActiveScriptName(), alias);
    EXPECT_TRUE(ofl.EditScript(alias, nullptr));
    EXPECT_TRUE(ofl.IsIDEOpended());
    EXPECT_EQ(L"Nowy folder/" + ofl.GetActiveScriptName(), alias);
    ListBoxCtrl& explorer = ofl.GetEditorWnd()->Explorer();
    ASSERT_GE(explorer.GetCurSel(), 0);
    // Cuts off the four-space indent to get the bare script name.
    EXPECT_EQ(L"Nowy folder/" + explorer.GetText(explorer.GetCurSel()).substr(4), alias);
    EXPECT_FALSE(ofl.EditScript(L"Nowy folder/brak", nullptr));
}

TEST_F(OFLWindowsTest, TesterListsTradesOfTheOpenScriptOverTheChartHistory)
{
    ofl.SetActiveScriptText(L"buy: C > C[1]\nsell: C < C[1]");
    bool chartOpen = true;
    // The source fills in the bars and caption and returns whether there is a chart. It captures
    // chartOpen by reference, so the test can close the chart later without setting a new source.
    ofl.SetHistorySource([&](std::vector<PriceBar>& bars, std::wstring& caption) {
        bars = Bars({10, 12, 11, 13, 9});
        caption = L"KGHM";
        return chartOpen;
    });
    ofl.OpenStrategyTesterIDE(nullptr);
    StrategyTesterWnd* tester = ofl.GetStrategyTesterWnd();
    ASSERT_NE(tester, nullptr);
    // An empty message stands for a successful run.
    EXPECT_TRUE(tester->GetMessage().empty()) << tester->GetMessage();
    // Bought at 12, sold at 11; bought at 13, sold at 9.
    ASSERT_EQ(tester->GetReport().trades.size(), 2u);
    // The first trade gives 11 - 12 = -1 and the second 9 - 13 = -4, together -5.
    EXPECT_DOUBLE_EQ(tester->GetReport().totalResult, -5.0);

    // Errors: no chart, then a script without conditions.
    chartOpen = false;
    EXPECT_FALSE(tester->Run());
    EXPECT_FALSE(tester->GetMessage().empty());
    // A failed run also empties the report, so trades of the earlier run do not stay on show.
    EXPECT_TRUE(tester->GetReport().trades.empty());
    chartOpen = true;
    ofl.SetActiveScriptText(L"plot: C");
    ofl.OpenStrategyTesterIDE(nullptr); // the open tester runs again
    EXPECT_EQ(ofl.GetStrategyTesterWnd(), tester);
    EXPECT_FALSE(tester->GetMessage().empty());
}

} // namespace

// Stands after the unnamed namespace closes, yet can still use its fixture, as those names stay
// visible to the end of the file.
TEST_F(OFLWindowsTest, AFirstUserWritesChecksAndSavesAFormulaFromAnEmptyScriptsFolder)
{
    // Undoes the fixture's start: its folder and open script are dropped from memory first and
    // then from disk.
    ofl.CleanupOFLLibrary();
    fs::remove_all(OPath::ToFsPath(OFLFasade::GetScriptsFolder()));

    // The explorer starts with a folder of its own, selected.
    OFLEditorWnd& editor = OpenEditor();
    ASSERT_EQ(editor.Explorer().GetCount(), 1);
    EXPECT_EQ(editor.Explorer().GetText(0), L"[Moje formuły]");
    EXPECT_EQ(editor.Explorer().GetCurSel(), 0);
    EXPECT_FALSE(editor.Text().IsWindowEnabled()) << "no formula open yet";

    // Its context menu makes a new formula, which opens for typing.
    const auto menuEntry = [&](unsigned id) {
        // Gives three outcomes: no value when the entry is missing, false when it is grayed, true
        // when it can be used. Comparing with true or false therefore also proves that the entry
        // exists. The menu is built anew on each call and so reflects the current state.
        for (const MenuItem& item : editor.BuildContextMenu())
            if (item.kind == MenuItem::Kind::Command && item.id == id)
                return std::optional<bool>(!item.grayed);
        return std::optional<bool>();
    };
    EXPECT_EQ(menuEntry(OFLEditorWnd::kMenuNewFolder), true);
    EXPECT_EQ(menuEntry(OFLEditorWnd::kMenuNewScript), true);
    EXPECT_EQ(menuEntry(OFLEditorWnd::kMenuSave), false);
    editor.RunMenuCommand(OFLEditorWnd::kMenuNewScript);
    ASSERT_TRUE(ofl.HasActiveScript());
    // The folder's row plus one for the new script.
    EXPECT_EQ(editor.Explorer().GetCount(), 2);
    ScriptTextCtrl& text = editor.Text();
    EXPECT_TRUE(text.IsWindowEnabled());
    EXPECT_EQ(menuEntry(OFLEditorWnd::kMenuSave), true);
    EXPECT_EQ(menuEntry(OFLEditorWnd::kMenuCheck), true);

    text.SetScript(L"");
    text.SetFocus();
    // The trailing asterisk lacks its right operand, which gives the check something to report.
    Type(text, L"plot: MA(C, 5) *");
    editor.RunMenuCommand(OFLEditorWnd::kMenuCheck);
    EXPECT_TRUE(editor.IsStatusError());
    // Removes only the asterisk. The space before it stays, which is why the saved bytes end in a
    // space.
    text.SendMessage(WM_KEYDOWN, VK_BACK, 0);
    editor.RunMenuCommand(OFLEditorWnd::kMenuSave);
    EXPECT_FALSE(editor.IsStatusError()) << editor.GetStatusText();
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(OPath::Combine(OPath::Combine(OFLFasade::GetScriptsFolder(), L"Moje formuły"),
                                                ofl.GetActiveScriptName() + L".ofl"),
                                 bytes));
    EXPECT_EQ(bytes, "plot: MA(C, 5) ");
}
