/*
 * Checks how a sheet's look survives saving, loading, copying, previewing and resetting. The
 * sheet's own style, column styles and row styles are filled in by StyledSheet, written to a
 * Settings tree and read back, and named styles are found again through the StylesContainer
 * singleton. Because that container is shared by the whole process, the fixture empties it around
 * each test. Sheets without an origin take the default style of the manager held by the fixture,
 * so tests change that default through the manager and watch the sheet.
 */
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCursor = StyleOrdersSheet::CursorColor;
constexpr int kHighLight = StyleOrdersSheet::HighLightColor;
constexpr int kText = StyleTextField::TextColor;
const std::wstring kRowKey = L"20240105090000-1";

class SheetSettingsStylesTest : public ::testing::Test {
protected:
    // The container outlives a test, so it is emptied on both sides: styles left by an earlier
    // test could otherwise answer an id that a test expects to be unknown.
    void SetUp() override { StylesContainer::Instance().Release(); }
    void TearDown() override { StylesContainer::Instance().Release(); }

    // Returns the same object that was registered, so a test can change a named style after saving
    // a sheet and see whether the next load picks the change up.
    static std::shared_ptr<StyleBase> AddNamed(std::shared_ptr<StyleBase> style)
    {
        StylesContainer::Instance().AddStyle(style);
        return style;
    }
    static std::shared_ptr<StyleBase> NamedText(int textColor)
    {
        auto style = StyleTextField::CreateInstance();
        style->SetValue(kText, textColor);
        return AddNamed(style);
    }
    static std::shared_ptr<StyleBase> NamedSheet(int cursor, int highLight)
    {
        auto style = StyleOrdersSheet::CreateInstance();
        style->SetValue(kCursor, cursor);
        style->SetValue(kHighLight, highLight);
        return AddNamed(style);
    }

    // A sheet following `origin` with the window's own highlight colour, a column with its
    // own style, a column bound to `named` and a row with its own style.
    static OrdersSheetSettings StyledSheet(const std::shared_ptr<StyleBase>& origin,
                                           const std::shared_ptr<StyleBase>& named)
    {
        OrdersSheetSettings sheet;
        sheet.originStyleId = origin->GetId();
        // The origin's values go in first and the override is laid over them. The sheet then has
        // the origin's cursor colour but 0x111111 as highlight, which lets a test tell inherited
        // values from its own.
        sheet.GetStyle()->CopySettingsFromSelectedStyle(origin);
        std::static_pointer_cast<StyleOrdersSheet>(sheet.GetStyle())->SetOverride(kHighLight, 0x111111);
        OrdersSheetColumnStyle& own = sheet.GetColumnStyleAt(2, 3);
        own.GetOrCreateOwnStyle()->SetValue(kText, 0x222222);
        // Creating the own style is a separate step from selecting it: the column's style id must
        // also be OWN_STYLE_ID, the value the saved tree is checked for.
        own.SetStyleId(StyleBase::OWN_STYLE_ID);
        sheet.GetColumnStyleAt(1, 0).SetStyleId(named->GetId());
        auto row = sheet.GetRowsStyleSet().GetOrCreateRowOwnStyle(1, kRowKey);
        row->SetValue(kText, 0x333333);
        // Setting a value and marking it as changed are two calls here, so the row gets both.
        row->SetChangedParameter(kText, true);
        return sheet;
    }

    // As a fixture member it is built before SetUp empties the container and destroyed after
    // TearDown has emptied it again.
    OrdersSheetManager manager;   // the module default style
};

TEST_F(SheetSettingsStylesTest, OwnAndNamedStylesRoundTrip)
{
    const auto origin = NamedSheet(0xAAAAAA, 0xBBBBBB);
    const auto named = NamedText(0x0000FF);
    const OrdersSheetSettings written = StyledSheet(origin, named);
    Settings root;
    written.Serialize(root, false);

    const Settings& general = root[L"General"];
    // The origin is saved by its GUID, while a column saves the numeric id of its style.
    EXPECT_EQ(static_cast<std::wstring>(general[L"OriginStyleId"]), origin->GetGuid());
    // The key is built from mode and position: column (2, 3) becomes "OffersTab...3" and column
    // (1, 0) becomes "OrdersTab...0".
    EXPECT_EQ(static_cast<int>(general[L"OffersTabColStylId3"]), StyleBase::OWN_STYLE_ID);
    EXPECT_TRUE(general.Exists(L"OffersTabColStylOwn3"));
    EXPECT_EQ(static_cast<int>(general[L"OrdersTabColStylId0"]), named->GetId());
    // Only the column that has an own style carries one.
    EXPECT_FALSE(general.Exists(L"OrdersTabColStylOwn0"));
    EXPECT_FALSE(general.Exists(L"OffersTabColStylOwn2"));
    EXPECT_TRUE(general[L"RowsStyles"].Exists(kRowKey));

    OrdersSheetSettings read;
    // Named styles are looked up in the container while reading, so origin and named must still be
    // registered at this point.
    read.Unserialize(root);
    EXPECT_EQ(read.GetOriginStyleId(), origin->GetId());
    EXPECT_EQ(read.GetStyle()->GetValue(kHighLight), 0x111111);
    EXPECT_EQ(read.GetStyle()->GetValue(kCursor), 0xAAAAAA);
    const OrdersSheetColumnStyle& own = read.GetColumnStyleAt(2, 3);
    EXPECT_EQ(own.GetStyleId(), StyleBase::OWN_STYLE_ID);
    ASSERT_TRUE(own.GetOwnStyle());
    EXPECT_EQ(own.GetOwnStyle()->GetValue(kText), 0x222222);
    EXPECT_EQ(read.GetColumnStyleAt(1, 0).GetStyleId(), named->GetId());
    // Compares pointers: the column must refer to the registered style itself, not to an equal
    // copy.
    EXPECT_EQ(read.GetColumnStyleAt(1, 0).GetEffectiveStyle(), named);
    EXPECT_FALSE(read.GetColumnStyleAt(1, 0).GetOwnStyle());
    const auto row = read.GetRowsStyleSet().GetRowOwnStyle(1, kRowKey);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetValue(kText), 0x333333);

    // The origin's later change reaches only what the sheet did not change.
    origin->SetValue(kCursor, 0xCCCCCC);
    origin->SetValue(kHighLight, 0xDDDDDD);
    // The tree was written while the origin's cursor was 0xAAAAAA. Reading it again must give
    // 0xCCCCCC, which can only come from the live origin, while the overridden highlight stays
    // 0x111111.
    OrdersSheetSettings again;
    again.Unserialize(root);
    EXPECT_EQ(again.GetStyle()->GetValue(kCursor), 0xCCCCCC);
    EXPECT_EQ(again.GetStyle()->GetValue(kHighLight), 0x111111);
}

TEST_F(SheetSettingsStylesTest, UnknownStyleIdsFallBack)
{
    const auto origin = NamedSheet(0xAAAAAA, 0xBBBBBB);
    const auto named = NamedText(0x0000FF);
    Settings root;
    StyledSheet(origin, named).Serialize(root, false);
    // Emptying the container after saving leaves a tree whose origin GUID and column style id no
    // longer match a registered style.
    StylesContainer::Instance().Release();

    // A colour used nowhere else in the test, so finding it in the loaded sheet proves that the
    // value came from the module default. It is set before the read, which is when the fallback is
    // taken.
    manager.GetDefaultStyle()->SetValue(kCursor, 0x123456);
    OrdersSheetSettings read;
    read.Unserialize(root);
    // The deleted origin: the module default stands in, the own values stay.
    EXPECT_EQ(read.GetOriginStyleId(), 0);
    EXPECT_EQ(read.GetStyle()->GetValue(kCursor), 0x123456);
    EXPECT_EQ(read.GetStyle()->GetValue(kHighLight), 0x111111);
    // The deleted column style: no style.
    EXPECT_EQ(read.GetColumnStyleAt(1, 0).GetStyleId(), 0);
    EXPECT_FALSE(read.GetColumnStyleAt(1, 0).GetEffectiveStyle());
    Settings again;
    read.Serialize(again, false);
    // Saving after such a load writes the fallback, not the lost ids: "{null}" for the origin and
    // 0 for the column.
    EXPECT_EQ(static_cast<std::wstring>(again[L"General"][L"OriginStyleId"]), L"{null}");
    EXPECT_EQ(static_cast<int>(again[L"General"][L"OrdersTabColStylId0"]), 0);
}

TEST_F(SheetSettingsStylesTest, FilesWrittenBeforeStillRead)
{
    // The earlier form kept whatever it read: an origin "{null}", a sheet
    // style node, and column nodes that may not name a style type.
    Settings root;
    // A default sheet supplies a complete tree, and the lines below overwrite just the nodes whose
    // older form matters.
    OrdersSheetSettings{}.Serialize(root, false);
    root[L"StyleOwn"][L"StyleGuid"] = std::wstring(L"{own}");
    // This node has content but no "StyleType", so there is nothing to tell the reader which kind
    // of style to create. The id set next still says that the column uses its own style.
    root[L"General"][L"OrdersTabColStylOwn1"][L"Colour"] = 5;
    root[L"General"][L"OrdersTabColStylId1"] = StyleBase::OWN_STYLE_ID;
    root[L"General"][L"OriginStyleId"] = std::wstring(L"{null}");

    OrdersSheetSettings read;
    read.Unserialize(root);
    EXPECT_EQ(read.GetOriginStyleId(), 0);
    ASSERT_TRUE(read.GetStyle());
    EXPECT_TRUE(read.GetStyle()->IsKindOf(StyleOrdersSheet::Type));
    // The untyped node does not read; the column gets a fresh own style.
    EXPECT_EQ(read.GetTableSettings().GetColumnAt(1, 1).GetStyle().GetStyleId(), StyleBase::OWN_STYLE_ID);
    Settings again;
    read.Serialize(again, false);
    // Saving again brings the tree up to date: both the sheet's node and the column's node now
    // name their style type.
    EXPECT_EQ(static_cast<std::wstring>(again[L"StyleOwn"][L"StyleType"]), StyleOrdersSheet::kTypeName);
    EXPECT_EQ(static_cast<std::wstring>(again[L"General"][L"OrdersTabColStylOwn1"][L"StyleType"]),
              StyleTextField::kTypeName);
}

TEST_F(SheetSettingsStylesTest, CopiesDoNotShareOwnStyles)
{
    const auto named = NamedText(0x0000FF);
    const OrdersSheetSettings defaults = StyledSheet(NamedSheet(1, 2), named);
    // The copy must clone the sheet, column and row own styles. If it copied just the pointers,
    // the three writes below would also change the defaults.
    OrdersSheetSettings window = defaults;
    window.GetStyle()->SetValue(kHighLight, 0x010203);
    window.GetColumnStyleAt(2, 3).GetOwnStyle()->SetValue(kText, 0x010203);
    window.GetRowsStyleSet().GetRowOwnStyle(1, kRowKey)->SetValue(kText, 0x010203);
    // Looks up a row on side 0 of the window, where StyledSheet put nothing. The defaults must
    // still count no rows on that side afterwards.
    window.GetRowsStyleSet().FindRow(0, L"new", false);
    // Each value in the defaults must differ from 0x010203, the colour written through the window
    // at all three levels.
    EXPECT_NE(defaults.GetStyle()->GetValue(kHighLight), 0x010203);
    EXPECT_EQ(defaults.GetTableSettings().GetColumnAt(2, 3).GetStyle().GetOwnStyle()->GetValue(kText), 0x222222);
    EXPECT_EQ(defaults.GetTableSettings().GetRowsStyleSet().FindRow(1, kRowKey)->GetOwnStyle()->GetValue(kText),
              0x333333);
    EXPECT_EQ(defaults.GetTableSettings().GetRowsStyleSet().Count(0), 0u);
    // The copied own-style column still shows its own style; named ones stay shared.
    EXPECT_EQ(window.GetColumnStyleAt(2, 3).GetEffectiveStyle(), window.GetColumnStyleAt(2, 3).GetOwnStyle());
    EXPECT_EQ(window.GetColumnStyleAt(1, 0).GetEffectiveStyle(), named);
}

TEST_F(SheetSettingsStylesTest, ModuleStyleIsTheNamedStyleOrANewDefault)
{
    const auto named = NamedSheet(0xAAAAAA, 0xBBBBBB);
    // One call has to reach three readers: the manager, the static style environment and a sheet
    // that has no origin of its own.
    manager.SetModuleStyle(named->GetId());
    EXPECT_EQ(manager.GetDefaultStyle(), named);
    EXPECT_EQ(OrdersSheetStyleEnvironment::GetDefaultStyle(), named);
    EXPECT_EQ(OrdersSheetSettings{}.GetOriginStyleOrDefault(), named);
    // A text style of that id is not a sheet style.
    manager.SetModuleStyle(NamedText(1)->GetId());
    ASSERT_TRUE(manager.GetDefaultStyle());
    EXPECT_NE(manager.GetDefaultStyle(), named);
    EXPECT_TRUE(manager.GetDefaultStyle()->IsKindOf(StyleOrdersSheet::Type));
}

TEST_F(SheetSettingsStylesTest, FontStepChangesTheStyleAndMarksIt)
{
    auto style = StyleTextField::CreateInstance();
    Font font = std::get<Font>(*style->GetGdiObject(StyleTextField::FontParam));
    // A negative font height carries the size in its absolute value, so -11 is size 11. One step
    // up must give -12 with the sign kept.
    font.height = -11;
    style->SetGdiObject(StyleTextField::FontParam, font);
    ChangeStyleFontSize(true, style);
    EXPECT_EQ(std::get<Font>(*style->GetGdiObject(StyleTextField::FontParam)).height, -12);
    // The step must also mark these parameters as changed, in addition to storing the new font.
    for (const int parameter : {0, 11, 12})
        EXPECT_TRUE(style->IsChangedParameter(parameter)) << parameter;
    // A null style must be accepted; the check is simply that the call returns.
    ChangeStyleFontSize(false, nullptr);
}

TEST_F(SheetSettingsStylesTest, StyleGalleryPreviewsCancelsAndApplies)
{
    const auto first = NamedSheet(0x000001, 0x000002);
    const auto second = NamedSheet(0x000003, 0x000004);
    OrdersSheetSettings sheet;
    sheet.GetStyle()->SetValue(kCursor, 0x0000AA);
    // Fetches the style anew on each call, so the check holds whether a preview edits the style
    // object or replaces it.
    const auto cursor = [&] { return sheet.GetStyle()->GetValue(kCursor); };

    sheet.SetStyle(first->GetId(), true);
    EXPECT_EQ(cursor(), 0x000001) << "the hovered style shows";
    // Id -3 with the preview flag off ends the hover without choosing. The look from before the
    // hover returns and the origin stays 0.
    sheet.SetStyle(-3, false);
    EXPECT_EQ(cursor(), 0x0000AA) << "cancel: the sheet's own look is back";
    EXPECT_EQ(sheet.originStyleId, 0);

    sheet.SetStyle(first->GetId(), true);
    // Called during a preview, this keeps the hovered style: its id becomes the sheet's origin and
    // the preview ends.
    sheet.RestoreOriginStyle();
    EXPECT_EQ(sheet.originStyleId, first->GetId());
    EXPECT_FALSE(sheet.IsPreviewingStyle());
    // A change after the choice survives a later hover that is cancelled.
    const auto odd = sheet.GetStyle()->GetRelatedStyle(StyleOrdersSheet::OddRowStyle);
    odd->SetValue(kText, 0x0000BB);
    odd->SetChangedParameter(kText, true);
    // The second hover starts from a sheet that has both a chosen origin and a later change of its
    // own. Cancelling must bring back the two together: cursor 0x000001 from first and the odd-row
    // colour 0x0000BB.
    sheet.SetStyle(second->GetId(), true);
    sheet.SetStyle(-3, false);
    EXPECT_EQ(sheet.GetStyle()->GetRelatedStyle(StyleOrdersSheet::OddRowStyle)->GetValue(kText), 0x0000BB);
    EXPECT_EQ(cursor(), 0x000001);
    EXPECT_EQ(sheet.originStyleId, first->GetId());
}

TEST_F(SheetSettingsStylesTest, RowStyleResetTakesTheOriginsValueOfItsField)
{
    const auto origin = NamedSheet(0, 0);
    origin->GetRelatedStyle(StyleOrdersSheet::RowCurrValueStyle)->SetValue(kText, 0x00ABCD);
    OrdersSheetSettings sheet;
    // Only the id is set and nothing is copied from the origin, so 0x00ABCD can reach the sheet
    // through the reset alone.
    sheet.originStyleId = origin->GetId();
    // This pointer is held across both resets, so the reset has to change the existing related
    // style in place.
    const auto current = sheet.GetStyle()->GetRelatedStyle(StyleOrdersSheet::RowCurrValueStyle);
    current->SetValue(kText, 0x111111);
    current->SetChangedParameter(kText, true);
    sheet.ResetRowStyleParameter(2, kText);
    EXPECT_EQ(current->GetValue(kText), 0x111111) << "field 2 is not a sheet-style field";
    // Field 4 corresponds to the current-value row style. The reset takes the origin's colour and
    // also clears the changed mark, so the value no longer counts as the sheet's own.
    sheet.ResetRowStyleParameter(4, kText);
    EXPECT_EQ(current->GetValue(kText), 0x00ABCD);
    EXPECT_FALSE(current->IsChangedParameter(kText));
}

}   // namespace
