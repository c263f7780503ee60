/*
 * Exercises the orders sheet style through its public calls: base values, overrides laid over
 * them, related row styles, the stored form and the preview painting. A read shows the override
 * where there is one and the base value otherwise, so many tests call ResetOverride to uncover the
 * base beneath. ReadBack sends a style through a Settings node into a fresh object, which lets a
 * test compare both ends. Named styles live in the shared StylesContainer, so the fixture releases
 * it around each test.
 */
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/ValmoroException.h"
#include "platform/ui/FixedPitchGraphics.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using S = StyleOrdersSheet;

std::shared_ptr<S> NewSheetStyle() { return std::static_pointer_cast<S>(S::CreateInstance()); }

// Returns a new style built from the stored form alone; the node dies with the call, so nothing
// but what Serialize wrote can reach the result.
std::shared_ptr<S> ReadBack(const std::shared_ptr<S>& style)
{
    Settings node;
    style->Serialize(node);
    auto read = NewSheetStyle();
    read->Unserialize(node);
    return read;
}

class StyleOrdersSheetTest : public ::testing::Test {
protected:
    // The container is one shared instance and a test may register a named style in it, so it is
    // released on both sides to keep tests independent of their order.
    void SetUp() override { StylesContainer::Instance().Release(); }
    void TearDown() override { StylesContainer::Instance().Release(); }
};

} // namespace

TEST_F(StyleOrdersSheetTest, SetOverrideIsTheClassesOwnFirstSlot)
{
    // The explicit type picks the (int, int) signature. The test ties SetOverride to a fixed place
    // in the virtual table, so adding or reordering virtual methods before it breaks the test.
    void (S::*setOverride)(int, int) = &S::SetOverride;
    struct Representation {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    } representation;
    // Under the Itanium C++ ABI a pointer to a virtual member holds one plus the byte offset into
    // the table. With 8-byte pointers, index 21 is stored as 21 * 8 + 1 = 169, and the expression
    // below turns it back. The language has no cast from a member pointer to integers, hence the
    // memcpy.
    std::memcpy(&representation, &setOverride, sizeof representation);
    // Slot 20, after the base's twenty (the destructor takes two entries).
    EXPECT_EQ((representation.pointer - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)), 21);
    // 3 is not an accepted related-style index, and the call must throw rather than ignore it.
    EXPECT_THROW(S().SetRelatedStyle(3, StyleTextField::CreateInstance()), ValmoroException);
}

TEST_F(StyleOrdersSheetTest, ValuesOverridesAndRowStylesComeBackFromTheStoredForm)
{
    auto named = StyleTextField::CreateInstance();
    named->SetValue(StyleTextField::TextColor, 0x0000AA);
    // The style has to be registered before the round trip: the read side is expected to hand back
    // this very object, not an equal copy.
    StylesContainer::Instance().AddStyle(named);

    auto style = NewSheetStyle();
    style->SetValue(S::VGridVisible, 0);
    style->SetValue(S::CursorColor, 0x112233);
    style->SetValue(S::ColorMode, 2);
    style->SetValue(S::GridPenWidth, 3);
    style->SetValue(14, 0x445566);
    style->SetOverride(S::HGridVisible, 0);
    // The first pen override creates a whole override pen that starts from the base pen, so the
    // width 3 set above must already be in place to be carried along.
    style->SetOverride(S::GridPenColor, 0x00FF00);
    style->SetOverride(S::HighLightColor, 0x010203);
    style->SetOverride(S::CursorColor, 0x777777);
    // A cursor colour override starts as a preview, which is not stored. Committing makes it the
    // lasting override, without which 0x777777 would be missing after the round trip.
    style->CommitPreviewColor();
    style->SetRelatedStyle(S::EvenRowStyle, named);
    style->GetOwnStyle(S::RowCurrValueStyle)->SetValue(StyleTextField::BkColor, 0x0A0B0C);

    const auto read = ReadBack(style);
    for (int parameter = S::HGridVisible; parameter <= S::GridPenWidth; ++parameter)
        EXPECT_EQ(read->GetValue(parameter), style->GetValue(parameter)) << parameter;
    EXPECT_EQ(read->GetValue(S::HGridVisible), 0);
    EXPECT_EQ(read->GetValue(S::GridPenWidth), 3) << "the override pen took the base width";
    EXPECT_EQ(read->GetValue(S::CursorColor), 0x777777);
    // Dropping the override uncovers the base colour, which shows that both layers were stored
    // separately.
    read->ResetOverride(S::CursorColor);
    EXPECT_EQ(read->GetValue(S::CursorColor), 0x112233);
    // Compares shared pointers, so this holds just for the same object. The row style below is
    // owned by the sheet style and is compared by its value instead.
    EXPECT_EQ(read->GetRelatedStyle(S::EvenRowStyle), named);
    EXPECT_EQ(read->GetRowCurrValueStyle()->GetValue(StyleTextField::BkColor), 0x0A0B0C);

    // Storing, reading and storing again must give an equal node; a value changed or lost on the
    // way would show up here even if no getter above covers it.
    Settings once, twice;
    style->Serialize(once);
    ReadBack(style)->Serialize(twice);
    EXPECT_EQ(once, twice);
}

TEST_F(StyleOrdersSheetTest, ACopyBroughtBackDropsOverridesTheCopyDidNotHave)
{
    auto style = NewSheetStyle();
    style->SetOverride(S::ColorMode, S::ByColumns);
    const auto backup = style->Copy();
    style->SetOverride(S::HGridVisible, 0);
    style->SetOverride(S::GridPenWidth, 5);
    style->SetOverride(S::CursorColor, 0x123456);
    // The backup has one override, ColorMode. CopyFrom must therefore also remove the grid, pen
    // and cursor overrides added since, and the defaults 1, 1 and red show through again.
    style->CopyFrom(*backup);
    EXPECT_EQ(style->GetValue(S::HGridVisible), 1);
    EXPECT_EQ(style->GetValue(S::GridPenWidth), 1);
    EXPECT_EQ(style->GetValue(S::CursorColor), static_cast<int>(RGB(255, 0, 0)));
    EXPECT_EQ(style->GetValue(S::ColorMode), S::ByColumns);
}

TEST_F(StyleOrdersSheetTest, StoredColourModesReadAsRowsUnlessColumns)
{
    // Pairs of stored number and expected mode: 0 and 5 are no known modes and fall back to 1,
    // rows, while 2 stays columns.
    for (const auto& [stored, expected] : {std::pair{0, 1}, {5, 1}, {1, 1}, {2, 2}}) {
        Settings node;
        // Starts from a complete stored form, so the two keys replaced below are the sole
        // difference from a default style.
        NewSheetStyle()->Serialize(node);
        node[L"ColorMode"] = stored;
        node[L"ColorModeCap"] = stored;
        auto style = NewSheetStyle();
        style->Unserialize(node);
        EXPECT_EQ(style->GetValue(S::ColorMode), expected) << stored;
        // The first check read the override from ColorModeCap; after the reset the same rule is
        // checked on the base value from ColorMode.
        style->ResetOverride(S::ColorMode);
        EXPECT_EQ(style->GetValue(S::ColorMode), expected) << stored;
    }
}

TEST_F(StyleOrdersSheetTest, ThePreviewedCursorColourIsShownButNeverSaved)
{
    auto style = NewSheetStyle();
    style->SetOverride(S::CursorColor, 0x00AA00);
    style->CommitPreviewColor();
    // Set after the commit, so it is a preview on top of the committed 0x00AA00: the getter
    // returns the preview, the node receives the committed colour.
    style->SetOverride(S::CursorColor, 0x0000BB);
    EXPECT_EQ(style->GetValue(S::CursorColor), 0x0000BB);
    Settings node;
    style->Serialize(node);
    EXPECT_EQ(static_cast<unsigned long>(node[L"CursorColorCap"]), 0x00AA00u);

    auto previewOnly = NewSheetStyle();
    previewOnly->SetOverride(S::CursorColor, 0x0000BB);
    Settings previewNode;
    previewOnly->Serialize(previewNode);
    // With nothing committed the key must be absent altogether, otherwise reading the node would
    // create an override.
    EXPECT_FALSE(previewNode.Exists(L"CursorColorCap"));

    // kClearPreview is a marker passed in place of a colour; it removes the preview and leaves the
    // committed override.
    style->SetOverride(S::CursorColor, S::kClearPreview);
    EXPECT_EQ(style->GetValue(S::CursorColor), 0x00AA00) << "only the preview goes";
}

TEST_F(StyleOrdersSheetTest, OverridePenComponentsAndTheirReset)
{
    auto style = NewSheetStyle();
    // Resetting one component when no override pen exists must leave the default pen in effect.
    style->ResetOverride(S::GridPenColor);
    EXPECT_EQ(std::get<Pen>(*style->GetGdiObject(S::GridPen)), Pen{});

    style->SetValue(S::GridPenColor, 0x000010);
    style->SetOverride(S::GridPenStyle, Pen::Dash);
    style->SetOverride(S::GridPenColor, 0x0000FF);
    EXPECT_EQ(style->GetValue(S::GridPenStyle), Pen::Dash) << "the override pen's style, not the base's";
    // Resetting a single component copies the base value, 0x000010, into the override pen and
    // keeps the pen itself, so the dash style survives. WholeOverridePen is what removes the pen
    // and brings the base's solid style back.
    style->ResetOverride(S::GridPenColor);
    EXPECT_EQ(style->GetValue(S::GridPenColor), 0x000010);
    EXPECT_EQ(style->GetValue(S::GridPenStyle), Pen::Dash) << "the override pen stays";
    style->ResetOverride(S::WholeOverridePen);
    EXPECT_EQ(style->GetValue(S::GridPenStyle), Pen::Solid);
}

TEST_F(StyleOrdersSheetTest, FollowingAnotherStyleKeepsWhatTheWindowShows)
{
    auto source = NewSheetStyle();
    auto style = NewSheetStyle();
    // Both styles still have the same colour, so there is nothing to preserve and no override may
    // be recorded.
    style->UpdateChangedParameter(source, S::CursorColor);
    Settings unchanged;
    style->Serialize(unchanged);
    EXPECT_FALSE(unchanged.Exists(L"CursorColorCap"));

    source->SetValue(S::CursorColor, 0x0000CC);
    // Now the colours differ: the base takes 0x0000CC from the source, while the red shown until
    // now is kept as an override. The reset below reveals the new base.
    style->UpdateChangedParameter(source, S::CursorColor);
    EXPECT_EQ(style->GetValue(S::CursorColor), static_cast<int>(RGB(255, 0, 0)));
    style->ResetOverride(S::CursorColor);
    EXPECT_EQ(style->GetValue(S::CursorColor), 0x0000CC);

    // Overrides hold against a copy of settings; the highlight colour does not.
    source->SetValue(S::VGridVisible, 0);
    source->SetValue(S::HighLightColor, 0x0000DD);
    // This override equals the default base of 1, so the first read after the copy can't tell the
    // layers apart; the one after the reset does.
    style->SetOverride(S::VGridVisible, 1);
    style->SetOverride(S::HighLightColor, 0x00EE00);
    style->CopySettingsFromSelectedStyle(source);
    EXPECT_EQ(style->GetValue(S::VGridVisible), 1);
    style->ResetOverride(S::VGridVisible);
    EXPECT_EQ(style->GetValue(S::VGridVisible), 1) << "the base was left alone";
    style->ResetOverride(S::HighLightColor);
    EXPECT_EQ(style->GetValue(S::HighLightColor), 0x0000DD);
}

namespace {

// Remembers the background of every cell the preview fills.
class FillRecorder : public FixedPitchGraphics {
public:
    // Records the call without passing it on, so fills keeps the order of painting, which the test
    // below relies on for its indexes.
    void FillSolidRect(const CRect& rect, COLORREF color) override { fills.emplace_back(rect, color); }
    std::vector<std::pair<CRect, COLORREF>> fills;
};

} // namespace

TEST_F(StyleOrdersSheetTest, ThePreviewAlternatesByTheStylesOwnColourMode)
{
    auto style = NewSheetStyle();
    style->GetOwnStyle(S::OddRowStyle)->SetValue(StyleTextField::BkColor, 1);
    style->GetOwnStyle(S::EvenRowStyle)->SetValue(StyleTextField::BkColor, 2);
    style->GetOwnStyle(S::RowCurrValueStyle)->SetValue(StyleTextField::BkColor, 3);
    for (int mode : {S::ByRows, S::ByColumns}) {
        style->SetValue(S::ColorMode, mode);
        // The override is set to the opposite mode, so a preview that read the effective mode
        // instead of the base one would alternate in the wrong direction.
        style->SetOverride(S::ColorMode, mode == S::ByRows ? S::ByColumns : S::ByRows);
        FillRecorder graphics;
        style->PaintPreview(graphics);
        // 11 rows of 6 cells, painted row by row, which makes the cell at row 2, column 3 number 2
        // * 6 + 3 = 15.
        ASSERT_EQ(graphics.fills.size(), 66u);
        for (int row = 0; row < 11; ++row)
            for (int column = 0; column < 6; ++column) {
                const int index = mode == S::ByRows ? row : column;
                // Row 5 has the current-value background in both modes. Elsewhere the row or
                // column index decides: cell (2, 3) gets 2 by rows, as 2 is even, and 1 by
                // columns, as 3 is odd.
                const COLORREF expected = row == 5 ? 3 : index % 2 == 0 ? 2 : 1;
                EXPECT_EQ(graphics.fills[row * 6 + column].second, expected) << mode << " " << row << " " << column;
            }
        EXPECT_EQ(graphics.fills[5].first.right, 220) << "the last cell reaches the right edge";
        EXPECT_EQ(graphics.fills[0].first.left, 3);
    }
}
