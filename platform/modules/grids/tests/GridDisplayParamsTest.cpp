/*
 * Checks the layer of overrides that lies over a grid look's own values. A changed colour is first
 * a preview, which Cancel drops and Apply commits, while a changed font size holds without Apply.
 * Get shows the previewed or committed value if there is one and falls back to the look otherwise.
 * The last test sends the overrides through Save and Load, then edits the saved node to see what
 * Load refuses.
 */
#include "platform/modules/grids/GridDisplayParams.h"

#include "platform/core/Settings.h"

#include <gtest/gtest.h>

namespace {

GridLook Look()
{
    return GridLook::Rows(RGB(0, 0, 0), RGB(255, 255, 255), RGB(1, 1, 1), RGB(2, 2, 2), RGB(0, 128, 0),
                          RGB(128, 0, 0), RGB(3, 3, 3), RGB(4, 4, 4));
}

constexpr int kBackground = GridLook::kBackground;
constexpr int kFont = GridLook::kFontSize;
const StyleStoredValues::Who kWho{L"Test", L"Okno"};

TEST(GridDisplayParamsTest, PreviewsCommitOrDropAndTheStyleValueRemovesAnOverride)
{
    GridDisplayParams params(Look(), 2);
    const int lookValue = params.Get(0, kBackground);
    params.Change(0, kBackground, 0x123456);
    EXPECT_EQ(params.Get(0, kBackground), 0x123456) << "shown while previewed";
    params.Cancel();
    EXPECT_EQ(params.Get(0, kBackground), lookValue);

    params.Change(0, kBackground, 0x123456);
    params.Apply();
    params.Change(0, kBackground, 0x654321);
    params.Cancel();
    EXPECT_EQ(params.Get(0, kBackground), 0x123456) << "a cancel keeps what was applied";

    // The style value acts as a removal: it hides the committed 0x123456 already in the preview,
    // and Apply then makes the removal last.
    params.Change(0, kBackground, GridDisplayParams::kStyleValue);
    EXPECT_EQ(params.Get(0, kBackground), lookValue);
    params.Apply();
    EXPECT_EQ(params.Get(0, kBackground), lookValue);
}

TEST(GridDisplayParamsTest, FontSizesHoldAtOnceAndStayInRange)
{
    GridDisplayParams params(Look(), 2);
    const int size = params.Get(1, kFont);
    params.Change(1, kFont, GridDisplayParams::kFontLarger);
    params.Cancel();
    EXPECT_EQ(params.Get(1, kFont), size + 1) << "a colour preview's cancel keeps the font";
    // The font carries the size as a negative height, so one step up from 9 would give -10.
    EXPECT_EQ(params.FontOf(1).height, -(size + 1));
    for (int i = 0; i < 100; ++i)
        params.Change(1, kFont, GridDisplayParams::kFontSmaller);
    EXPECT_EQ(params.Get(1, kFont), GridDisplayParams::kMinFont);
    params.Change(1, kFont, GridDisplayParams::kStyleValue);
    EXPECT_EQ(params.Get(1, kFont), size);
}

TEST(GridDisplayParamsTest, RestoreDropsOnePartOrAll)
{
    GridDisplayParams params(Look(), 2);
    params.Change(0, kBackground, 7);
    params.Change(1, kBackground, 8);
    params.Apply();
    // Restore needs no Apply after it, and the 8 on part 1 must survive a restore of part 0.
    params.Restore(0);
    EXPECT_EQ(params.Get(0, kBackground), Look().Value(0, kBackground));
    EXPECT_EQ(params.Get(1, kBackground), 8);
    params.Restore();
    EXPECT_EQ(params.Get(1, kBackground), Look().Value(1, kBackground));
}

TEST(GridDisplayParamsTest, OnlyCommittedOverridesAreSavedAndRead)
{
    GridDisplayParams params(Look(), 2);
    params.Change(0, kBackground, 0x111111);
    params.Apply();
    params.Change(1, kBackground, 0x222222);   // pending only
    Settings node;
    params.Save(node);

    // Built from the same look, so a value that differs from the look can only have come from the
    // node.
    GridDisplayParams read(Look(), 2);
    read.Load(node, kWho);
    EXPECT_EQ(read.Get(0, kBackground), 0x111111);
    EXPECT_EQ(read.Get(1, kBackground), Look().Value(1, kBackground));

    // A damaged entry is skipped, the others read.
    node[L"Overrides"][L"Override0"] = Settings();
    node[L"Overrides"][L"Count"] = 2;
    GridDisplayParams damaged(Look(), 2);
    damaged.Load(node, kWho);
    EXPECT_EQ(damaged.Get(0, kBackground), Look().Value(0, kBackground));

    // A text field's colour out of range is refused; the style part's
    // values are checked where they are painted.
    Settings& one = node[L"Overrides"][L"Override0"];
    one[L"Part"] = 1;
    one[L"Param"] = kBackground;
    one[L"Value"] = -7;
    node[L"Overrides"][L"Count"] = 1;
    damaged.Load(node, kWho);
    EXPECT_EQ(damaged.Get(1, kBackground), Look().Value(1, kBackground));
    // Only the part changes here: the -7 refused for part 1 is read for part 2, so the range check
    // depends on the part.
    one[L"Part"] = 2;
    damaged.Load(node, kWho);
    EXPECT_EQ(damaged.Get(2, kBackground), -7);
}

} // namespace
