// The XML class under the settings files: positioned navigation and the
// bounds on what it parses.
#include "platform/util/Markup.h"

#include <gtest/gtest.h>

#include <string>

TEST(SettingsMarkupTest, BuildsAndWalksByPosition)
{
    Markup xml;
    ASSERT_TRUE(xml.SetDoc(L"<?xml version=\"1.0\"?>\r\n"));   // a declaration only: a new document
    ASSERT_TRUE(xml.AddElem(L"Root"));
    EXPECT_FALSE(xml.AddElem(L"Second"));   // one root
    ASSERT_TRUE(xml.AddChildElem(L"A", L"one"));
    ASSERT_TRUE(xml.AddChildElem(L"C", L"three"));
    ASSERT_TRUE(xml.IntoElem());   // the main position is now C
    ASSERT_TRUE(xml.SetAttrib(L"k", L"tab\tline\nend  "));
    ASSERT_TRUE(xml.OutOfElem());
    // Child searches run forward from the current child. After stepping out of C, a search for A
    // would start behind it and fail without this reset.
    xml.ResetChildPos();
    ASSERT_TRUE(xml.FindChildElem(L"A"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem(L"B", L"two"));   // after A
    EXPECT_EQ(xml.GetTagName(), L"B");
    ASSERT_TRUE(xml.OutOfElem());
    EXPECT_FALSE(xml.OutOfElem());   // already at the top

    Markup read;
    ASSERT_TRUE(read.SetDoc(xml.GetDoc()));
    ASSERT_TRUE(read.FindElem(L"Root"));
    // FindElem moves on to the next element of the same level, and Root has no sibling.
    EXPECT_FALSE(read.FindElem());
    std::wstring walk;
    while (read.FindChildElem())
        walk += read.GetChildTagName() + L"=" + read.GetChildData() + L" ";
    // B stands between A and C because AddElem inserts after the main position and not at the end.
    EXPECT_EQ(walk, L"A=one B=two C=three ");
    read.ResetChildPos();
    ASSERT_TRUE(read.IntoElem());
    ASSERT_TRUE(read.FindElem(L"C"));
    EXPECT_TRUE(read.HasAttrib(L"k"));
    EXPECT_FALSE(read.HasAttrib(L"missing"));
    // XML turns a literal tab or line break in an attribute into a space, so the value comes back
    // intact only if the writer escapes them.
    EXPECT_EQ(read.GetAttrib(L"k"), L"tab\tline\nend  ");
    EXPECT_EQ(read.GetData(), L"three");
    // Goes back to the start of the current level, so B is found although the position was already
    // on C. ResetPos below returns to the top of the document instead.
    read.ResetMainPos();
    EXPECT_TRUE(read.FindElem(L"B"));
    read.ResetPos();
    EXPECT_TRUE(read.FindElem(L"Root"));
}

TEST(SettingsMarkupTest, RefusesHostileDocumentsAndKeepsNothingOfThem)
{
    const std::string nested = [] {
        std::string text;
        // The loops run to kMaxDepth inclusive, which gives one level more than allowed.
        for (std::size_t i = 0; i <= Markup::kMaxDepth; ++i)
            text += "<a>";
        for (std::size_t i = 0; i <= Markup::kMaxDepth; ++i)
            text += "</a>";
        return text;
    }();
    // The length 10 keeps the NUL inside the third text, and the byte FF never occurs in valid
    // UTF-8.
    const std::string cases[] = {
        nested,
        std::string(Markup::kMaxDocumentBytes + 1, ' '),
        std::string("<a>x\0y</a>", 10),
        "<a b=\"\xFF\"/>",
        "<a></b>",
        "<a>",
    };
    for (const std::string& text : cases) {
        Markup xml;
        EXPECT_FALSE(xml.SetDocUtf8(text)) << text.substr(0, 40);
        EXPECT_FALSE(xml.GetError().empty());
        EXPECT_FALSE(xml.FindElem());
        EXPECT_EQ(xml.GetDocUtf8(), "");
    }
    Markup xml;
    // Drops the first "<a>" of 3 characters and the last "</a>" of 4, leaving exactly kMaxDepth
    // levels.
    EXPECT_TRUE(xml.SetDocUtf8(nested.substr(3, nested.size() - 7)));   // one level less is fine
}
