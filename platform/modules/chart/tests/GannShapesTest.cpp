#include "platform/modules/chart/GannFanFormationLevelsParam.h"
#include "platform/modules/chart/tests/FormationShapesTestHelpers.h"

#include <set>

TEST(GannShapesTest, LineRisesOrFallsByTheIncrementPerRecordTowardsPointTwo)
{
    const struct {
        FormationPoint second;
        LineEnds expected;
    } cases[] = {
        {At(20, 150), {{100, 300}, {850, 0}}},   // +2 a record: through (200,260)
        {At(20, 50), {{100, 300}, {600, 500}}},  // -2 a record: through (200,340)
        {At(5, 150), {{100, 300}, {0, 260}}},    // to the left: through (50,280)
        {At(10, 150), {{100, 300}, {850, 0}}},   // same time: one record to the right
    };
    LinearFormationFrame frame;
    for (const auto& c : cases) {
        auto line = Make(GannLine, {At(10, 100), c.second});
        line->SetParameter(FormationParam::GannIncrement, SimpleValue(2.0));
        EXPECT_EQ(Lines(Build(*line, frame), false), std::vector<LineEnds>{c.expected}) << c.second.time;
    }
}

TEST(GannShapesTest, GridLinesAreSpacedByThePointsWithOnlyThoseThroughPointOneAsBase)
{
    LinearFormationFrame frame;
    // Point 1 at (500,300), 10 records (100 pixels) apart, 5 a record: 45 degrees.
    auto grid = Make(GannGrid, {At(50, 100), At(60, 130)});
    grid->SetParameter(FormationParam::GannIncrement, SimpleValue(5.0));
    const auto out = Build(*grid, frame);
    const auto base = Lines(out, false);
    ASSERT_EQ(base.size(), 2u);
    for (const auto& [from, to] : base) {
        EXPECT_EQ(std::abs(to.x - from.x), std::abs(to.y - from.y));
        EXPECT_EQ(std::abs(500 - from.x), std::abs(300 - from.y)); // through (500,300)
    }
    std::set<int> rising;
    std::set<int> falling;
    for (const auto& [from, to] : Lines(out, true)) {
        ASSERT_EQ(std::abs(to.x - from.x), std::abs(to.y - from.y));
        // Where each line crosses y = 300, relative to point 1.
        const bool rises = (to.x - from.x) * (to.y - from.y) < 0;
        const int node = rises ? from.x + from.y - 800 : from.x - from.y - 200;
        EXPECT_EQ(node % 100, 0) << node;
        (rises ? rising : falling).insert(node);
    }
    // Every node whose line crosses the pane; the lines through a corner
    // alone (rising -800 and 700, falling -700 and 800) leave nothing.
    EXPECT_EQ(rising, (std::set<int>{-700, -600, -500, -400, -300, -200, -100, 100, 200, 300, 400, 500, 600}));
    EXPECT_EQ(falling, (std::set<int>{-600, -500, -400, -300, -200, -100, 100, 200, 300, 400, 500, 600, 700}));

    // A pixel apart the grid would be a solid area: the lines through point 1 alone.
    grid->Points()[1] = At(50.1, 130);
    const auto dense = Build(*grid, frame);
    EXPECT_EQ(Lines(dense, false), base);
    EXPECT_TRUE(Lines(dense, true).empty());
}

TEST(GannShapesTest, FanRatiosScaleTheOneByOneLine)
{
    LinearFormationFrame frame;
    // 1x1 from (100,300) through (200,280).
    auto fan = Make(GannFan, {At(10, 100), At(20, 110)});
    auto levels = std::make_shared<GannFanLevelsContainer>();
    levels->VerticalLevel(1)->Visible(false); // 4x1
    fan->SetParameter(FormationParam::GannLevels, SimpleValue(std::shared_ptr<SimpleValueObject>(
                                                      std::make_shared<GannFanFormationLevelsParam>(levels))));
    const auto out = Build(*fan, frame);
    std::vector<std::pair<std::wstring, CPoint>> ends;
    for (const auto* text : Texts(out))
        ends.emplace_back(text->text, text->points[0]);
    const std::vector<std::pair<std::wstring, CPoint>> expected{
        {L"8x1", {288, 0}},     // 160 up per 100 right
        {L"3x1", {600, 0}},     // 60 up
        {L"2x1", {850, 0}},     // 40 up
        {L"1x1", {1000, 120}},  // 20 up
        {L"1x2", {1000, 210}},
        {L"1x3", {1000, 240}},
        {L"1x4", {1000, 255}},
        {L"1x8", {1000, 278}},  // 2.5 up
    };
    EXPECT_EQ(ends, expected);
    EXPECT_EQ(Lines(out, false).size(), expected.size());

    fan->SetParameter(FormationParam::ShowGannDescriptions, SimpleValue(false));
    const auto plain = Build(*fan, frame);
    EXPECT_TRUE(Texts(plain).empty());
}
