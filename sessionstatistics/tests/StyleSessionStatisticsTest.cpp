/*
 * Checks the style object of the session statistics: its defaults, the values it derives from its
 * font and grid line settings, and what is left of it after a trip through a Settings node. The
 * storing tests go from SafeSerialize to LoadStyle and compare the two objects through the base
 * interface. Whether changed marks are written depends on the style's id, so one test stores the
 * same style under two ids. The last test covers the arithmetic of the preview size.
 */
#include "sessionstatistics/StyleSessionStatistics.h"

#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"

#include <gtest/gtest.h>

namespace {

using S = StyleSessionStatistics;

TEST(StyleSessionStatisticsTest, DefaultsAndTheParametersItIgnores)
{
    S style;
    // The last pair is a number that is no parameter: it reads as 0 instead of failing.
    const std::pair<int, int> defaults[] = {{S::EHighLightType, 1},
                                            {S::EHighlightColor, int(RGB(0, 200, 0))},
                                            {S::EHorizontalGridVisibility, 0},
                                            {S::EVerticalGridVisibility, 1},
                                            {S::EOverallWindowIncreasedBarColor, int(RGB(0, 200, 0))},
                                            {S::EOverallWindowNoChangeBarColor, int(RGB(0, 0, 200))},
                                            {S::EOverallWindowDecreasedBarColor, int(RGB(200, 0, 0))},
                                            {S::EOverallWindowBkColor, int(RGB(255, 255, 255))},
                                            {S::EGridLineStyle, 0},
                                            {S::EGridLineColor, int(RGB(255, 34, 88))},
                                            {S::EGridLineWidth, 1},
                                            {S::OverallFontCommand, 0},
                                            {99, 0}};
    for (const auto& [parameter, value] : defaults)
        EXPECT_EQ(style.GetValue(parameter), value) << parameter;
    EXPECT_FALSE(style.GetGdiObject(3).has_value());
    // A new style already has a text style under each key from 0 to 3. The pointer is tested
    // first, so a missing one fails the check instead of being dereferenced.
    for (int key = 0; key < 4; ++key)
        EXPECT_TRUE(style.GetRelatedStyle(key) && style.GetRelatedStyle(key)->IsKindOf(StyleTextField::Type)) << key;

    // Key 4 is one past the last list style. Setting it must not throw, store anything or disturb
    // key 0, and a write to the unknown parameter 99 must not mark the style as modified.
    const auto before = style.GetRelatedStyle(0);
    EXPECT_NO_THROW(style.SetRelatedStyle(4, std::make_shared<StyleTextField>()));
    EXPECT_FALSE(style.GetRelatedStyle(4));
    EXPECT_EQ(style.GetRelatedStyle(0), before);
    style.SetValue(99, 5);
    EXPECT_FALSE(style.IsStyleModified());
}

TEST(StyleSessionStatisticsTest, TheOverallFontSetsTheTextHeightAndTheGridPenFollowsItsParts)
{
    S style;
    // The text height is one and a half times the size of the font height, whatever its sign, and
    // truncated: 16 * 3 / 2 = 24 and 13 * 3 / 2 = 19.
    for (const auto& [height, textHeight] : {std::pair{-16, 24}, std::pair{13, 19}}) {
        Font font;
        font.height = height;
        style.SetGdiObject(S::OverallFont, font);
        EXPECT_EQ(style.GetOverallStyle().GetTextHeight(), textHeight) << height;
    }
    // Width and colour are set as separate numbers, yet the pen read back as a GDI object must
    // show them, so both ways of reading the grid line have to agree.
    style.SetValue(S::EGridLineWidth, 3);
    style.SetValue(S::EGridLineColor, int(RGB(1, 2, 3)));
    EXPECT_EQ(style.GetGridLineWidth(), 3);
    EXPECT_EQ(std::get<Pen>(*style.GetGdiObject(S::GridLinePen)).color, RGB(1, 2, 3));
    EXPECT_TRUE(style.IsChangedParameter(S::EGridLineWidth));

    // The type is a set of bits: 5 is 4 + 1, which turns on bold and gradient together and leaves
    // animated off.
    style.SetValue(S::EHighLightType, 5);
    EXPECT_TRUE(style.GetValue(S::EHighLightType) & S::HighlightBold);
    EXPECT_FALSE(style.GetValue(S::EHighLightType) & S::HighlightAnimated);
    EXPECT_TRUE(style.GetValue(S::EHighLightType) & S::HighlightGradient);
}

TEST(StyleSessionStatisticsTest, AStoredStyleReadsBackWithEveryValueAndItsListStyles)
{
    auto style = std::make_shared<S>();
    Font font;
    font.faceName = L"Arial";
    font.height = -14;
    style->SetGdiObject(S::OverallFont, font);
    // Each parameter gets a value that no other one has, for instance 13 for 4 and 52 for 17, so a
    // value stored under the wrong key would show. Parameter 18 is set to 2 instead of following
    // the formula.
    for (int parameter : {4, 5, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18})
        style->SetValue(parameter, parameter == 18 ? 2 : parameter * 3 + 1);
    style->GetRelatedStyle(S::TurnoverGridText)->SetValue(StyleTextField::TextColor, int(RGB(9, 8, 7)));

    Settings node;
    StyleBase::SafeSerialize(style, node);
    const auto loaded = StyleBase::LoadStyle(node);
    // LoadStyle returns the base type, so the kind must be certain before the static_cast further
    // down. The ASSERT ends the test on a null or foreign style.
    ASSERT_TRUE(loaded && loaded->IsKindOf(S::Type));
    for (int parameter : {4, 5, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18}) {
        EXPECT_EQ(loaded->GetValue(parameter), style->GetValue(parameter)) << parameter;
        EXPECT_TRUE(loaded->IsChangedParameter(parameter)) << parameter;
    }
    EXPECT_EQ(std::get<Font>(*loaded->GetGdiObject(S::OverallFont)), font);
    // The loaded font must also reach the derived height: 14 * 3 / 2 = 21.
    EXPECT_EQ(static_cast<const S&>(*loaded).GetOverallStyle().GetTextHeight(), 21);
    EXPECT_EQ(loaded->GetRelatedStyle(S::TurnoverGridText)->GetValue(StyleTextField::TextColor), int(RGB(9, 8, 7)));
    // The list style is equal in value but a separate object, so editing the loaded style can't
    // change the one it was stored from.
    EXPECT_NE(loaded->GetRelatedStyle(S::TurnoverGridText), style->GetRelatedStyle(S::TurnoverGridText));
}

// An own style keeps its changed marks as the "Parameter_E..." keys, the
// bottom pane's font among them; a named style writes none; the one list of
// earlier builds still reads.
TEST(StyleSessionStatisticsTest, ChangedMarksAreTheParameterKeysOfAnOwnStyle)
{
    auto style = std::make_shared<S>();
    style->SetValue(S::EGridLineColor, int(RGB(1, 2, 3)));
    style->SetValue(S::EOverallWindowBkColor, int(RGB(4, 5, 6)));
    ASSERT_EQ(style->GetId(), StyleBase::OWN_STYLE_ID);
    Settings own;
    StyleBase::SafeSerialize(style, own);
    EXPECT_FALSE(own.Exists(L"Changed"));
    // All thirteen keys are written for an own style, changed or not. The presence of a key
    // therefore says nothing about a change; its boolean value does, true for the grid line colour
    // set above and false for the untouched width.
    const wchar_t* const keys[] = {
        L"Parameter_EHorizontalGridVisibility",      L"Parameter_EVerticalGridVisibility",
        L"Parameter_EGridLineStyle",                 L"Parameter_EGridLineColor",
        L"Parameter_EGridLineWidth",                 L"Parameter_EHighLightType",
        L"Parameter_EHighlightColor",                L"Parameter_EOverallWindowTitleFontColor",
        L"Parameter_EOverallWindowIncreasedBarColor", L"Parameter_EOverallWindowNoChangeBarColor",
        L"Parameter_EOverallWindowDecreasedBarColor", L"Parameter_EOverallWindowBkColor",
        L"Parameter_EOverallWindowFont"};
    for (const wchar_t* key : keys)
        EXPECT_TRUE(own.Exists(key)) << std::wstring(key);
    EXPECT_TRUE(static_cast<bool>(own[L"Parameter_EGridLineColor"]));
    EXPECT_FALSE(static_cast<bool>(own[L"Parameter_EGridLineWidth"]));
    const auto loaded = StyleBase::LoadStyle(own);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsChangedParameter(S::EGridLineColor));
    EXPECT_TRUE(loaded->IsChangedParameter(S::EOverallWindowBkColor));
    EXPECT_FALSE(loaded->IsChangedParameter(S::EGridLineWidth));

    // Only the id differs from the first store. The two changes are still in the style, so the
    // absence of the keys comes from the id alone.
    style->SetId(7);
    Settings named;
    StyleBase::SafeSerialize(style, named);
    EXPECT_FALSE(named.Exists(L"Parameter_EGridLineColor"));
    EXPECT_FALSE(named.Exists(L"Changed"));

    Settings earlier;
    StyleBase::SafeSerialize(style, earlier);   // a named style: no keys of its own
    // The list holds parameter numbers separated by a comma. As the node has no keys of the other
    // form, the two marks checked below can only come from here.
    earlier[L"Changed"] = std::wstring(L"5,17");
    const auto read = StyleBase::LoadStyle(earlier);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsChangedParameter(S::EHighlightColor));
    EXPECT_TRUE(read->IsChangedParameter(S::EGridLineColor));
}

TEST(StyleSessionStatisticsTest, PreviewSourceKeepsAboutThreeToTwo)
{
    // Both cases have the same height and text height, so the width decides which side gives. For
    // 210 the needed height 156 exceeds two thirds of the width, 140, and the width becomes 156 *
    // 3 / 2 = 234. For 420 the width stays and the height is raised to 279.
    struct Case {
        CSize top;
        int textHeight;
        CSize expected;
    } cases[] = {
        {{210, 100}, 13, {234, 156}},   // taller than 2/3 of the width: widened
        {{420, 100}, 13, {420, 279}},   // 420 x 0.666... truncates to 279, not 280
    };
    for (const Case& c : cases)
        EXPECT_EQ(S::ComputePreviewSourceSize(c.top, c.textHeight), c.expected) << c.top.cx;
    EXPECT_EQ(S().PreviewSize(), (CSize{150, 100}));
}

} // namespace
