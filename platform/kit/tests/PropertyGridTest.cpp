/*
 * Drives a property grid through posted keys, characters and mouse messages, then checks its rows,
 * selection, column split, in-place editors and notifications. The fixture puts the grid in an
 * owner window that stores the value text carried by each change notification. Its grid holds
 * seven rows but is only five rows high, so scrolling can be checked with exact numbers. Posted
 * input takes effect when the manual-time loop is pumped, which the key and typing helpers do
 * before they return.
 */
#include "platform/kit/PropertyGrid.h"
#include "platform/kit/PropertyGridItemBool.h"
#include "platform/kit/PropertyGridItemEnum.h"
#include "platform/kit/PropertyGridItemNumber.h"
#include "platform/kit/PropertyGridItemReadOnly.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

// A parent that records the grid's notifications.
class Owner : public Wnd {
public:
    std::vector<std::wstring> changed;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        // The lParam carries the changed item, and its text is read during the notification, so
        // the list holds the value as it was then, even if the item changes later.
        if (message == PropertyGrid::NotifyMessage && wParam == PropertyGrid::ValueChanged)
            changed.push_back(reinterpret_cast<PropertyGridItem*>(lParam)->GetValue());
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

struct PropertyGridFixture : testing::Test {
    UILoop loop{UILoop::TimeSource::Manual};
    // Members are destroyed in reverse order: the grid goes before its parent window, and the loop
    // outlives both.
    Owner owner;
    PropertyGrid grid;
    // These pointers do not own anything. The items are moved into the grid's tree, so a test must
    // not use them after ResetContent.
    PropertyGridItem* text = nullptr;
    PropertyGridItemNumber* port = nullptr;
    PropertyGridItemEnum* choice = nullptr;
    PropertyGridItem* password = nullptr;
    PropertyGridItemCategory* inner = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(owner.Create(L"", WS_VISIBLE, {0, 0, 400, 300}));
        // The visible rows will be 0 top, 1 text, 2 port, 3 inner, 4 choice, 5 password and 6 the
        // read-only one. With room for five, the furthest top row is 7 - 5 = 2.
        ASSERT_TRUE(grid.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 300, 5 * PropertyGrid::RowHeight}, &owner));
        PropertyGridItemCategory& top = grid.AddCategory(L"");
        text = &top.AddChildItem(std::make_unique<PropertyGridItem>(L"Adres", L"a"));
        port = &top.AddChildItem(std::make_unique<PropertyGridItemNumber>(L"Port", 80));
        inner = &top.AddChildItem(std::make_unique<PropertyGridItemCategory>(L"Serwer"));
        auto list = std::make_unique<PropertyGridItemEnum>(L"Tryb");
        list->AddConstraint(L"Jeden", 1);
        list->AddConstraint(L"Dwa", 2);
        // Starting on the first constraint lets a single Down in the drop-down reach the second.
        list->SetCurrentData(1);
        choice = &inner->AddChildItem(std::move(list));
        auto secret = std::make_unique<PropertyGridItem>(L"Hasło", L"x1");
        secret->SetPassword(true);
        password = &inner->AddChildItem(std::move(secret));
        inner->AddChildItem(std::make_unique<PropertyGridItemReadOnly>(L"Wersja", L"4"));
        top.ExpandAll();
        grid.SetFocus();
        loop.PumpUntilIdle();
    }
    void Key(unsigned key)
    {
        grid.PostMessage(WM_KEYDOWN, key);
        grid.PostMessage(WM_KEYUP, key);
        loop.PumpUntilIdle();
    }
    // Characters are posted to the grid even while an editor is open; the tests count on them
    // reaching the editor's text.
    void Type(const std::wstring& typed)
    {
        for (wchar_t character : typed)
            grid.PostMessage(WM_CHAR, character);
        loop.PumpUntilIdle();
    }
};

TEST_F(PropertyGridFixture, RowsKeepTheOrderOfAddingAndFollowExpansion)
{
    EXPECT_EQ(grid.GetVisibleRows().size(), 7u);
    EXPECT_EQ(grid.GetSelectedItem(), grid.GetCategories()[0].get()) << "the focus selects the first row";
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    ASSERT_EQ(grid.GetSelectedItem(), inner);
    // Collapsing the inner category hides its three children, 7 - 3 = 4 rows; Right must bring
    // them back for End to reach the last one.
    Key(VK_LEFT);
    EXPECT_EQ(grid.GetVisibleRows().size(), 4u);
    Key(VK_RIGHT);
    Key(VK_END);
    EXPECT_EQ(grid.GetSelectedItem()->GetCaption(), L"Wersja");
    EXPECT_EQ(grid.GetTopRow(), 2) << "the selection is scrolled into view";
    Key(VK_HOME);
    EXPECT_EQ(grid.GetTopRow(), 0);
    grid.SetSelectedItem(password);
    inner->Collapse();
    grid.SendMessage(WM_KEYDOWN, VK_LEFT);
    EXPECT_EQ(grid.GetSelectedItem(), inner) << "Left goes to the parent";
}

TEST_F(PropertyGridFixture, TheNamesColumnWidensForALongNameUpToThreeFifths)
{
    // At a client width of 300 the split stands at 120 for short names and can go no further than
    // 180.
    const int width = grid.GetClientRect().Width();
    EXPECT_EQ(grid.GetSplitterPos(), width * 2 / 5) << "short names";
    const auto measure = ScreenGraphics::Create();
    measure->SetFont(Font{});
    const std::wstring name = L"Zakładki ekranów i okien";
    PropertyGridItem& top = *grid.GetCategories()[0];
    top.AddChildItem(std::make_unique<PropertyGridItem>(name, L"19"));
    ASSERT_EQ(grid.GetVisibleRows().back()->GetCaption(), name);
    EXPECT_GT(grid.GetSplitterPos(), PropertyGrid::IndentWidth + measure->GetTextExtent(name).cx);
    EXPECT_LE(grid.GetSplitterPos(), width * 3 / 5);
    top.AddChildItem(std::make_unique<PropertyGridItem>(std::wstring(200, L'W'), L"1"));
    EXPECT_EQ(grid.GetSplitterPos(), width * 3 / 5) << "some room stays for the values";
}

TEST_F(PropertyGridFixture, TypingEditsInPlaceAndEnterTakesAReadableValueOnce)
{
    grid.SetSelectedItem(port);
    // The first character replaces the old value instead of extending it: 80 followed by these
    // keys gives 8443, not 808443.
    Type(L"8");
    ASSERT_TRUE(grid.IsEditing());
    Type(L"443");
    Key(VK_RETURN);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(port->GetNumber(), 8443);
    EXPECT_EQ(owner.changed, (std::vector<std::wstring>{L"8443"}));

    std::vector<std::wstring> told;
    // The hook answers in place of a real message box, which would otherwise wait for a user.
    SetMessageBoxHook([&](const std::wstring& message, const std::wstring&, unsigned) {
        told.push_back(message);
        return static_cast<int>(IDOK);
    });
    Type(L"x");
    Key(VK_RETURN);
    // The hook captures the local list by reference, so it has to be removed before the test ends.
    SetMessageBoxHook({});
    EXPECT_EQ(port->GetNumber(), 8443) << "a text that does not read keeps the value";
    EXPECT_EQ(told, (std::vector<std::wstring>{
                        L"Wartość \"x\" nie pasuje do pola \"Port\". Pozostaje \"8443\"."}))
        << "and the user is told";
    // Return opens the editor on the full current text when none is open, and a second Return
    // closes it. The text is the same, so the count of notifications stays at one.
    Key(VK_RETURN);
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.GetInplaceEditor()->GetWindowText(), L"8443");
    Key(VK_RETURN);
    EXPECT_EQ(owner.changed.size(), 1u) << "an unchanged value is not told";
}

TEST_F(PropertyGridFixture, EscapeDropsTheEditAndLeavingTheEditorTakesIt)
{
    grid.SetSelectedItem(text);
    Type(L"b");
    Key(VK_ESCAPE);
    EXPECT_EQ(text->GetValue(), L"a");
    Type(L"c");
    // Moving the focus to the owner ends the edit as Return would, in contrast to Escape above.
    owner.SetFocus();
    loop.PumpUntilIdle();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(text->GetValue(), L"c");
}

TEST_F(PropertyGridFixture, ConstraintsAreChosenFromADropDownAndPasswordsEditMasked)
{
    grid.SetSelectedItem(choice);
    Key(VK_F4);
    ASSERT_TRUE(grid.IsEditing());
    auto* combo = dynamic_cast<ComboBoxCtrl*>(grid.GetInplaceEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 2);
    combo->PostMessage(WM_KEYDOWN, VK_DOWN);
    combo->PostMessage(WM_KEYDOWN, VK_RETURN);
    loop.PumpUntilIdle();
    EXPECT_EQ(choice->GetCurrentData(), 2);
    // The notification text is the constraint's caption, while GetCurrentData gives its number.
    EXPECT_EQ(owner.changed, (std::vector<std::wstring>{L"Dwa"}));

    grid.SetSelectedItem(password);
    Key(VK_RETURN);
    auto* edit = dynamic_cast<EditCtrl*>(grid.GetInplaceEditor());
    ASSERT_NE(edit, nullptr);
    // The stored password has two characters, hence two asterisks.
    EXPECT_EQ(edit->GetDisplayText(), L"**");
}

TEST_F(PropertyGridFixture, AReadOnlyItemCannotBeEditedButTheKeysStillMoveAway)
{
    Key(VK_END);
    Type(L"5");
    Key(VK_RETURN);
    EXPECT_FALSE(grid.IsEditing());
    Key(VK_UP);
    EXPECT_EQ(grid.GetSelectedItem(), password);
}

TEST_F(PropertyGridFixture, TheWheelScrollsAndAClickOnAValueEdits)
{
    // The wheel distance travels in the high word of wParam; a negative one scrolls down, here to
    // the furthest top row.
    grid.SendMessage(WM_MOUSEWHEEL, static_cast<WParam>(-WHEEL_DELTA) << 16, 0);
    EXPECT_EQ(grid.GetTopRow(), 2);
    // The index counts from the grid's first row, not from the scrolled top row, so 4 is still the
    // choice item. A point 30 pixels from the right edge lies in the value column.
    const CRect row = grid.GetRowRect(4); // "Tryb"
    grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(row.right - 30, row.top + 5));
    loop.PumpUntilIdle();
    EXPECT_EQ(grid.GetSelectedItem(), choice);
    EXPECT_TRUE(grid.IsEditing());
    // The content is cleared while the editor is still open, so the grid must close it along with
    // the rows.
    grid.ResetContent();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_TRUE(grid.GetVisibleRows().empty());
}

} // namespace
