/*
 * Checks the helpers behind the style ribbon's pen, font and related-style lists. Preview calls
 * change only the edited style and fall back to the committed value when nothing is highlighted,
 * while Apply calls also ask a committer to save. Each test builds lists, turns a highlight or
 * typed text into a notification header, passes it to a helper and reads the edited style back.
 * The colour dialog and the styles container are process-wide, so the tests that change them put
 * them back.
 */
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/PopupBar.h"
#include "platform/modules/offers/StyleOffers.h"
#include "styles/StyleEditCmdHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Helper = StyleEditCmdHelper;

// Counts the commits requested by the Apply helpers; the Preview helpers are not given a committer
// at all.
struct Committer : Helper::ICmdHelper {
    void PrepareEditedStyle() override { ++commits; }
    int commits = 0;
};

// A list whose items carry `ids`, as a gallery or as a combo's drop-down.
struct List {
    explicit List(std::initializer_list<int> ids)
    {
        auto bar = std::make_unique<PopupBar>();
        gallery = static_cast<ControlGallery*>(bar->GetControls().Add(ControlType::Gallery, 1));
        gallery->SetItems(std::make_shared<ControlGalleryItems>(1));
        // The text of each item is its id in decimal, so typing "11" can be matched to the item
        // with id 11.
        for (int id : ids)
            gallery->GetItems()->AddItem(std::to_wstring(id), id);
        // Ownership of the bar moves to the combo, but the bar object itself stays where it is, so
        // the gallery pointer taken above remains usable as long as the combo keeps the bar.
        combo.SetCommandBar(std::move(bar));
    }
    // Takes an index, not an id: in a list of 1 to 7, index 3 stands for id 4, and -1 means no
    // highlight. The returned pointer refers to the list's single header, which the next Highlight
    // or Typed call overwrites.
    const NotifyHeader* Highlight(int index)
    {
        gallery->SetSelectedItem(index);
        header.control = gallery;
        return &header;
    }
    const NotifyHeader* Typed(const std::wstring& text)
    {
        combo.SetEditText(text);
        // Here the header names the combo instead of the gallery, so the helper has to work from
        // the edit text rather than from a highlighted item.
        header.control = &combo;
        return &header;
    }
    ControlComboBox combo;
    ControlGallery* gallery = nullptr;
    ControlNotifyHeader header;
};

// Returns a copy, so later changes to the style do not affect it. The style must hold a Pen under
// this parameter, since std::get throws for any other type.
Pen GridPen(const StyleBase& style) { return std::get<Pen>(*style.GetGdiObject(GridStyle::GridPen)); }
Font TextFont(const StyleBase& style) { return std::get<Font>(*style.GetGdiObject(StyleTextField::FontParam)); }

TEST(StyleEditPenHelpers, PreviewsShowTheHoveredPenAndTheCommittedOneWhenTheHoverEnds)
{
    StyleOffers edited;
    StyleOffers committed;
    committed.SetGdiObject(GridStyle::GridPen, Pen{Pen::Dot, 2, RGB(9, 9, 9)});
    List colours{static_cast<int>(RGB(200, 0, 0)), Helper::kMoreColoursItem};
    List widths{1, 2, 3, 4, 5, 6, 7};
    List types{0, 1, 2, 3, 4};
    Committer committer;

    Helper::PreviewPenColor(colours.Highlight(0), &edited, &committed, GridStyle::GridPen);
    EXPECT_EQ(GridPen(edited), (Pen{Pen::Dot, 2, RGB(200, 0, 0)}));
    for (int index : {1, -1}) {
        Helper::PreviewPenColor(colours.Highlight(index), &edited, &committed, GridStyle::GridPen);
        EXPECT_EQ(GridPen(edited), GridPen(committed)) << "more colours or no highlight";
    }
    Helper::PreviewPenWidth(widths.Highlight(3), &edited, &committed, GridStyle::GridPen);
    EXPECT_EQ(GridPen(edited).width, 4);
    Helper::PreviewPenStyle(types.Highlight(4), &edited, &committed, GridStyle::GridPen);
    // Width 4 comes from the preceding width preview, as the committed pen has width 2: a style
    // preview changes the line style and leaves the rest of the edited pen alone.
    EXPECT_EQ(GridPen(edited), (Pen{Pen::DashDotDot, 4, RGB(9, 9, 9)}));
    Helper::PreviewPenStyle(types.Highlight(-1), &edited, &committed, GridStyle::GridPen);
    EXPECT_EQ(GridPen(edited), GridPen(committed));

    // Picks commit; "Więcej kolorów" cancelled keeps the colour but still commits.
    Helper::ApplyPenWidth(widths.Highlight(6), &edited, GridStyle::GridPen, committer);
    Helper::ApplyPenStyle(types.Typed(L"1"), &edited, GridStyle::GridPen, committer);
    // Stands in for the user cancelling the dialog, so the test opens no window. The replacement
    // is global and is reset right after the call.
    Helper::SetColourDialog([](COLORREF) -> std::optional<COLORREF> { return std::nullopt; });
    Helper::ApplyPenColor(colours.Highlight(1), &edited, GridStyle::GridPen, committer);
    Helper::SetColourDialog(nullptr);
    // Starting from the restored pen of width 2, index 6 picks width 7 and the typed "1" picks id
    // 1, Dash. The cancelled dialog keeps RGB(9, 9, 9), yet all three calls commit.
    EXPECT_EQ(GridPen(edited), (Pen{Pen::Dash, 7, RGB(9, 9, 9)}));
    EXPECT_EQ(committer.commits, 3);
}

TEST(StyleEditFontHelpers, SizesComeFromTheListAndATypedSizeOffTheListChangesNothing)
{
    StyleTextField edited;
    StyleTextField committed;
    committed.SetGdiObject(StyleTextField::FontParam, Font{L"Arial", -12, Font::Bold, false, false, false});
    edited.SetGdiObject(StyleTextField::FontParam, TextFont(committed));
    List sizes{4, 6, 8, 9, 10, 11, 12, 14};
    Committer committer;

    Helper::PreviewFontSize(sizes.Highlight(7), &edited, &committed, StyleTextField::FontParam);
    // Heights are negative pixel values: 14 points at 96 dots per inch is 14 * 96 / 72 = 18.67,
    // rounded to 19. In the same way the 11 typed below gives 14.67, so -15.
    EXPECT_EQ(TextFont(edited).height, -19);
    EXPECT_EQ(TextFont(edited).weight, Font::Bold);
    Helper::PreviewFontSize(sizes.Highlight(-1), &edited, &committed, StyleTextField::FontParam);
    EXPECT_EQ(TextFont(edited).height, -12);

    Helper::ApplyFontSize(sizes.Typed(L"13"), &edited, StyleTextField::FontParam, committer);
    EXPECT_EQ(TextFont(edited).height, -12);
    Helper::ApplyFontSize(sizes.Typed(L"11"), &edited, StyleTextField::FontParam, committer);
    EXPECT_EQ(TextFont(edited).height, -15);
    // The typed 13 is counted too: a size that is not in the list leaves the font as it was but
    // still commits.
    EXPECT_EQ(committer.commits, 2);
}

TEST(StyleEditRelatedStyleHelpers, EndingAHoverBindsTheCommittedStyleAgainNotTheOwnCopy)
{
    auto named = std::make_shared<StyleTextField>();
    named->SetName(L"Wiersz");
    StylesContainer::Instance().AddStyle(named);
    StyleOffers edited;
    edited.SetRelatedStyle(StyleOffers::PriceRow, named);
    List styles{StyleBase::OWN_STYLE_ID, named->GetId()};
    Committer committer;

    // The helper receives the committed style as an id only. Index 0 is the own-style entry, so
    // the hover binds the copy owned by the edited style; index -1 then has to bring back the very
    // same named object.
    Helper::PreviewRelatedStyle(styles.Highlight(0), &edited, StyleOffers::PriceRow, named->GetId(),
                                StyleTextField::Type);
    EXPECT_EQ(edited.GetRelatedStyle(StyleOffers::PriceRow), edited.GetOwnStyle(StyleOffers::PriceRow));
    Helper::PreviewRelatedStyle(styles.Highlight(-1), &edited, StyleOffers::PriceRow, named->GetId(),
                                StyleTextField::Type);
    EXPECT_EQ(edited.GetRelatedStyle(StyleOffers::PriceRow), named);

    Helper::ApplyRelatedStyle(styles.Highlight(0), &edited, StyleOffers::PriceRow, StyleTextField::Type, committer);
    EXPECT_EQ(StyleBase::SafeGetId(edited.GetRelatedStyle(StyleOffers::PriceRow)), StyleBase::OWN_STYLE_ID);
    EXPECT_EQ(committer.commits, 1);
    // The container is shared by the whole process, so the style added above is taken out again to
    // keep it from showing up in other tests.
    StylesContainer::Instance().RemoveStyle(named);
}

} // namespace
