/*
 * Exercises galleries whose items come from a helper, the extended gallery that asks its site for
 * the checked value, and the items that draw images or fonts. Sizing a dynamic gallery makes the
 * helper fill it, and executing it passes the selected item to the helper and then runs the
 * gallery's command. Helper calls and the command write into one shared log, so their order can be
 * compared. The item tests work out rectangles by hand and match them against a mock graphics
 * object.
 */
#include "ribbon/AppStylePreviewGalleryItem.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/CheckBoxGalleryControlItem.h"
#include "ribbon/ControlGalleryEx.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryItemFont.h"
#include "ribbon/MainStylesGalleryCtrl.h"
#include "platform/ui/LazyImage.h"
#include "platform/ui/tests/MockGraphics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Fills two check-box items and writes what it was asked into a log.
class RecordingHelper : public IDynamicGalleryHelper {
public:
    void FillItems(DynamicGallery& gallery) override
    {
        log.push_back(L"fill");
        // Filling happens at every sizing, so without this the second one would leave four items
        // instead of two.
        gallery.GetItems()->RemoveAll();
        gallery.GetItems()->AddItem(std::make_unique<CheckBoxGalleryControlItem>(L"KGHM", 1));
        gallery.GetItems()->AddItem(std::make_unique<CheckBoxGalleryControlItem>(L"PKOBP", 2, true));
        gallery.SetSize(CSize{192, 48});
    }
    void OnItemExecuted(DynamicGallery&, GalleryItem& item) override
    {
        log.push_back(L"executed " + item.GetCaption());
    }
    // The answer depends on x, so a test can tell that the gallery passes the helper's result on
    // rather than a fixed value.
    bool OnRButtonUp(DynamicGallery&, CPoint point) override { return point.x > 0; }
    bool ShouldCloseOnExecute() override { return close; }

    std::vector<std::wstring> log;
    bool close = false;
};

// Wires a gallery of the given type to a recording helper, an item list and a counting command.
// The helper is declared before the gallery because the gallery is constructed from it. The
// handler captures this, so a fixture must stay where it was built.
template <class Gallery>
struct GalleryFixture {
    std::shared_ptr<RecordingHelper> helper = std::make_shared<RecordingHelper>();
    Gallery gallery{helper};
    int commands = 0;

    GalleryFixture()
    {
        gallery.SetItems(std::make_shared<ControlGalleryItems>(32844));
        gallery.SetExecuteHandler([this](ControlGallery&) {
            helper->log.push_back(L"command");
            ++commands;
        });
    }
};

TEST(DynamicGallery, ItemsAreMadeEachTimeItOpens)
{
    GalleryFixture<DynamicGallery> f;
    EXPECT_EQ(f.gallery.CalcDynamicSize(), (CSize{192, 48}));
    f.gallery.CalcDynamicSize();
    EXPECT_EQ(f.helper->log, (std::vector<std::wstring>{L"fill", L"fill"}));
    EXPECT_EQ(f.gallery.GetItems()->GetItemCount(), 2);
}

TEST(DynamicGallery, APickGoesToTheHelperThenTheCommandAndNoSelectionDoesNothing)
{
    GalleryFixture<DynamicGallery> f;
    f.gallery.CalcDynamicSize();
    // Drops the fill entry left by the sizing, so the log holds only what executing adds.
    f.helper->log.clear();
    f.gallery.OnExecute();
    // Past the end of the two items, which has to behave like no selection at all.
    f.gallery.SetSelectedItem(5);
    f.gallery.OnExecute();
    EXPECT_TRUE(f.helper->log.empty()) << "no selected item: not even the command";

    f.gallery.SetSelectedItem(1);
    f.gallery.OnExecute();
    EXPECT_EQ(f.helper->log, (std::vector<std::wstring>{L"executed PKOBP", L"command"}));
}

TEST(DynamicGallery, RightButtonIsTheHelpersAndAMissingHelperIsSkipped)
{
    GalleryFixture<DynamicGallery> f;
    EXPECT_TRUE(f.gallery.OnRButtonUp(CPoint{3, 3}));
    EXPECT_FALSE(f.gallery.OnRButtonUp(CPoint{0, 3}));
    // The same point that the helper accepts on button up: pressing the button is not passed to
    // it.
    EXPECT_FALSE(f.gallery.OnRButtonDown(CPoint{3, 3}));

    // Without a helper nothing refills or resizes the gallery, so it keeps the size it was given.
    DynamicGallery empty{nullptr};
    empty.SetSize(CSize{10, 20});
    EXPECT_EQ(empty.CalcDynamicSize(), (CSize{10, 20}));
    EXPECT_FALSE(empty.OnRButtonUp(CPoint{3, 3}));
}

TEST(CheckBoxGalleryControl, AClickTicksTheBoxAndTheGalleryStaysOpenUnlessTheHelperCloses)
{
    GalleryFixture<CheckBoxGalleryControl> f;
    f.gallery.CalcDynamicSize();
    // Valid only until the next sizing, when the helper removes the items and adds new ones. That
    // is why the gallery is not sized again below.
    auto* item = static_cast<CheckBoxGalleryControlItem*>(f.gallery.GetItems()->GetItem(0));
    f.gallery.SetSelectedItem(0);
    f.gallery.OnExecute();
    EXPECT_TRUE(item->IsChecked());
    EXPECT_EQ(f.commands, 0) << "stays open";

    // The click still toggles the box, back to unticked, but now the command runs as well.
    f.helper->close = true;
    f.gallery.OnExecute();
    EXPECT_FALSE(item->IsChecked());
    EXPECT_EQ(f.commands, 1);
    EXPECT_EQ(f.gallery.GetMarkPngId(true), 1365);
    EXPECT_EQ(f.gallery.GetMarkPngId(false), 1364);

    // Lands at index 2, after the two check boxes. The helper still asks to close here, so a
    // command that ran by mistake would show up in the log.
    f.gallery.GetItems()->AddItem(L"not a check box", 3);
    f.gallery.SetSelectedItem(2);
    f.helper->log.clear();
    f.gallery.OnExecute();
    EXPECT_TRUE(f.helper->log.empty());
}

TEST(ControlGalleryEx, ExecutingOnlyWhileTheCommandRunsAndPopupOnlyForSeveralRows)
{
    ControlGalleryEx gallery;
    // Captured by the handler, because the executing flag can be seen set only from inside the
    // command. It is down again once OnExecute returns.
    bool executingInHandler = false;
    gallery.SetExecuteHandler([&](ControlGallery& g) {
        executingInHandler = static_cast<ControlGalleryEx&>(g).IsExecuting();
    });
    gallery.OnExecute();
    EXPECT_TRUE(executingInHandler);
    EXPECT_FALSE(gallery.IsExecuting());

    EXPECT_TRUE(gallery.IsMultiRow()) << "until laid out";
    gallery.OnLayout(1);
    // The argument decides whether the row count matters: with true a single row refuses the
    // popup, with false it opens anyway. A disabled gallery refuses even with false.
    EXPECT_FALSE(gallery.CanOpenPopup(true));
    EXPECT_TRUE(gallery.CanOpenPopup(false));
    gallery.OnLayout(2);
    EXPECT_TRUE(gallery.CanOpenPopup(true));
    gallery.SetEnabled(false);
    EXPECT_FALSE(gallery.CanOpenPopup(false));
}

TEST(ControlGalleryEx, SizingChecksTheItemOfTheCurrentValueTheTargetAnswers)
{
    ControlGalleryEx gallery;
    gallery.SetCheckedItem(3);
    gallery.CalcDynamicSize();
    EXPECT_EQ(gallery.GetCheckedItem(), 3) << "no bar shows it: nobody to ask";

    // The site lambda reads this by reference, so changing it between sizings changes the next
    // answer.
    int current = 0x00FF00;
    std::vector<int> codes;
    gallery.SetSite([&](ControlGallery& asking, int code) -> std::optional<LResult> {
        EXPECT_EQ(&asking, &gallery);
        codes.push_back(code);
        return current;
    });
    gallery.CalcDynamicSize();
    EXPECT_EQ(gallery.GetCheckedItem(), 0x00FF00);
    current = 0x0000FF;
    gallery.CalcDynamicSize();
    EXPECT_EQ(gallery.GetCheckedItem(), 0x0000FF) << "asked again at every sizing";
    EXPECT_EQ(codes, (std::vector<int>{0x2111, 0x2111}));

    // No value means that nobody answered, and the last checked item must stay as it was.
    gallery.SetSite([](ControlGallery&, int) -> std::optional<LResult> { return std::nullopt; });
    gallery.CalcDynamicSize();
    EXPECT_EQ(gallery.GetCheckedItem(), 0x0000FF) << "an unanswered query is not item 0";
}

TEST(MainStylesGalleryCtrl, RightButtonWithoutASelectedThemeIsNotHandled)
{
    // Starts without any item list, then gets an empty one. Both have to be handled before a
    // selected theme is looked up.
    MainStylesGalleryCtrl gallery;
    EXPECT_FALSE(gallery.OnRButtonUp(CPoint{1, 1}));
    gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
    EXPECT_FALSE(gallery.OnRButtonUp(CPoint{1, 1}));
}

TEST(GalleryItems, ImagesAreFramedByTwoPixelsAndTheCaptionStripAddsItsHeight)
{
    auto image = std::make_shared<const Image>(40, 30);
    // Two pixels on every side: 40 + 4 by 30 + 4. A caption makes the item taller but not wider.
    EXPECT_EQ(BitmapGalleryItem(image, L"").GetSize(), (CSize{44, 34}));
    const AppStylePreviewGalleryItem theme(std::make_shared<const LazyImage>(image), L"Czarny");
    EXPECT_EQ(theme.GetSize(), (CSize{44, 34 + BitmapGalleryItem::CaptionHeight}));
    EXPECT_EQ(theme.GetBackground(), 0xFFFFFFu);
    // The null pointer is typed because an item can also be built from a lazy image.
    EXPECT_EQ(BitmapGalleryItem(std::shared_ptr<const Image>(), L"Czarny").GetSize(), (CSize{})) << "left to the gallery";
}

TEST(GalleryItems, ALazyImageIsMadeWhenTheItemIsFirstDrawnAndKeepsTheSizeLaidOut)
{
    // Counts calls of the maker. It stays 0 through GetSize, since the size is given up front, and
    // the second Draw reuses the picture made by the first.
    int made = 0;
    auto lazy = std::make_shared<const LazyImage>(40, 30, [&made] {
        ++made;
        return Image(40, 30, 0xFF102030u);
    });
    const BitmapGalleryItem item(lazy, L"");
    EXPECT_EQ(item.GetSize(), (CSize{44, 34}));
    EXPECT_EQ(made, 0) << "laid out without the picture";
    testing::NiceMock<MockGraphics> graphics;
    item.Draw(graphics, {0, 0, 44, 34}, false, false);
    item.Draw(graphics, {0, 0, 44, 34}, false, false);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(item.GetImage()->GetPixel(5, 5), 0xFF102030u);

    // A picture that comes out of another size (or none) is a clear one of
    // the size laid out.
    const LazyImage wrong(40, 30, [] { return Image(8, 8, 0xFFFFFFFFu); });
    EXPECT_EQ(wrong.Get()->GetWidth(), 40);
    EXPECT_EQ(wrong.Get()->GetPixel(1, 1), 0u);
    // An empty image counts as a failed one, so callers still get a picture of the promised 40 x
    // 30 and need no null check.
    const LazyImage broken(40, 30, [] { return Image(); });
    EXPECT_EQ(broken.Get()->GetHeight(), 30);
}

TEST(GalleryItems, ImageItemsDrawTheirImageUnderTheCaptionStripWithTheirStatesFrame)
{
    using testing::_;
    const auto image = std::make_shared<const Image>(40, 30);
    const BitmapGalleryItem captioned(image, L"Czarny", 0x00FF00);
    const int strip = BitmapGalleryItem::CaptionHeight;
    // A 60 x 80 cell centres the 40 x (strip + 30) block.
    const int top = (80 - (strip + 30)) / 2;
    // The left edge is (60 - 40) / 2 = 10 and the right edge 10 + 40 = 50. The strip takes the top
    // of the block and the image the 30 pixels below it.
    const CRect block{10, top, 50, top + strip + 30};
    struct Case {
        bool selected;
        bool checked;
        // Pens in drawing order. A plain item has a single grey frame, while a selected or checked
        // one has two, differing only in the first pen.
        std::vector<Pen> frames;
    };
    const std::vector<Case> cases = {
        {false, false, {Pen{Pen::Solid, 1, 0xC0C0C0}}},
        {true, false, {Pen{Pen::Solid, 1, 0x3694F2}, Pen{Pen::Solid, 1, 0x94E2FF}}},
        {false, true, {Pen{Pen::Solid, 1, 0x1048EF}, Pen{Pen::Solid, 1, 0x94E2FF}}},
    };
    for (const Case& each : cases) {
        testing::NiceMock<MockGraphics> graphics;
        // Makes the expectations below hold in the order written: strip, background, image,
        // frames, caption. A background drawn after the image would cover it.
        testing::InSequence order;
        EXPECT_CALL(graphics, FillSolidRect(block, 0xE0E0E0u));
        EXPECT_CALL(graphics, FillSolidRect(CRect{10, top + strip, 50, block.bottom}, 0x00FF00u));
        // Ref compares addresses, so the item has to draw the shared image itself and not a copy.
        EXPECT_CALL(graphics, DrawImage(testing::Ref(*image), CRect{10, top + strip, 50, block.bottom}, _, 255));
        for (const Pen& frame : each.frames)
            EXPECT_CALL(graphics, DrawRectangle(_, frame));
        EXPECT_CALL(graphics, DrawText(std::wstring(L"Czarny"), _, _));
        captioned.Draw(graphics, {0, 0, 60, 80}, each.selected, each.checked);
    }

    const BitmapGalleryItem bare(image, L"");
    testing::NiceMock<MockGraphics> graphics;
    EXPECT_CALL(graphics, FillSolidRect).Times(0); // no background colour
    EXPECT_CALL(graphics, DrawImage(_, CRect{2, 2, 42, 32}, _, 255));
    // The cell is exactly the item's size, so nothing is centred. The frame lies one pixel outside
    // the image and one pixel inside the cell.
    EXPECT_CALL(graphics, DrawRectangle(CRect{1, 1, 43, 33}, Pen{Pen::Solid, 1, 0xC0C0C0}));
    bare.Draw(graphics, {0, 0, 44, 34}, false, false);
}

TEST(GalleryItems, FontItemsOfOneFaceShareOneFont)
{
    const GalleryItemFont first(L"Liberation Sans");
    const GalleryItemFont second(L"Liberation Sans");
    const GalleryItemFont other(L"DejaVu Sans");
    // Compares pointers, not face names: two items of one face must hold the very same font
    // object.
    EXPECT_EQ(first.GetFont(), second.GetFont());
    EXPECT_NE(first.GetFont(), other.GetFont());
    EXPECT_EQ(first.GetFont()->faceName, L"Liberation Sans");
    EXPECT_EQ(first.GetData(), GalleryItem::Data(std::wstring(L"Liberation Sans")));
}

} // namespace
