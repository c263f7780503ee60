/*
 * Checks how the grids of defined and generated alerts move their current line and cell, pass user
 * actions to their owner and choose the look of their lines. The handlers work without a window: a
 * fake view supplies lines and columns, and a fake owner counts the calls it gets. For the look, a
 * mediator supplies the default table style and the theme's colours, and a recording graphics
 * object keeps the pens used. The handler asks for the style anew on each use, so the tests change
 * it in place and simply ask again.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/DefinedAlertsGridHandler.h"
#include "alerts/GeneratedAlertsGridHandler.h"
#include "alerts/IAlertsGridOwner.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/Font.h"
#include "platform/ui/VirtualKeys.h"

namespace {

class AlertsGridHandlersTest : public testing::Test {
protected:
    void SetView(int lines, int columns)
    {
        view.items.clear();
        view.columns.assign(static_cast<std::size_t>(columns), L"k");
        for (int i = 0; i < lines; ++i)
            view.items.push_back(static_cast<TableItemData>(i + 1));
        handler.SetTable(&view);
    }

    // Members are built in the order they are declared, and the handler is given the owner and the
    // model, so those two have to stay above it.
    FakeGridOwner owner;
    BLAlertsListGrid model;
    DefinedAlertsGridHandler handler{owner, model};
    FakeTableView view;
};

// With 3 lines, Down from row 2 leads to 0 and Up from row 0 to 2; with 2 columns, Right from
// column 1 leads to 0. VK_HOME stands for a key that moves nothing, and a single line wraps onto
// itself.
TEST_F(AlertsGridHandlersTest, ArrowKeysWrapAroundTheLinesAndColumns)
{
    const struct {
        int lines, columns, row, column;
        unsigned key;
        int expectedRow, expectedColumn;
    } cases[] = {
        {3, 2, 2, 0, VK_DOWN, 0, 0},   {3, 2, 0, 0, VK_UP, 2, 0},    {3, 2, 1, 0, VK_DOWN, 2, 0},
        {3, 2, 1, 1, VK_RIGHT, 1, 0},  {3, 2, 1, 0, VK_LEFT, 1, 1},  {3, 2, 1, 1, VK_HOME, 1, 1},
        {3, 2, -1, 0, VK_DOWN, -1, 0}, // no line selected: nothing moves
        {1, 2, 0, 0, VK_DOWN, 0, 0},
    };
    for (const auto& c : cases) {
        SetView(c.lines, c.columns);
        handler.SetCurrentRow(c.row, false);
        // A row of -1 does not clear the row set just before: in the VK_HOME case row 1 is still
        // the current one afterwards.
        handler.SetCurrentCell(c.column, -1);
        SCOPED_TRACE(testing::Message() << "row " << c.row << " key " << c.key);
        EXPECT_EQ(handler.OnKey(static_cast<int>(c.key)), c.expectedRow);
        // A TableCell names the column first and the row second, the reverse of the order in the
        // table of cases.
        EXPECT_EQ(handler.GetCurrentCell(), (TableCell{c.expectedColumn, c.expectedRow}));
    }
}

TEST_F(AlertsGridHandlersTest, CurrentRowNeverOutlivesTheLines)
{
    SetView(3, 2);
    handler.SetCurrentRow(2, false);
    SetView(2, 2); // the last line was deleted
    // Row 2 no longer exists with two lines, so the last one left, row 1, becomes current.
    EXPECT_EQ(handler.GetCurrentRow(), 1);
    SetView(0, 2); // every line went: no modulo by zero either
    EXPECT_EQ(handler.OnKey(static_cast<int>(VK_DOWN)), -1);
    EXPECT_EQ(handler.OnKey(static_cast<int>(VK_UP)), -1);
    EXPECT_EQ(handler.GetCurrentRow(), -1);
}

TEST_F(AlertsGridHandlersTest, DeleteAndDoubleClickActOnTheDefinedGridOnly)
{
    SetView(2, 2);
    handler.OnClick(1, {5, 5});
    EXPECT_EQ(handler.GetCurrentRow(), 1);
    EXPECT_TRUE(handler.IsFocused());
    EXPECT_EQ(owner.captionUpdates, 1) << "a click lets the caption follow";
    handler.OnKey(static_cast<int>(VK_DELETE));
    handler.OnDoubleClick();
    EXPECT_EQ(owner.deletes, 1);
    EXPECT_EQ(owner.edits, 1);

    BLAlertsHistory history;
    // Both handlers share one owner, so counters that stay at 1 show that the history grid passes
    // on neither the key nor the double click.
    GeneratedAlertsGridHandler historyHandler(owner, history);
    historyHandler.SetTable(&view);
    historyHandler.SetCurrentRow(0, false);
    EXPECT_EQ(historyHandler.OnKey(static_cast<int>(VK_DELETE)), 0);
    historyHandler.OnDoubleClick();
    EXPECT_EQ(owner.deletes, 1);
    EXPECT_EQ(owner.edits, 1);
}

// The quote tables' default style as the alerts grids see it: text fields of
// odd and even elements, a grid pen and the two grid switches.
class FakeTableStyle : public StyleBase {
public:
    FakeTableStyle()
    {
        // Style 1 dresses rows 0 and 2, which are odd when counted from one, and style 2 dresses
        // row 1.
        AddOwnStyle(1, StyleTextField::Type);
        AddOwnStyle(2, StyleTextField::Type);
    }
    int GetValue(int parameter) const override { return parameter == 3 ? horizontal : parameter == 4 ? vertical : 0; }
    std::optional<StyleGdiObject> GetGdiObject(int parameter) const override
    {
        return parameter == 0 ? std::optional<StyleGdiObject>(pen) : std::nullopt;
    }
    std::wstring GetTypeName() const override { return L"FakeTableStyle"; }
    // The address of kTag is the type's identity: one per class and the same for all its objects.
    // Its value plays no part.
    StyleType GetType() const override { return &kTag; }

    inline static const char kTag = 0;
    Pen pen{Pen::Dash, 2, 0x0A0B0C};
    int horizontal = 1;
    int vertical = 0;
};

// Each theme colour carries its own index, so a pen shows which one was asked for: index 40 gives
// 0x010028. The style is empty until a test sets it, which is the case without a table style.
class StyleMediator : public testing::NiceMock<MockAppMediator> {
public:
    void GetDefaultTableStyle(std::shared_ptr<StyleBase>& table) const override { table = style; }
    std::uint32_t GetThemeColor(int index) const override { return 0x010000u + static_cast<std::uint32_t>(index); }
    std::shared_ptr<StyleBase> style;
};

// The using declarations make these functions callable from a test; nothing is overridden, so the
// handler's own code runs.
class ProbeHandler : public DefinedAlertsGridHandler {
public:
    using DefinedAlertsGridHandler::DefinedAlertsGridHandler;
    using AlertsInfoGridHandlerBase::DrawFocusFrame;
    using AlertsInfoGridHandlerBase::DrawGridLines;
    using AlertsInfoGridHandlerBase::LookOf;
};

// Keeps the pens and drops the positions; the length of each list tells how many strokes were
// drawn.
class PenRecorder : public FixedPitchGraphics {
public:
    void DrawLine(CPoint, CPoint, const Pen& pen) override { lines.push_back(pen); }
    void DrawRectangle(const CRect&, const Pen& pen) override { frames.push_back(pen); }
    std::vector<Pen> lines, frames;
};

// Lines take their colours, font and height from the default table style's
// odd and even text fields and the grid its pen and switches; without a
// table style the theme's colours 40 (grid) and 32 (focus) serve.
TEST(AlertsGridLookTest, RowsFollowTheDefaultTableStyleAndTheTheme)
{
    StyleMediator mediator;
    PluginBase::Init(&mediator);
    FakeGridOwner owner;
    BLAlertsListGrid model;
    ProbeHandler handler(owner, model);
    FakeTableView view;
    handler.SetTable(&view);

    const auto plain = handler.LookOf(0);
    EXPECT_EQ(plain.background, 0xC8C8C8u);
    EXPECT_FALSE(plain.font);
    PenRecorder noStyle;
    handler.DrawGridLines(noStyle, {0, 0, 100, 20}, {});
    // The single stroke is the horizontal line: without a table style it is drawn all the same, in
    // the theme's colour.
    ASSERT_EQ(noStyle.lines.size(), 1u);
    EXPECT_EQ(noStyle.lines[0].color, 0x010000u + 40);

    auto style = std::make_shared<FakeTableStyle>();
    style->GetRelatedStyle(1)->SetValue(StyleTextField::BkColor, 0x111111);
    style->GetRelatedStyle(2)->SetValue(StyleTextField::BkColor, 0x222222);
    style->GetRelatedStyle(2)->SetValue(StyleTextField::TextColor, 0x333333);
    style->GetRelatedStyle(1)->SetGdiObject(StyleTextField::FontParam, Font{L"Arial", -17});
    mediator.style = style;
    EXPECT_EQ(handler.LookOf(0).background, 0x111111u);
    EXPECT_EQ(handler.LookOf(2).background, 0x111111u);
    EXPECT_EQ(handler.LookOf(1).background, 0x222222u);
    EXPECT_EQ(handler.LookOf(1).text, 0x333333u);
    EXPECT_EQ(handler.LookOf(0).font->faceName, L"Arial");
    // The font's height is negative, and the row takes its size without the sign: -17 gives 17
    // plus the padding.
    EXPECT_EQ(handler.GetRowHeight(0), 17 + AlertsInfoGridHandlerBase::kRowPadding);
    // A later change of the style's font: the rows take the new height, and
    // the window hears of the change once.
    EXPECT_TRUE(handler.RowHeightsChanged());
    EXPECT_FALSE(handler.RowHeightsChanged());
    style->GetRelatedStyle(1)->SetGdiObject(StyleTextField::FontParam, Font{L"Arial", -23});
    EXPECT_EQ(handler.GetRowHeight(0), 23 + AlertsInfoGridHandlerBase::kRowPadding);
    EXPECT_TRUE(handler.RowHeightsChanged());

    PenRecorder styled;
    handler.DrawGridLines(styled, {0, 0, 100, 20}, {});
    ASSERT_EQ(styled.lines.size(), 1u);
    EXPECT_EQ(styled.lines[0], style->pen);
    // The vertical switch was 0 from the start, so with this one off no line at all may be drawn.
    style->horizontal = 0;
    PenRecorder off;
    handler.DrawGridLines(off, {0, 0, 100, 20}, {});
    EXPECT_TRUE(off.lines.empty());

    // The click makes row 0 current and gives the grid the focus, which the frame is meant to
    // show.
    handler.OnClick(0, {1, 1});
    PenRecorder focus;
    handler.DrawFocusFrame(focus, 0, {0, 0, 100, 20});
    ASSERT_EQ(focus.frames.size(), 2u);
    EXPECT_EQ(focus.frames[0].color, 0x010000u + 32);
    // The mediator is a local of this test, so the plug-in must let go of it before it ends.
    PluginBase::NullifyAppMediator();
}

} // namespace
