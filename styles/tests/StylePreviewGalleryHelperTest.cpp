/*
 * Checks how a style gallery fills itself through its helper and what its right-click menu does.
 * Sizing a gallery sends a fill request to its site; the answer is the address of a structure with
 * the default, own, used and checked styles, and the named styles come from the global container.
 * Tests therefore change that structure or the container first, call CalcDynamicSize, and then
 * read the items. The container and the static hooks outlive a test, so what is put there has to
 * be taken out again.
 */
#include "styles/StylePreviewGalleryHelper.h"

#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryGrid.h"
#include "platform/kit/GalleryItem.h"
#include "platform/ui/Image.h"
#include "ribbon/BitmapGalleryItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "styles/StylePreviewGalleryHelperV4ORBIS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Creates a text-field style and registers it in the global container. The caller has to keep the
// result in named, because TearDown removes just what is listed there and a leftover would appear
// in the galleries of later tests.
std::shared_ptr<StyleBase> Named(const std::wstring& name)
{
    auto style = std::make_shared<StyleTextField>();
    style->SetName(name);
    StylesContainer::Instance().AddStyle(style);
    return style;
}

// Gives a gallery three named styles, an answer to its fill requests and a switch to withhold that
// answer. The default and own styles travel in the answer and are not registered in the container.
class StylePreviewGalleryHelperTest : public ::testing::Test {
protected:
    // The names go in unsorted, so a sorted list has to come from the gallery's filling. Tests
    // rely on the positions in named: 0 is "b", 1 is "A" and 2 is "c".
    void SetUp() override
    {
        for (const wchar_t* name : {L"b", L"A", L"c"})
            named.push_back(Named(name));
        info.defaultStyle = std::make_shared<StyleTextField>();
        info.ownStyle = std::make_shared<StyleTextField>();
        // The answer is the address of info, not a copy, and the lambda reads info and answering
        // when it is called, so a test can change them between two fills. Returning nullopt means
        // that nobody answered.
        gallery.SetSite([this](ControlGallery&, int code) -> std::optional<LResult> {
            if (code != StylePreviewGalleryHelper::kNotifyFillRequest || !answering)
                return std::nullopt;
            return reinterpret_cast<LResult>(&info);
        });
    }
    void TearDown() override
    {
        for (const auto& style : named)
            StylesContainer::Instance().RemoveStyle(style);
    }
    std::vector<std::wstring> Captions() const
    {
        std::vector<std::wstring> captions;
        for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
            captions.push_back(gallery.GetItems()->GetItem(i)->GetCaption());
        return captions;
    }

    std::vector<std::shared_ptr<StyleBase>> named;
    // Declared before the gallery and so destroyed after it, which keeps the pointer handed out by
    // the site valid for as long as the gallery exists.
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    bool answering = true;
    std::shared_ptr<StylePreviewGalleryHelper> helper =
        std::make_shared<StylePreviewGalleryHelper>(StyleTextField::Type, L"okna monitora transakcji");
    DynamicGallery gallery{helper};
};

TEST_F(StylePreviewGalleryHelperTest, ListsTheDefaultTheOwnAndTheNamedStylesOfTheKindByName)
{
    info.checkedStyleId = named[2]->GetId(); // "c"
    gallery.CalcDynamicSize();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Domyślny", L"Własny", L"A", L"b", L"c"}));
    // The default and own entries have the fixed ids 0 and -2; the item of a named style carries
    // the style's own id.
    EXPECT_EQ(gallery.GetItems()->GetItem(0)->GetID(), 0);
    EXPECT_EQ(gallery.GetItems()->GetItem(1)->GetID(), -2);
    EXPECT_EQ(gallery.GetItems()->GetItem(2)->GetID(), named[1]->GetId());
    EXPECT_EQ(gallery.GetCheckedItem(), named[2]->GetId());
    EXPECT_GT(gallery.CalcDynamicSize().cx, 8);

    // Each opening asks again: a style added meanwhile shows, and without
    // an answer only the styles of the kind are listed.
    named.push_back(Named(L"B"));
    gallery.CalcDynamicSize();
    // "B" stands after "b" although its character code is 66 against 98, so the names are not
    // ordered by raw codes.
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Domyślny", L"Własny", L"A", L"b", L"B", L"c"}));
    answering = false;
    gallery.CalcDynamicSize();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"b", L"B", L"c"}));
}

// Each cell holds a whole item made from a preview: the picture, its caption
// strip and the frame's margin, so neighbouring frames do not overlap.
TEST_F(StylePreviewGalleryHelperTest, TheCellsHoldAPreviewItemWithItsFrameAndTheRowsAreThatWide)
{
    const CSize preview = StyleTextField().PreviewSize();
    // Measures an item built by hand around an image of the preview's size. Its caption is not one
    // the gallery shows, so the cell size has to follow from the picture and not from the text.
    const BitmapGalleryItem measured(std::make_shared<const Image>(preview.cx, preview.cy), L"TEMP");
    const CSize gallerySize = gallery.CalcDynamicSize();
    const CSize cell = gallery.GetItems()->GetItemSize();
    EXPECT_EQ(cell, measured.GetSize());
    for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
        EXPECT_EQ(gallery.GetItems()->GetItem(i)->GetSize(), cell) << i;
    // The division rounds down to whole columns, and max keeps one column when a cell is wider
    // than the row limit. The gallery's width is 2 more than that of its cells.
    const int columns = std::max(1, StylePreviewGalleryHelper::kMaxRowWidth / cell.cx);
    EXPECT_EQ(gallerySize.cx, columns * cell.cx + 2);
}

// A default style the container keeps under the default entry's caption is
// that entry, listed once; a named default style keeps its own item too.
// "Domyślny" shows a plain white picture of a preview's size, whatever the
// default style draws; the other entries show their own previews.
TEST_F(StylePreviewGalleryHelperTest, TheDefaultItemHasAWhitePictureWhateverTheDefaultStyleLooksLike)
{
    StyleBase::SetPreviewRenderer([](const StyleBase& style) {
        const CSize size = style.PreviewSize();
        return std::make_shared<Image>(size.cx, size.cy, 0xFF000000u);
    });
    gallery.CalcDynamicSize();
    // Reset once the pictures exist, because the hook is static and would otherwise paint the
    // galleries of later tests. The own entry is still black below, so pictures made during the
    // fill are kept.
    StyleBase::SetPreviewRenderer(nullptr);
    auto picture = [this](int index) {
        return static_cast<const BitmapGalleryItem*>(gallery.GetItems()->GetItem(index))->GetImage();
    };
    const CSize size = StyleTextField().PreviewSize();
    const auto white = picture(0);
    ASSERT_TRUE(white);
    const CSize whiteSize{white->GetWidth(), white->GetHeight()};
    ASSERT_EQ(whiteSize, size);
    const std::uint32_t* pixels = white->Bits();
    EXPECT_TRUE(std::all_of(pixels, pixels + size.cx * size.cy, [](std::uint32_t argb) { return argb == 0xFFFFFFFFu; }));
    ASSERT_TRUE(picture(1));
    EXPECT_EQ(picture(1)->Bits()[0], 0xFF000000u);
}

// Changes which style is the default and what the added style is called. A container style is left
// out only while it is the answer's default and also bears the default entry's caption; if either
// condition fails, it gets its own item.
TEST_F(StylePreviewGalleryHelperTest, TheDefaultStyleKeptAsDomyslnyIsListedOnce)
{
    named.push_back(Named(L"Domyślny"));
    info.defaultStyle = named.back();
    gallery.CalcDynamicSize();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Domyślny", L"Własny", L"A", L"b", L"c"}));

    info.defaultStyle = named[0];
    gallery.CalcDynamicSize();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Domyślny", L"Własny", L"A", L"b", L"c", L"Domyślny"}))
        << "another style kept as \"Domyślny\" is a style like any other";
    info.defaultStyle = named[1];
    named.back()->SetName(L"d");
    gallery.CalcDynamicSize();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Domyślny", L"Własny", L"A", L"b", L"c", L"d"}))
        << "the theme's named default is also listed by its name";
}

TEST_F(StylePreviewGalleryHelperTest, UsedOwnStylesComeLastInReverseUnderTheirLabelAndNothingIsCheckedByDefault)
{
    for (const wchar_t* name : {L"u1", L"u2"}) {
        auto used = std::make_shared<StyleTextField>();
        used->SetName(name);
        info.usedOwnStyles.push_back(used);
    }
    gallery.CalcDynamicSize();
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Style globalne", L"Domyślny", L"Własny", L"A", L"b", L"c",
                                                     L"Używane style własne", L"u2", L"u1"}));
    // Counts the pictures between the two labels, namely default, own, "A", "b" and "c", and
    // leaves the label itself out.
    EXPECT_EQ(helper->GetGlobalCount(), 5);
    EXPECT_EQ(gallery.GetCheckedItem(), StylePreviewGalleryHelper::kNoCheckedStyle);
    EXPECT_EQ(gallery.GetScrollPos(), 0);

    // The label rows take the height the gallery is sized for, so every
    // picture row fits inside it without a scroll bar.
    const CSize size = gallery.CalcDynamicSize();
    // The 2 taken off width and height is what the gallery adds around its cells. The labels are
    // items 0 and 6, since five pictures lie between them.
    const std::vector<CRect> cells = GalleryGrid::Cells(*gallery.GetItems(), {0, 0, size.cx - 2, size.cy - 2});
    EXPECT_EQ(cells[0].Height(), 20);
    EXPECT_EQ(cells[6].Height(), 20);
    EXPECT_EQ(cells.back().bottom, size.cy - 2);
    EXPECT_FALSE(gallery.IsShowScrollBar());
}

// A style-edit gallery and a module tab's gallery alike: no target answers
// (no window of the module is active), the styles of the kind are listed.
TEST_F(StylePreviewGalleryHelperTest, AHelperOfAKindListsItsStylesWithoutAnAnswer)
{
    const std::shared_ptr<StylePreviewGalleryHelper> helpers[] = {
        std::make_shared<StylePreviewGalleryHelper>(StyleTextField::Type, true, false),
        std::make_shared<StylePreviewGalleryHelper>(StyleTextField::Type, L"tabeli"),
    };
    for (const auto& kinded : helpers) {
        DynamicGallery own{kinded};
        own.CalcDynamicSize();
        // Three are the named styles alone; the default and own entries would make it five.
        ASSERT_EQ(own.GetItems()->GetItemCount(), 3);
        EXPECT_EQ(own.GetItems()->GetItem(0)->GetCaption(), L"A");
    }
}

// Adds a second gallery whose helper has the menu. Its site answers whatever the base class's
// switch says, and SetUp fills it once, so a test starts with the default, own, "A", "b" and "c"
// items.
class StyleGalleryMenuTest : public StylePreviewGalleryHelperTest {
protected:
    std::shared_ptr<StylePreviewGalleryHelperV4ORBIS> menuHelper =
        std::make_shared<StylePreviewGalleryHelperV4ORBIS>(StyleTextField::Type, false, false);
    DynamicGallery menuGallery{menuHelper};

    void SetUp() override
    {
        StylePreviewGalleryHelperTest::SetUp();
        menuGallery.SetSite([this](ControlGallery&, int code) -> std::optional<LResult> {
            if (code != StylePreviewGalleryHelper::kNotifyFillRequest)
                return std::nullopt;
            return reinterpret_cast<LResult>(&info);
        });
        menuGallery.CalcDynamicSize();
    }
    static std::vector<std::pair<unsigned, bool>> Entries(const std::vector<MenuItem>& menu)
    {
        std::vector<std::pair<unsigned, bool>> entries;
        for (const MenuItem& item : menu)
            entries.emplace_back(item.id, !item.grayed);
        return entries;
    }
    // Finds the first item with the caption, or gives -1. Positions shift when a command changes
    // the list, so the tests look them up again after one.
    int IndexOf(const std::wstring& caption) const
    {
        for (int i = 0; i < menuGallery.GetItems()->GetItemCount(); ++i)
            if (menuGallery.GetItems()->GetItem(i)->GetCaption() == caption)
                return i;
        return -1;
    }
};

// BuildMenu takes item ids, not positions: a style's id, -2 for the own entry and 0 for the
// default. Where a command does not apply, this helper grays it, while the own-only one leaves it
// out.
TEST_F(StyleGalleryMenuTest, TheMenuOffersWhatTheItemAllows)
{
    using H = StylePreviewGalleryHelperV4ORBIS;
    const int namedId = named[0]->GetId();
    EXPECT_EQ(Entries(menuHelper->BuildMenu(namedId)),
              (std::vector<std::pair<unsigned, bool>>{{H::kCmdEdit, true}, {H::kCmdDuplicate, true}, {H::kCmdRemove, true}}));
    EXPECT_EQ(Entries(menuHelper->BuildMenu(-2)),
              (std::vector<std::pair<unsigned, bool>>{{H::kCmdEdit, true}, {H::kCmdDuplicate, true}, {H::kCmdRemove, false}}));
    // The default may be duplicated (the answer's default) but not edited.
    EXPECT_EQ(Entries(menuHelper->BuildMenu(0)),
              (std::vector<std::pair<unsigned, bool>>{{H::kCmdEdit, false}, {H::kCmdDuplicate, true}, {H::kCmdRemove, false}}));

    // Setting the first flag puts rename in the top place that edit has above.
    H renaming(StyleTextField::Type, true, false);
    EXPECT_EQ(renaming.BuildMenu(namedId).front().id, H::kCmdRename);
    H ownOnly(StyleTextField::Type, false, true);
    EXPECT_TRUE(ownOnly.BuildMenu(namedId).empty());
    EXPECT_EQ(Entries(ownOnly.BuildMenu(-2)), (std::vector<std::pair<unsigned, bool>>{{H::kCmdDuplicate, true}}));
}

TEST_F(StyleGalleryMenuTest, DuplicatesTakeTheNextFreeNumberAndTheRightClickRunsTheChosenCommand)
{
    // With "A-2" taken, "A" gets number 3. Numbering starts at 2 even when the plain name is free,
    // as "Nowy" shows.
    named.push_back(Named(L"A-2"));
    EXPECT_EQ(menuHelper->DuplicateName(L"A"), L"A-3");
    EXPECT_EQ(menuHelper->DuplicateName(L"Nowy"), L"Nowy-2");

    // Stands in for the popup menu and returns the choice at once, so the right click waits for no
    // user. The hook is static and is reset after the click.
    StylePreviewGalleryHelperV4ORBIS::SetTrackMenu([](const std::vector<MenuItem>&) { return StylePreviewGalleryHelperV4ORBIS::kCmdDuplicate; });
    menuGallery.SetSelectedItem(IndexOf(L"A"));
    menuGallery.OnRButtonDown({0, 0});
    menuGallery.OnRButtonUp({0, 0});
    StylePreviewGalleryHelperV4ORBIS::SetTrackMenu(nullptr);
    // "A-2" was registered after the last sizing, so finding it next to the copy also shows that
    // the command refilled the gallery.
    const int copy = IndexOf(L"A-3");
    ASSERT_EQ(copy, IndexOf(L"A-2") + 1);
    auto* item = dynamic_cast<StylePreviewGalleryItem*>(menuGallery.GetItems()->GetItem(copy));
    ASSERT_NE(item, nullptr);
    // The command registered the copy in the container, so it has to join named to be removed in
    // TearDown.
    named.push_back(item->GetStyle());
    EXPECT_GT(item->GetID(), 0);
    EXPECT_NE(item->GetStyle(), named[1]);

    // The own item duplicates as "Nowy-2"; removing a style drops its item.
    menuHelper->RunCommand(menuGallery, StylePreviewGalleryHelperV4ORBIS::kCmdDuplicate, IndexOf(L"Własny"));
    ASSERT_GE(IndexOf(L"Nowy-2"), 0);
    named.push_back(dynamic_cast<StylePreviewGalleryItem*>(menuGallery.GetItems()->GetItem(IndexOf(L"Nowy-2")))->GetStyle());
    // The default item, whose style has no name of its own, by what it shows.
    menuHelper->RunCommand(menuGallery, StylePreviewGalleryHelperV4ORBIS::kCmdDuplicate, IndexOf(L"Domyślny"));
    ASSERT_GE(IndexOf(L"Domyślny-2"), 0);
    named.push_back(dynamic_cast<StylePreviewGalleryItem*>(menuGallery.GetItems()->GetItem(IndexOf(L"Domyślny-2")))->GetStyle());
    menuHelper->RunCommand(menuGallery, StylePreviewGalleryHelperV4ORBIS::kCmdRemove, IndexOf(L"c"));
    EXPECT_EQ(IndexOf(L"c"), -1);
    EXPECT_EQ(StylesContainer::Instance().FindStyle(named[2]->GetId()), nullptr);
}

TEST_F(StyleGalleryMenuTest, ARenameToAnEmptyOrTakenNameIsRefusedWithTheReason)
{
    std::vector<std::wstring> reasons;
    // The hook holds a reference to the local list, so it must be reset before the test returns.
    StylePreviewGalleryHelperV4ORBIS::SetShowRefusal([&](const std::wstring& why) { reasons.push_back(why); });
    auto* item = dynamic_cast<StylePreviewGalleryItem*>(menuGallery.GetItems()->GetItem(IndexOf(L"b")));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(menuHelper->FinishRename(*item, L""));
    // "a" is refused because of the style "A": a different letter case does not make a name free.
    // The message quotes the name as typed.
    EXPECT_FALSE(menuHelper->FinishRename(*item, L"a"));
    EXPECT_TRUE(menuHelper->FinishRename(*item, L"Nowa"));
    StylePreviewGalleryHelperV4ORBIS::SetShowRefusal(nullptr);
    EXPECT_EQ(reasons, (std::vector<std::wstring>{L"Nazwa stylu nie może być pusta.",
                                                  L"Styl o nazwie \"a\" już istnieje. Podaj inną nazwę."}));
    EXPECT_EQ(item->GetCaption(), L"Nowa");
    EXPECT_EQ(named[0]->GetName(), L"Nowa");
}

} // namespace
