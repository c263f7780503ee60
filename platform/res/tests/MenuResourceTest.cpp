/*
 * Checks MenuResource::Parse on short inline texts: one valid menu with nesting, a separator and
 * flags, and a list of faulty ones. Both tests go through the local Parse helper, which hands back
 * the result, the menu and the problems together.
 */
#include "platform/res/MenuResource.h"

#include <gtest/gtest.h>

namespace {

struct Parsed {
    bool ok = false;
    std::vector<MenuItem> menu;
    std::vector<std::wstring> problems;
};

Parsed Parse(std::string_view text)
{
    Parsed parsed;
    parsed.ok = MenuResource::Parse(text, L"test.menu", parsed.menu, parsed.problems);
    return parsed;
}

} // namespace

TEST(MenuResourceTest, ReadsNestedPopupsSeparatorsAndFlags)
{
    // Within the literal, "\t" is a real tab between fields, while "\\t" reaches the parser as a
    // backslash and a 't' and becomes a tab inside the caption. So "Zapisz..." and "Ctrl+S" are
    // one field, and "checked" after them is the flag.
    const Parsed parsed = Parse("# comment\n"
                                "popup\tStyl\n"
                                "\titem\t33602\tOffice 2007\tgrayed\n"
                                "\tseparator\n"
                                "\tpopup\tWięcej\n"
                                "\t\titem\t1\tZapisz...\\tCtrl+S\tchecked\n"
                                "\tend\n"
                                "end\n"
                                "popup\n"
                                "\titem\t2\tDwa\n"
                                "end\n");
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.problems.empty());
    ASSERT_EQ(parsed.menu.size(), 2U);
    const MenuItem& style = parsed.menu[0];
    EXPECT_EQ(style.caption, L"Styl");
    ASSERT_EQ(style.items.size(), 3U);
    EXPECT_EQ(style.items[0].id, 33602U);
    EXPECT_TRUE(style.items[0].grayed);
    EXPECT_EQ(style.items[1].kind, MenuItem::Kind::Separator);
    ASSERT_EQ(style.items[2].items.size(), 1U);
    EXPECT_EQ(style.items[2].items[0].caption, L"Zapisz...\tCtrl+S");
    EXPECT_TRUE(style.items[2].items[0].checked);
    // The first item is grayed and not checked, the nested one is checked: the two flags are set
    // independently.
    EXPECT_FALSE(style.items[0].checked);
    // A popup line without a caption field is accepted and gives an empty caption, unlike an item,
    // which the next test shows refused.
    EXPECT_EQ(parsed.menu[1].caption, L"");
    EXPECT_EQ(parsed.menu[1].items[0].id, 2U);
}

TEST(MenuResourceTest, FaultyMenusAreRefusedWithAReason)
{
    // Apart from the first two cases and the last, the popup is opened and closed properly, so the
    // line inside it is what gets the menu refused.
    const char* faulty[] = {
        "popup\tA\n\titem\t1\tx\n",            // popup never closed
        "end\n",                               // end without popup
        "popup\tA\n\titem\tx\tx\nend\n",       // id not a number
        "popup\tA\n\titem\t1\nend\n",          // item without caption
        "popup\tA\n\titem\t1\tx\tbold\nend\n", // unknown flag
        "popup\tA\n\titem\t1\tx\tgrayed\tgrayed\nend\n", // repeated flag
        "popup\tA\n\tlabel\tx\nend\n",         // unknown keyword
        "popup\tA\n\tseparator\tx\nend\n",     // separator with a caption
        "# nothing\n",                         // empty
    };
    for (const char* text : faulty) {
        const Parsed parsed = Parse(text);
        EXPECT_FALSE(parsed.ok) << text;
        EXPECT_FALSE(parsed.problems.empty()) << text;
        // The menu starts out empty, so this shows that items read before the fault are not handed
        // out.
        EXPECT_TRUE(parsed.menu.empty()) << text;
    }
}
