/*
 * Saves a chart state with five kinds of drawing and loads it again, through a file and through a
 * Settings tree, to check what comes back. One state builder feeds all three tests, which find
 * drawings and their tree nodes by index, so its order matters. The first test compares a full
 * round trip, the second damages single entries in the tree before loading, and the third covers a
 * state without drawings.
 */
#include "platform/modules/chart/FormationsSerializer.h"

#include "platform/core/Settings.h"
#include "platform/modules/chart/ChartState.h"
#include "platform/modules/chart/FiboFormationParamValue.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/GannFanFormationLevelsParam.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include <unistd.h>

namespace {

std::shared_ptr<FiboLevelsContainer> FiboLevelsOf(const Formation& formation)
{
    const auto value = formation.GetParameter(FormationParam::FiboLevels);
    // The reference cast throws std::bad_cast when the parameter holds another class of object, so
    // a wrong type fails the test at once.
    return dynamic_cast<const FiboFormationParamValue&>(*value.AsObject()).Levels();
}

std::shared_ptr<GannFanLevelsContainer> GannLevelsOf(const Formation& formation)
{
    const auto value = formation.GetParameter(FormationParam::GannLevels);
    return dynamic_cast<const GannFanFormationLevelsParam&>(*value.AsObject()).Levels();
}

SimpleValue Nested(std::shared_ptr<SimpleValueObject> object)
{
    return SimpleValue(std::move(object));
}

// A chart state with a drawing of each sort of parameter.
ChartState StateWithDrawings()
{
    ChartState state;
    state.provider = L"Symulator";
    state.ticker = L"AAA";

    auto line = Formation::Create(Ray);
    line->Points() = {{1.7e12, 101.25}, {1.7e12 + 86'400'000.0, 99.5}};
    // Quotes, angle brackets and a non-ASCII letter need escaping or encoding in XML, so the name
    // comes back changed if either step goes wrong.
    line->SetParameter(FormationParam::Name, SimpleValue(std::wstring(L"Opór \"główny\" <1>")));
    line->SetParameter(FormationParam::ExtendBefore, SimpleValue(true));
    line->StyleId(12);

    auto fibo = Formation::Create(FiboRetracement);
    fibo->Points() = {{1.7e12, 90.0}, {1.7e12 + 3 * 86'400'000.0, 120.0}};
    auto levels = FiboLevelsOf(*fibo);
    levels->GetLevel(1)->Enabled(0);
    levels->AddLevel(std::make_shared<FiboLevel>(-27.2, 1));
    // Storing the container back makes the edits count whether Levels() hands out the drawing's
    // own container or a copy.
    fibo->SetParameter(FormationParam::FiboLevels, Nested(std::make_shared<FiboFormationParamValue>(levels)));

    auto fan = Formation::Create(GannFan);
    fan->Points() = {{1.7e12, 90.0}, {1.7e12 + 86'400'000.0, 95.0}};
    auto gann = GannLevelsOf(*fan);
    gann->VerticalLevel(0)->Visible(false);
    gann->BaseLevel()->Visible(false);
    fan->SetParameter(FormationParam::GannLevels, Nested(std::make_shared<GannFanFormationLevelsParam>(gann)));

    auto cycles = Formation::Create(CycleLines);
    cycles->Points() = {{1.7e12, 90.0}, {1.7e12 + 86'400'000.0, 95.0}};
    cycles->SetParameter(FormationParam::CycleLength, SimpleValue(7u));

    auto symbol = Formation::Create(Symbol);
    symbol->Points() = {{1.7e12, 90.0}};
    symbol->SymbolId(4);

    // The tests rely on this order: index 1 is the retracement, 2 the fan, and the symbol at 4 is
    // the one drawing the broken-entry test leaves intact.
    state.formations = {line, fibo, fan, cycles, symbol};
    return state;
}

TEST(FormationsSerializerTest, DrawingsComeBackFromTheWindowFileWithTheirParametersAndLevels)
{
    const ChartState saved = StateWithDrawings();
    // The process id keeps test processes running side by side from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("formations-" + std::to_string(getpid()) + ".xml");
    ASSERT_TRUE(saved.SaveToFile(path.wstring()));
    ChartState loaded;
    std::wstring error;
    ASSERT_TRUE(loaded.LoadFromFile(path.wstring(), error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.formations.size(), saved.formations.size());
    for (std::size_t i = 0; i < saved.formations.size(); ++i) {
        SCOPED_TRACE(i);
        const Formation& was = *saved.formations[i];
        const Formation& is = *loaded.formations[i];
        EXPECT_EQ(is.Type(), was.Type());
        EXPECT_EQ(is.Points(), was.Points());
        EXPECT_EQ(is.StyleId(), was.StyleId());
        EXPECT_EQ(is.SymbolId(), was.SymbolId());
        // Object values are left out here; the level containers inside them are compared by
        // content after the loop.
        for (const auto& [param, value] : was.Parameters())
            if (value.GetKind() != SimpleValue::Kind::Object) {
                EXPECT_EQ(is.GetParameter(FormationParam::Type(param)), value) << "parameter " << param;
            }
    }
    const auto fibo = FiboLevelsOf(*loaded.formations[1]);
    const auto fiboWas = FiboLevelsOf(*saved.formations[1]);
    ASSERT_EQ(fibo->Size(), fiboWas->Size());
    for (std::size_t i = 0; i < fibo->Size(); ++i)
        EXPECT_EQ(*fibo->GetLevel(i), *fiboWas->GetLevel(i));
    EXPECT_EQ(fibo->NegativeValuesAllowed(), fiboWas->NegativeValuesAllowed());
    const auto gann = GannLevelsOf(*loaded.formations[2]);
    EXPECT_FALSE(gann->VerticalLevel(0)->Visible());
    EXPECT_TRUE(gann->VerticalLevel(1)->Visible());
    EXPECT_FALSE(gann->BaseLevel()->Visible());
}

// Formation0 to Formation3 are each damaged in a different way, Formation4 stays whole, and a
// Count of 6 also asks for a Formation5 that was not saved. One drawing must remain, and Load must
// still return true.
TEST(FormationsSerializerTest, ABrokenEntryIsSkippedAndTheRestLoads)
{
    Settings tree;
    StateWithDrawings().Save(tree);
    Settings& node = tree[FormationsSerializer::kNodeName];
    node[L"Formation0"][L"Type"] = 11;                   // no such kind
    node[L"Formation1"][L"PointCount"] = 1;              // too few points
    node[L"Formation2"][L"Value0"] = std::numeric_limits<double>::infinity();
    node[L"Formation3"][L"Params"][L"P20"] = 0u;         // a cycle of no records
    node[L"Count"] = 6;                                  // one more than there are

    ChartState loaded;
    std::wstring error;
    ASSERT_TRUE(loaded.Load(tree, error)) << error;
    ASSERT_EQ(loaded.formations.size(), 1u);
    EXPECT_EQ(loaded.formations[0]->Type(), Symbol);
}

TEST(FormationsSerializerTest, AFileWithoutDrawingsLoadsWithNone)
{
    ChartState state = StateWithDrawings();
    state.formations.clear();
    Settings tree;
    state.Save(tree);
    EXPECT_FALSE(tree.Exists(FormationsSerializer::kNodeName));
    // Starts with five drawings, so an empty list afterwards shows that Load replaces what the
    // state held.
    ChartState loaded = StateWithDrawings();
    std::wstring error;
    ASSERT_TRUE(loaded.Load(tree, error)) << error;
    EXPECT_TRUE(loaded.formations.empty());
}

}   // namespace
