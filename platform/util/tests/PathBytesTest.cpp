#include "platform/util/PathBytes.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <string>

// A file name's bytes survive the trip through the program's text whatever
// they are; valid UTF-8 reads as usual, and shown text never holds the
// escapes.
TEST(PathBytesTest, AnyNameRoundTrips)
{
    using namespace std::string_literals;
    for (const std::string& name : {"/home/zażółć.v4s"s, "/tmp/\xb1\xe6.v4s"s, "a\xc3"s, "\xed\xa0\x80"s,
                                    "\xf4\x90\x80\x80"s, "\xc0\xaf"s, "\xff\xfe"s, "\xe2\x82"s, "\xf0\x9f\x98\x80"s, ""s})
        EXPECT_EQ(PathBytes::FromText(PathBytes::ToText(name)), name);
    EXPECT_EQ(PathBytes::ToText("zażółć \xf0\x9f\x98\x80"), L"zażółć \U0001F600");
    EXPECT_EQ(PathBytes::ToText("a\xb1z"), (std::wstring{L'a', wchar_t(0xDCB1), L'z'}));
    EXPECT_EQ(TextHelper::ToUtf8(PathBytes::ToText("a\xb1z")), "a\xef\xbf\xbdz");
}
