/*
 * Checks how a style is edited in place while separate copies decide what a hover or a discard
 * brings back. A gallery preview writes to the edited style alone, and a pick writes there and
 * then calls PrepareEditedStyle, after which the target's working copy holds the new value.
 * Discard goes further back, to the values the style had when the target was built, so the tests
 * set their starting values before constructing a target. The styles container, the save callback
 * and the colour dialog are global state, so whatever a test puts there has to be taken out again.
 */
#include "styles/StyleEditCmdTarget.h"

#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "styles/CmdTargetEditTableStyle.h"
#include "styles/CmdTargetEditTextFieldStyle.h"
#include "styles/StyleEditCmdHelper.h"
#include "styles/StyleEditModeHandler.h"
#include "styles/StyleServices.h"
#include "styles/tests/GalleryNotifier.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Helper = StyleEditCmdHelper;

// A colour gallery whose highlighted item the test sets.
GalleryNotifier ColourGallery()
{
    // The tests address these items by position: 0 is RGB(1, 2, 3), 1 is RGB(200, 0, 0) and 2 is
    // the item that opens the colour dialog instead of carrying a colour.
    return GalleryNotifier(
        {{L"", static_cast<int>(RGB(1, 2, 3))}, {L"", static_cast<int>(RGB(200, 0, 0))}, {L"", Helper::kMoreColoursItem}});
}

// Stands in for a target where ApplyColor needs someone to commit to. It counts the commits and
// copies nothing, so the test can look at the helper on its own.
struct Committer : Helper::ICmdHelper {
    void PrepareEditedStyle() override { ++commits; }
    int commits = 0;
};

TEST(StyleEditCmdHelperTest, FontHeightsAndPointsConvertAtTheScreensResolution)
{
    // Heights are pixels with a minus sign and are rounded: 11 points at 96 dots per inch is 11 *
    // 96 / 72 = 14.67, hence -15. Back again, 15 * 72 / 96 = 11.25 gives 11, and the sign of the
    // height makes no difference. At 120 dots, 8 points is 13.33, hence -13.
    EXPECT_EQ(Helper::PointsToFontHeight(11), -15);
    EXPECT_EQ(Helper::FontHeightToPoints(-15), 11);
    EXPECT_EQ(Helper::FontHeightToPoints(15), 11);
    EXPECT_EQ(Helper::PointsToFontHeight(8, 120), -13);
    EXPECT_EQ(Helper::FontHeightToPoints(-11, 0), 0) << "no resolution, no division";
    EXPECT_EQ(Helper::FontSizes().size(), 23u);
}

TEST(StyleEditCmdHelperTest, ChangingTheFontKeepsBoldItalicAndUnderline)
{
    StyleTextField style;
    style.SetGdiObject(StyleTextField::FontParam, Font{L"Arial", -12, Font::Bold, true, true, false});
    // An absent argument leaves that half of the font alone: this call changes the height and
    // keeps the face, the next one does the reverse. 14 points is 18.67 pixels, hence the -19
    // below.
    Helper::ChangeStyleFont(style, StyleTextField::FontParam, std::nullopt, Helper::PointsToFontHeight(14));
    // The 40 characters are cut to 31, the longest face name that a Windows LOGFONT holds beside
    // its terminating null.
    Helper::ChangeStyleFont(style, StyleTextField::FontParam, std::wstring(40, L'x'), std::nullopt);
    const Font font = std::get<Font>(*style.GetGdiObject(StyleTextField::FontParam));
    EXPECT_EQ(font.height, -19);
    EXPECT_EQ(font.faceName, std::wstring(31, L'x'));
    EXPECT_EQ(font.weight, Font::Bold);
    EXPECT_TRUE(font.italic);
    EXPECT_TRUE(font.underline);
}

TEST(StyleEditCmdHelperTest, AColourPreviewShowsTheHoveredColourAndTheCommittedOneWhenTheHoverEnds)
{
    StyleTextField edited;
    StyleTextField committed;
    // The committed style gets a colour that no gallery item has, so a 9, 9, 9 in the edited style
    // can have come from nowhere but here.
    committed.SetValue(StyleTextField::TextColor, RGB(9, 9, 9));
    GalleryNotifier colours = ColourGallery();
    Helper::PreviewColor(colours.Highlight(1), &edited, &committed, StyleTextField::TextColor);
    EXPECT_EQ(edited.GetValue(StyleTextField::TextColor), static_cast<int>(RGB(200, 0, 0)));
    // Neither position has a colour to show: 2 is the dialog item and -1 means that nothing is
    // highlighted. Both therefore fall back to the committed colour, replacing the red left by the
    // hover above.
    for (int index : {2, -1}) {
        Helper::PreviewColor(colours.Highlight(index), &edited, &committed, StyleTextField::TextColor);
        EXPECT_EQ(edited.GetValue(StyleTextField::TextColor), static_cast<int>(RGB(9, 9, 9)));
    }

    // A pick commits; "Więcej kolorów" asks the dialog, and a cancel keeps the colour.
    Committer committer;
    Helper::ApplyColor(colours.Highlight(0), &edited, StyleTextField::TextColor, committer);
    EXPECT_EQ(edited.GetValue(StyleTextField::TextColor), static_cast<int>(RGB(1, 2, 3)));
    Helper::SetColourDialog([](COLORREF) -> std::optional<COLORREF> { return std::nullopt; });
    Helper::ApplyColor(colours.Highlight(2), &edited, StyleTextField::TextColor, committer);
    EXPECT_EQ(edited.GetValue(StyleTextField::TextColor), static_cast<int>(RGB(1, 2, 3)));
    Helper::SetColourDialog([](COLORREF) -> std::optional<COLORREF> { return RGB(7, 7, 7); });
    Helper::ApplyColor(colours.Highlight(2), &edited, StyleTextField::TextColor, committer);
    EXPECT_EQ(edited.GetValue(StyleTextField::TextColor), static_cast<int>(RGB(7, 7, 7)));
    // Three ApplyColor calls make three commits, so the call whose dialog was cancelled is counted
    // as well.
    EXPECT_EQ(committer.commits, 3);
    // The dialog function is shared by the whole process and would otherwise still answer 7, 7, 7
    // in later tests.
    Helper::SetColourDialog(nullptr);
}

class StyleEditCmdTargetTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A test may have installed a callback that captures its own local counter by reference.
        // That counter is gone once the test body ends, so the callback must not outlive the test.
        StyleServices::SetSaveStyles(nullptr);
        for (const auto& style : added)
            StylesContainer::Instance().RemoveStyle(style);
    }
    // Creates a table style, names it and registers it in the global container. It is also
    // remembered in `added`, because TearDown removes just the styles listed there.
    std::shared_ptr<StyleBase> Named(const std::wstring& name)
    {
        auto style = std::make_shared<StyleTable>();
        style->SetName(name);
        StylesContainer::Instance().AddStyle(style);
        added.push_back(style);
        return style;
    }
    // Delivers a plain command, without extra data or handler info, and returns whether the target
    // handled it.
    static bool Send(CmdTarget& target, unsigned id)
    {
        return target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    }
    std::vector<std::shared_ptr<StyleBase>> added;
};

TEST_F(StyleEditCmdTargetTest, PreviewsAndCommitsAreUndoneByDiscardBackToTheFirstState)
{
    const auto style = Named(L"Tabela");
    const auto odd = style->GetRelatedStyle(StyleTable::OddElements);
    odd->SetValue(StyleTextField::TextColor, RGB(1, 1, 1));
    style->SetValue(StyleTable::RowHighlight, RGB(2, 2, 2));
    // Building the target fixes the state that Discard returns to, so both colours above have to
    // be set first.
    CmdTargetEditTableStyle target(style);
    EXPECT_EQ(target.GetWorkingCopy()->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(2, 2, 2)));
    ASSERT_EQ(target.GetRelatedCopies().count(StyleTable::OddElements), 1u);

    // A preview, then a commit of another value, then a second commit.
    GalleryNotifier colours = ColourGallery();
    // The live style takes the part of the edited one and the target's working copy that of the
    // committed one, the same pairing as in a real hover.
    Helper::PreviewColor(colours.Highlight(1), style.get(), target.GetWorkingCopy().get(), StyleTable::RowHighlight);
    EXPECT_EQ(style->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(200, 0, 0)));
    // The target itself is passed as the commit helper, so this pick refreshes its working copy,
    // which the next line reads.
    Helper::ApplyColor(colours.Highlight(0), style.get(), StyleTable::RowHighlight, target);
    EXPECT_EQ(target.GetWorkingCopy()->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(1, 2, 3)));
    Helper::ApplyColor(colours.Highlight(1), odd.get(), StyleTextField::TextColor, target);

    // The working copy already holds 1, 2, 3 by now. Getting 2, 2, 2 back shows that the first
    // state is kept apart from it, and that the related odd style is restored together with the
    // table.
    EXPECT_TRUE(Send(target, CmdTargetEditTableStyle::kIds.discard));
    EXPECT_EQ(style->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(2, 2, 2)));
    EXPECT_EQ(odd->GetValue(StyleTextField::TextColor), static_cast<int>(RGB(1, 1, 1)));
}

TEST_F(StyleEditCmdTargetTest, EscapeDiscardsAndSaveWritesTheStyles)
{
    const auto style = Named(L"Tabela");
    style->SetValue(StyleTable::RowHighlight, RGB(2, 2, 2));
    int saves = 0;
    // The comma operator counts the call and then returns true, which reports the save as
    // successful.
    StyleServices::SetSaveStyles([&] { return ++saves, true; });
    {
        // This target lives in its own block so that it is gone before the second one is built on
        // the restored style.
        CmdTargetEditTableStyle target(style);
        style->SetValue(StyleTable::RowHighlight, RGB(3, 3, 3));
        target.PrepareEditedStyle();
        // The change was already committed, yet closing with discard undoes it and does not call
        // the save function.
        EXPECT_TRUE(Send(target, StyleEditCmdTarget::kCmdCloseAndDiscard));
        EXPECT_EQ(style->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(2, 2, 2)));
        EXPECT_EQ(saves, 0);
    }
    CmdTargetEditTableStyle target(style);
    style->SetValue(StyleTable::RowHighlight, RGB(4, 4, 4));
    target.PrepareEditedStyle();
    EXPECT_TRUE(Send(target, CmdTargetEditTableStyle::kIds.save));
    EXPECT_EQ(style->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(4, 4, 4)));
    EXPECT_EQ(saves, 1);
}

TEST_F(StyleEditCmdTargetTest, TheNameBoxShowsTheNameAndRefusesEmptyAndTakenNames)
{
    const auto style = Named(L"Gruby");
    Named(L"Cienki");
    CmdTargetEditTableStyle target(style);
    CmdUI update(CmdTargetEditTableStyle::kIds.nameBox);
    EXPECT_TRUE(target.OnCmdMsg(update.GetID(), CN_UPDATE_COMMAND_UI, &update, nullptr));
    EXPECT_EQ(update.GetEnabled(), true);
    // Refused are an empty name, one of blanks, one that differs from the existing \"Cienki\" just
    // in case, and the caption used for own styles. RenameEditedStyle leaves the old name in
    // place, and WhyNameRefused has a reason to show for each.
    for (const wchar_t* refused : {L"", L"  ", L"cienki", L"Własny"}) {
        target.RenameEditedStyle(refused);
        EXPECT_EQ(style->GetName(), L"Gruby");
        EXPECT_FALSE(StylePreviewGalleryItem::WhyNameRefused(refused, style).empty());
    }
    target.RenameEditedStyle(L"Średni");
    EXPECT_EQ(style->GetName(), L"Średni");

    // An own style (no name) shows "Własny" in a disabled box.
    CmdTargetEditTextFieldStyle own(std::make_shared<StyleTextField>());
    CmdUI ownUpdate(CmdTargetEditTextFieldStyle::kIds.nameBox);
    own.OnCmdMsg(ownUpdate.GetID(), CN_UPDATE_COMMAND_UI, &ownUpdate, nullptr);
    EXPECT_EQ(ownUpdate.GetEnabled(), false);
}

TEST_F(StyleEditCmdTargetTest, CopyFromTakesThePickedStylesParametersAndItsFillAnswerChecksNothing)
{
    const auto style = Named(L"Cel");
    const auto source = Named(L"Źródło");
    source->SetValue(StyleTable::RowHighlight, RGB(5, 6, 7));
    CmdTargetEditTableStyle target(style);
    GalleryNotifier gallery;
    gallery.AddStyle(L"Źródło", source);
    const unsigned id = CmdTargetEditTableStyle::kIds.copyFrom;
    // Position 0 is the source style added above. Its parameters are copied and committed at once,
    // but the target style keeps its own name.
    EXPECT_TRUE(gallery.Apply(target, id, 0));
    EXPECT_EQ(style->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(5, 6, 7)));
    EXPECT_EQ(style->GetName(), L"Cel");
    EXPECT_EQ(target.GetWorkingCopy()->GetValue(StyleTable::RowHighlight), static_cast<int>(RGB(5, 6, 7)));

    // Fill returns the answer as an untyped result that holds the address of a SpecialStylesInfo,
    // hence the cast and the null check before reading it.
    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(gallery.Fill(target, id));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->checkedStyleId, StylePreviewGalleryHelper::kNoCheckedStyle);
    // These two checks pin the constant itself: if kNoCheckedStyle were ever redefined as 0 or -2,
    // the comparison above would still pass.
    EXPECT_NE(info->checkedStyleId, 0);
    EXPECT_NE(info->checkedStyleId, -2);
}

} // namespace
