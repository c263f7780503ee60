/*
 * Checks DisplayOptions by feeding it gallery events and comparing the exact order of calls it
 * makes. The fake module and both callbacks write into one CallLog, so a single vector shows how
 * dialogs, parameter changes, redraws and commits interleave. A hover starts a preview, and a
 * later apply or cancel call ends it. Tests that care about the second half alone clear the log in
 * between.
 */
#include "commands/DisplayOptions.h"
#include "commands/tests/FakeGeneralCommandHost.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGallery.h"

#include <gtest/gtest.h>

namespace {

// A colour gallery of part 2, parameter 5, with "Domyślny", "Więcej
// kolorów" and two colours.
class DisplayOptionsTest : public ::testing::Test {
protected:
    DisplayOptionsTest()
    {
        gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
        // The tests hover by index while the log shows item ids: index 0 is the default item, 1 is
        // more colours, 2 is 0x0000FF (logged as 255) and 3 is 0x00FF00 (logged as 65280).
        for (int id : {DisplayOptions::kDefaultColourItem, DisplayOptions::kMoreColoursItem, 0x0000FF, 0x00FF00})
            gallery.GetItems()->AddItem(L"", id);
    }
    void Hover(int index)
    {
        // The selection has to be set first, because the notification passes just the gallery and
        // the hovered item is read from it.
        gallery.SetSelectedItem(index);
        options.ColourPreviewChanged(&module, 2, 5, &gallery);
    }

    // Declared before `module`, which keeps a reference to it, so the log is destroyed after its
    // user.
    CallLog log;
    FakeDisplay module{log};
    ControlGallery gallery;
    int dialogs = 0;
    // Logged in decimal as 1193046. An empty optional plays the user cancelling the dialog.
    std::optional<COLORREF> dialogAnswer = 0x123456;
    DisplayOptions options{[this](COLORREF current) {
                               ++dialogs;
                               log.Add(L"dialog " + std::to_wstring(current));
                               return dialogAnswer;
                           },
                           [this](const std::wstring& title, const std::shared_ptr<StyleBase>&) {
                               log.Add(L"edit " + title);
                           }};
};

TEST_F(DisplayOptionsTest, HoveringMoreColoursThenAColourAppliesThatColourWithoutTheDialog)
{
    // Hovering "more colours" drops the running preview ("cancel", "redraw 2") and marks the
    // dialog as pending; the next hover clears that mark.
    Hover(1);
    EXPECT_TRUE(options.IsMoreColoursPending());
    Hover(3);
    EXPECT_FALSE(options.IsMoreColoursPending());
    options.ColourPreviewApplied(&module);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"cancel", L"redraw 2", L"change 2 5 65280", L"redraw 2",
                                                    L"apply"}));
}

TEST_F(DisplayOptionsTest, MoreColoursOpensTheDialogWithThePresentValue)
{
    Hover(1);
    log.calls.clear();
    options.ColourPreviewApplied(&module);
    // 2005 is the fake's answer for part 2, parameter 5 (2 * 1000 + 5), so the dialog starts from
    // the module's value.
    EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"dialog 2005", L"change 2 5 1193046", L"redraw 2", L"apply"}));
    EXPECT_FALSE(options.IsMoreColoursPending());
}

TEST_F(DisplayOptionsTest, CancelledColourDialogStillCommitsPendingChanges)
{
    dialogAnswer.reset();
    Hover(1);
    log.calls.clear();
    options.ColourPreviewApplied(&module);
    // With no colour chosen there is no change and no redraw, but "apply" still follows.
    EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"dialog 2005", L"apply"}));
}

TEST_F(DisplayOptionsTest, DefaultItemAndFontRestoreBothPassTheStyleValue)
{
    Hover(0);
    const DisplayOptions::FontParam fonts[] = {{1, 9}, {2, 4}};
    DisplayOptions::ChangeFontSize(&module, fonts, IDisplayOptionsModule::kStyleValue);
    // 2147483647 is the largest int; the default colour item and the font call both send it in
    // place of a real value.
    EXPECT_TRUE(log.Has(L"change 2 5 2147483647"));
    EXPECT_TRUE(log.Has(L"change 1 9 2147483647"));
    EXPECT_TRUE(log.Has(L"change 2 4 2147483647"));
}

TEST_F(DisplayOptionsTest, ClosingWithoutAPickCancelsThePreview)
{
    Hover(2);
    options.ColourPreviewCancelled(&module, 2);
    // The part to redraw is the last argument, 2; the fake leaves the 0 out of its log.
    options.StylePreviewCancelled(&module, 0, 2);
    EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"change 2 5 255", L"redraw 2", L"cancel", L"redraw 2",
                                                    L"preview cancel", L"redraw 2"}));
}

TEST_F(DisplayOptionsTest, ColourQueryAnswersItsOwnParameter)
{
    LResult result = 0;
    for (int param = 1; param <= 6; ++param) {
        // The fake answers 3001 to 3006 here, so an answer for the wrong parameter would show.
        DisplayOptions::ColourQuery(&module, 3, param, &result);
        EXPECT_EQ(result, 3000 + param);
    }
}

TEST_F(DisplayOptionsTest, StylePreviewRedrawsOnlyWhenTheModuleSaysTheLookChanged)
{
    gallery.SetSelectedItem(2);
    // The fake's PreviewStyle now returns false, which leaves the preview line without a redraw
    // after it.
    module.previewChanges = false;
    options.StylePreviewChanged(&module, 0, 1, &gallery);
    EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"preview 255"}));
    gallery.SetSelectedItem(-1);
    options.StylePreviewChanged(&module, 0, 1, &gallery);
    EXPECT_EQ(log.calls.size(), 1u) << "no selected item: nothing";
}

TEST_F(DisplayOptionsTest, EachFillAnswerReplacesTheLastAndStyleEditNeedsAStyle)
{
    LResult first = 0;
    LResult second = 0;
    options.FillStyleGallery(&module, 0, false, &first);
    options.FillStyleGallery(&module, 0, true, &second);
    // The answer travels as a pointer inside the LResult and belongs to `options`, so the test
    // compares addresses.
    EXPECT_EQ(reinterpret_cast<const void*>(second), options.GetFillAnswer());
    EXPECT_TRUE(options.GetFillAnswer()->editDefaultAllowed);
    EXPECT_EQ(options.GetFillAnswer()->backgroundColour, -1);

    options.EditStyle(&module, 0, L"tabeli");
    EXPECT_TRUE(log.calls.empty()) << "no style to edit";
    module.style = std::make_shared<StyleTextField>();
    options.EditStyle(&module, 0, L"tabeli");
    EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"edit Podgląd i edycja stylu tabeli"}));
}

// "Styl" edits what the window shows: the named style it is bound to, else
// the module's default (also for an id no style of the kind has).
TEST_F(DisplayOptionsTest, StyleEditsTheNamedStyleTheWindowIsBoundToElseTheModulesDefault)
{
    std::shared_ptr<StyleBase> edited;
    DisplayOptions editing{{}, [&](const std::wstring&, const std::shared_ptr<StyleBase>& style) { edited = style; }};
    module.style = std::make_shared<StyleTextField>();
    auto named = std::make_shared<StyleTextField>();
    named->SetName(L"Związany");
    // Styles live in a process-wide container, so the style is removed again at the end to keep it
    // from other tests.
    const int id = StylesContainer::Instance().AddStyle(named);
    const struct {
        // `id + 1000` stands for an id with no registered style; it falls back to the default, as
        // 0 and OWN_STYLE_ID do.
        int styleId;
        std::shared_ptr<StyleBase> expected;
    } cases[] = {{0, module.style}, {id, named}, {id + 1000, module.style}, {StyleBase::OWN_STYLE_ID, module.style}};
    for (const auto& each : cases) {
        module.styleId = each.styleId;
        editing.EditStyle(&module, 0, L"tabeli");
        EXPECT_EQ(edited, each.expected) << each.styleId;
    }
    StylesContainer::Instance().RemoveStyle(named);
}

TEST_F(DisplayOptionsTest, NoModuleDoesNothing)
{
    gallery.SetSelectedItem(2);
    options.ColourPreviewChanged(nullptr, 1, 1, &gallery);
    options.ColourPreviewApplied(nullptr);
    DisplayOptions::Restore(nullptr, 1);
    // A starting value of 5 shows that the query leaves the result untouched without a module.
    LResult result = 5;
    DisplayOptions::ColourQuery(nullptr, 1, 1, &result);
    EXPECT_EQ(result, 5);
    EXPECT_EQ(options.GetFillAnswer(), nullptr);
}

} // namespace
