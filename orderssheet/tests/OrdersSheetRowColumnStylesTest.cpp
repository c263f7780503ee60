/*
 * Checks how named and own styles are attached to single rows and columns, independently of any
 * sheet window. A style is first previewed, then either committed or cancelled back to the last
 * committed one, and rows follow the same path as columns through differently named calls. Row
 * styles are also written to Settings and read back, and resets are checked with and without a
 * fallback style to copy from. Styles are referred to by id through the global StylesContainer, so
 * it has to hold the red and green styles while the rows and columns use them.
 */
#include "orderssheet/OrdersSheetColumnStyle.h"
#include "orderssheet/OrdersSheetRowsStyleSet.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kText = StyleTextField::TextColor;
constexpr int kBk = StyleTextField::BkColor;

class RowColumnStylesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StylesContainer::Instance().Release();
        OrdersSheetStyleEnvironment::Reset();
        red = Named(0x0000FF);
        green = Named(0x00FF00);
    }
    void TearDown() override
    {
        StylesContainer::Instance().Release();
        OrdersSheetStyleEnvironment::Reset();
    }

    // Registers the style before returning it, so that its id can later be turned back into the
    // style by rows and columns that store just the id.
    static std::shared_ptr<StyleBase> Named(int textColor)
    {
        auto style = StyleTextField::CreateInstance();
        style->SetValue(kText, textColor);
        StylesContainer::Instance().AddStyle(style);
        return style;
    }

    OrdersSheetRowsStyleSet rows;
    std::shared_ptr<StyleBase> red;
    std::shared_ptr<StyleBase> green;
};

} // namespace

TEST_F(RowColumnStylesTest, TheRowGalleryPreviewsAppliesAndCancels)
{
    const std::wstring key = L"20240105090000-1";
    // Hover and apply.
    rows.SetRowStyle(0, key, red->GetId(), true);
    EXPECT_EQ(rows.GetRowStyleId(0, key), red->GetId());
    rows.CommitRowStyle(0, key);
    EXPECT_EQ(rows.FindRow(0, key)->GetStyleId(), red->GetId());
    EXPECT_EQ(rows.GetRowStyle(0, key)->GetValue(kText), 0x0000FF);

    // Hover another and leave: the committed look and id come back.
    rows.SetRowStyle(0, key, green->GetId(), true);
    EXPECT_EQ(rows.GetRowStyle(0, key)->GetValue(kText), 0x00FF00);
    // Id 0 without the preview flag is the cancel call: it drops the green preview and brings back
    // red, which was committed earlier.
    rows.SetRowStyle(0, key, 0, false);
    EXPECT_EQ(rows.GetRowStyle(0, key)->GetValue(kText), 0x0000FF);
    EXPECT_EQ(rows.GetRowStyleId(0, key), red->GetId());

    // "No style" previewed shows nothing of the row's own.
    rows.SetRowStyle(0, key, 0, true);
    EXPECT_EQ(rows.GetRowStyle(0, key), nullptr);

    // Applying no style to a row that had none leaves no entry.
    rows.SetRowStyle(1, key, 0, true);
    rows.SetRowStyle(1, key, 0, false);
    EXPECT_EQ(rows.FindRow(1, key, true), nullptr);
    rows.SetRowStyle(1, L"other", green->GetId(), true);
    // Moving from green to "no style" and then committing must not leave the hovered green behind,
    // nor an empty entry for the row.
    rows.SetRowStyle(1, L"other", 0, true);
    rows.CommitRowStyle(1, L"other");
    EXPECT_EQ(rows.FindRow(1, L"other", true), nullptr);
}

TEST_F(RowColumnStylesTest, RowStylesAreSavedOnlyWhenTheyCarrySomething)
{
    // Neither this row nor the next one gets a value or a named style, so neither may appear in
    // the saved settings.
    rows.FindRow(0, L"plain", false);
    rows.GetOrCreateRowOwnStyle(0, L"untouched");
    rows.GetOrCreateRowOwnStyle(0, L"coloured")->SetValue(kBk, 0x123456);
    rows.SetRowStyle(0, L"same", red->GetId(), false);
    rows.CommitRowStyle(0, L"same");
    // The same key on the other side is an entry of its own.
    rows.SetRowStyle(1, L"same", green->GetId(), false);
    rows.CommitRowStyle(1, L"same");

    Settings parent;
    rows.Serialize(parent);
    // The three are "coloured" and one "same" for each side; the two "same" entries share a name
    // and are told apart by their Action value.
    EXPECT_EQ(parent[L"RowsStyles"].ChildCount(), 3u);
    EXPECT_FALSE(parent[L"RowsStyles"].Exists(L"plain"));
    EXPECT_FALSE(parent[L"RowsStyles"].Exists(L"untouched"));
    // Overwrites the saved side of a row that belonged to table 0. Since 7 is neither 0 nor 1,
    // reading it back shows how unexpected values are treated.
    parent[L"RowsStyles"][L"coloured"][L"Action"] = 7u;

    // A new set is used so that what it returns can come only from the settings and the styles
    // container.
    OrdersSheetRowsStyleSet read;
    read.Unserialize(parent);
    EXPECT_EQ(read.FindRow(0, L"coloured"), nullptr);
    ASSERT_NE(read.FindRow(1, L"coloured"), nullptr) << "any non-zero action is the second table";
    EXPECT_EQ(read.GetRowStyle(1, L"coloured")->GetValue(kBk), 0x123456);
    EXPECT_EQ(read.GetRowStyleId(0, L"same"), red->GetId());
    EXPECT_EQ(read.GetRowStyleId(1, L"same"), green->GetId());
    EXPECT_EQ(read.GetRowStyle(1, L"same")->GetValue(kText), 0x00FF00);
}

TEST_F(RowColumnStylesTest, ResetsWriteIntoAnOwnStyleMadeOnlyThen)
{
    // An entry loaded without its own style, and a column nobody styled.
    Settings parent;
    parent[L"RowsStyles"][L"k"][L"Action"] = 0u;
    parent[L"RowsStyles"][L"k"][L"StyleId"] = 0;
    rows.Unserialize(parent);
    ASSERT_EQ(rows.FindRow(0, L"k")->GetOwnStyle(), nullptr);
    OrdersSheetColumnStyle column;
    EXPECT_EQ(column.GetOwnStyle(), nullptr);

    // Without a source nothing is written, and nothing is made.
    rows.ResetParameterInAllRows(kText);
    column.ResetStyleParameter(kText);
    EXPECT_EQ(rows.FindRow(0, L"k")->GetOwnStyle(), nullptr);
    EXPECT_EQ(column.GetOwnStyle(), nullptr);

    // Rows copy from the focused-row fallback and columns from the focused-cell one. Giving them
    // different colours, green and red, shows if the two were swapped. The lambdas hold this, so
    // TearDown has to reset the environment.
    OrdersSheetStyleEnvironment::SetFocusedRowFallback([this] { return green; });
    OrdersSheetStyleEnvironment::SetFocusedCellFallback([this] { return red; });
    rows.ResetParameterInAllRows(kText);
    column.ResetStyleParameter(kText);
    ASSERT_NE(rows.FindRow(0, L"k")->GetOwnStyle(), nullptr);
    EXPECT_EQ(rows.FindRow(0, L"k")->GetOwnStyle()->GetValue(kText), 0x00FF00);
    // The copied colour is stored without being marked as changed, so a reset does not count as
    // the row's own setting.
    EXPECT_FALSE(rows.FindRow(0, L"k")->GetOwnStyle()->IsChangedParameter(kText));
    ASSERT_NE(column.GetOwnStyle(), nullptr);
    EXPECT_EQ(column.GetOwnStyle()->GetValue(kText), 0x0000FF);

    // A preview of a column without an own style backs up a fresh one.
    OrdersSheetColumnStyle previewed;
    previewed.SetStyle(green->GetId(), true);
    EXPECT_EQ(previewed.GetEffectiveStyle()->GetValue(kText), 0x00FF00);
}

TEST_F(RowColumnStylesTest, AColumnKeepsItsNamedStyleWhenAPreviewIsCancelled)
{
    OrdersSheetColumnStyle column;
    column.SetStyle(red->GetId(), true);
    // Plays the part that CommitRowStyle has for rows: the previewed red becomes the style that a
    // later cancel returns to.
    column.EnableOwnStyle();
    EXPECT_EQ(column.GetStyleId(), red->GetId());
    EXPECT_EQ(column.GetEffectiveStyle()->GetValue(kText), 0x0000FF);

    column.SetStyle(green->GetId(), true);
    EXPECT_EQ(column.GetEffectiveStyleId(), green->GetId());
    EXPECT_EQ(column.GetEffectiveStyle()->GetValue(kText), 0x00FF00);
    column.SetStyle(0, false);
    EXPECT_EQ(column.GetEffectiveStyleId(), red->GetId());
    EXPECT_EQ(column.GetEffectiveStyle()->GetValue(kText), 0x0000FF);

    // Bound to its own style when loaded, it stays so.
    OrdersSheetColumnStyle loaded;
    loaded.SetOwnStyle(StyleTextField::CreateInstance());
    loaded.SetStyleId(StyleBase::OWN_STYLE_ID);
    // Compares the pointers, so an equal copy of the own style would not pass.
    EXPECT_EQ(loaded.GetEffectiveStyle(), loaded.GetOwnStyle());
    EXPECT_EQ(loaded.GetEffectiveStyleId(), StyleBase::OWN_STYLE_ID);
}
