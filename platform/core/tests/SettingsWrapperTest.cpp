/*
 * Checks the choice lists of settings nodes: CreateDisplayParameter fills a node's option list,
 * and SettingsWrapper matches the node's value against those options. The link works both ways, as
 * SelectCurrentOption goes from value to option and SetValueFromOptionList from option to value.
 * The results are read from the node itself, which the wrapper changes directly.
 */
#include "platform/core/CreateDisplayParameter.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsWrapper.h"

#include <gtest/gtest.h>

namespace {

// "a", "b" and a second "a" option with the values 1, 2, 1.
Settings NumberList(int value)
{
    Settings node;
    node = value;
    CreateDisplayParameter(node.OptionList(), L"a", 1);
    CreateDisplayParameter(node.OptionList(), L"b", 2);
    CreateDisplayParameter(node.OptionList(), L"a2", 1);
    return node;
}

TEST(SettingsWrapperTest, OptionsAreNodesWithTextTypeAndValue)
{
    Settings node;
    const Settings& number = CreateDisplayParameter(node.OptionList(), L"Średnik", 1);
    // The type of the option follows the type of the value passed, here text where the one above
    // is an int.
    const Settings& text = CreateDisplayParameter(node.OptionList(), L"Ortelan OnLine", std::wstring(L"Ortelan OnLine"));
    EXPECT_EQ(number.GetDisplayName(), L"Średnik");
    EXPECT_EQ(number.GetType(), evtInt);
    EXPECT_EQ(static_cast<int>(number), 1);
    EXPECT_EQ(text.GetType(), evtText);
    EXPECT_EQ(static_cast<std::wstring>(text), L"Ortelan OnLine");
    EXPECT_EQ(node.OptionList().Size(), 2u);
}

TEST(SettingsWrapperTest, TheCurrentOptionIsTheLastWithTheValueElseTheFirst)
{
    // Value 1 is held by options 0 and 2, and the last wins; 7 matches none, which gives option 0.
    const struct {
        int value;
        int current;
    } cases[] = {{1, 2}, {2, 1}, {7, 0}};
    for (const auto& c : cases) {
        Settings node = NumberList(c.value);
        SettingsWrapper(node).SelectCurrentOption();
        EXPECT_EQ(node.OptionList().CurrentOptionID(), c.current) << c.value;
    }
    Settings empty;
    SettingsWrapper(empty).SelectCurrentOption();
    // With an empty list there is no first option to fall back to, hence -1.
    EXPECT_EQ(empty.OptionList().CurrentOptionID(), -1);
}

TEST(SettingsWrapperTest, TextOptionsCompareWithRegardToCase)
{
    Settings node;
    node = std::wstring(L"ortelan online");
    CreateDisplayParameter(node.OptionList(), L"Sim", std::wstring(L"Sim"));
    CreateDisplayParameter(node.OptionList(), L"Ortelan OnLine", std::wstring(L"Ortelan OnLine"));
    SettingsWrapper(node).SelectCurrentOption();
    // No option matches in this spelling, so 0 is the fallback; a match without regard to case
    // would give 1.
    EXPECT_EQ(node.OptionList().CurrentOptionID(), 0);
    node = std::wstring(L"Ortelan OnLine");
    SettingsWrapper(node).SelectCurrentOption();
    EXPECT_EQ(node.OptionList().CurrentOptionID(), 1);
}

TEST(SettingsWrapperTest, ChoosingAnOptionStoresItsValue)
{
    Settings node = NumberList(1);
    SettingsWrapper wrapper(node);
    wrapper.SetDisplayNameAndType(L"Separator listy", evtOptionList);
    EXPECT_EQ(node.GetDisplayName(), L"Separator listy");
    EXPECT_EQ(node.GetType(), evtOptionList);

    EXPECT_TRUE(wrapper.SetValueFromOptionList(1));
    EXPECT_EQ(static_cast<int>(node), 2);
    EXPECT_EQ(node.OptionList().CurrentOptionID(), 1);
    // The three options have the numbers 0 to 2; a number outside them is refused and leaves the
    // value at 2.
    EXPECT_FALSE(wrapper.SetValueFromOptionList(3));
    EXPECT_FALSE(wrapper.SetValueFromOptionList(-1));
    EXPECT_EQ(static_cast<int>(node), 2);
}

}  // namespace
