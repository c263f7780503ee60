/*
 * Checks the XML layer and the cloud alert classes built on it, from raw text to filled structures
 * and back to request text. The definition tests wrap a fragment in a service response, load it
 * through XmlDocument and let CloudAlertData::ParseXml fill a fresh object, while the request
 * tests go the other way through BuildRequestXml and compare exact strings. The event test fills
 * the same structure from XML and from a feed record, so both sources must agree on side and time.
 * The numeric expectations here are the contract for codes exchanged with the service.
 */
#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertEventData.h"
#include "cloud/CloudXml.h"
#include "platform/core/AlertEventGenerate.h"
#include "platform/core/NDateTime.h"
#include "platform/net/XmlDom.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Puts the fragment into a response with a single item and no whitespace around it, so
// ParseDefinition can reach that item as child 0 of alertdefinition.
std::wstring Item(const std::wstring& inner)
{
    return L"<?xml version=\"1.0\"?><response><alertdefinition><item>" + inner +
           L"</item></alertdefinition></response>";
}

// Fills a newly built CloudAlertData from the wrapped fragment. Since nothing is set beforehand, a
// field the fragment leaves out shows its default or whatever ParseXml puts there.
CloudAlertData ParseDefinition(const std::wstring& inner)
{
    XmlDocument document;
    const XmlElement root = document.Load(Item(inner));
    CloudAlertData data;
    data.ParseXml(root.Find(L"alertdefinition").ChildElement(0));
    return data;
}

TEST(XmlDomTest, LoadsWithoutWhitespaceNodesAndWritesCompactEscapedOutput)
{
    XmlDocument document;
    const XmlElement root = document.Load(L"<?xml version=\"1.0\"?>\n<a>\n  <b>x &amp; y</b>\n  <c/>\n</a>");
    ASSERT_TRUE(root);
    // Counting the line breaks and indentation as text nodes would give five children here instead
    // of the two elements b and c.
    EXPECT_EQ(root.GetChildNodes().size(), 2u);
    EXPECT_EQ(root.Find(L"b").GetText(), L"x & y");
    EXPECT_FALSE(root.Find(L"a")) << "the element itself is not below itself";

    XmlDocument built;
    const XmlElement request = built.CreateRoot(L"request");
    built.AppendChild(request, L"name").SetText(L"A&B <ą>");
    built.AppendChild(request, L"empty");
    // The written text has no declaration and no line breaks, an element without text takes the
    // short form, and ą stays a plain character because only markup characters are escaped.
    EXPECT_EQ(built.ToText(), L"<request><name>A&amp;B &lt;ą&gt;</name><empty/></request>");
}

TEST(XmlDomTest, RefusesMalformedTextAndExpandsNoCustomEntities)
{
    XmlDocument document;
    // One document object takes all these loads in turn, so a refused text must leave it usable
    // for the successful load of the mixed element further down.
    EXPECT_FALSE(document.Load(L"<a><b></a>"));
    EXPECT_FALSE(document.Load(L"not xml at all"));
    EXPECT_FALSE(document.Load(L""));
    const XmlElement root =
        document.Load(L"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a><b>&e;</b></a>");
    // Both outcomes pass: the parser may refuse the document type or load it, but when it loads,
    // the text of b must not contain the content of the named file.
    if (root) {
        EXPECT_EQ(root.Find(L"b").GetText().find(L"root:"), std::wstring::npos);
    }
    // A search on an empty element throws, unlike a search in a real element that finds nothing,
    // which gives an element testing as false.
    EXPECT_THROW(XmlElement().Find(L"x"), XmlDomError);
    // ChildElement counts every child node, not just elements: index 0 is the text and throws,
    // index 1 is b.
    const XmlElement mixed = document.Load(L"<a>text<b/></a>");
    EXPECT_THROW(mixed.ChildElement(0), XmlDomError);
    EXPECT_NO_THROW(mixed.ChildElement(1));
}

TEST(CloudAlertDataTest, ParsesSidesOperatorsAndFlags)
{
    // Side code 78 switches on both sides. Operators are translated while reading, so service code
    // 0 becomes 1 and 3 becomes 2. Item type 2 is kept while 12 falls back to 0, and a once value
    // of 2 does not count as set.
    const CloudAlertData both = ParseDefinition(
        L"<id>7</id><status>10</status><status2>3</status2><name>N</name><isin>PL1</isin>"
        L"<start_from_side>78</start_from_side><buy_item_type>2</buy_item_type><buy_operator>0</buy_operator>"
        L"<buy_value>1.5</buy_value><sell_item_type>12</sell_item_type><sell_operator>3</sell_operator>"
        L"<sell_value>2.25</sell_value><notifications>118</notifications><once>2</once>");
    EXPECT_EQ(both.serverId, 7);
    EXPECT_TRUE(both.buyEnabled && both.sellEnabled);
    EXPECT_EQ(both.buyItemType, 2);
    EXPECT_EQ(both.buyOperator, 1);
    EXPECT_DOUBLE_EQ(both.buyValue, 1.5);
    EXPECT_EQ(both.sellItemType, 0);
    EXPECT_EQ(both.sellOperator, 2);
    EXPECT_DOUBLE_EQ(both.sellValue, 2.25);
    EXPECT_EQ(both.notifications, 118);
    EXPECT_FALSE(both.once);

    // Side code 66 enables buying alone. The sell value 9 is therefore dropped and stays 0.0, and
    // the missing buy value also reads as 0.0.
    const CloudAlertData buyOnly = ParseDefinition(
        L"<start_from_side>66</start_from_side><buy_operator>4</buy_operator><sell_value>9</sell_value><once>1</once>");
    EXPECT_TRUE(buyOnly.buyEnabled);
    EXPECT_FALSE(buyOnly.sellEnabled);
    EXPECT_DOUBLE_EQ(buyOnly.buyValue, 0.0);
    EXPECT_DOUBLE_EQ(buyOnly.sellValue, 0.0);
    EXPECT_TRUE(buyOnly.once);

    // Without a side code neither side is enabled, and the notifications and once values present
    // in the text are not taken over either.
    const CloudAlertData noSide = ParseDefinition(L"<name>x</name><notifications>4</notifications><once>1</once>");
    EXPECT_FALSE(noSide.buyEnabled || noSide.sellEnabled);
    EXPECT_EQ(noSide.notifications, 0);
    EXPECT_FALSE(noSide.once);
}

TEST(CloudAlertDataTest, OperatorCodesMapBothWays)
{
    // Codes 0 to 5 must survive the round trip. Outside that range they need not: -1 goes out as
    // 0, which reads back as 1, and 9 goes out as 6, which reads back as -1.
    for (int code = 0; code <= 5; ++code)
        EXPECT_EQ(CloudOperator::FromService(CloudOperator::ToService(code)), code);
    EXPECT_EQ(CloudOperator::ToService(-1), 0);
    EXPECT_EQ(CloudOperator::FromService(0), 1);
    EXPECT_EQ(CloudOperator::ToService(9), 6);
    EXPECT_EQ(CloudOperator::FromService(6), -1);
    EXPECT_EQ(CloudOperator::FromService(256 + 2), 3) << "codes compare on their low 8 bits";
}

TEST(CloudAlertDataTest, RequestXmlHasEveryFieldInOrderWhateverTheLocale)
{
    // The Polish locale writes a decimal comma, while the expected text has points. Where that
    // locale is not installed, setlocale returns null and leaves the current one, so the
    // comparison still runs.
    const char* previous = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    CloudAlertData data;
    data.uniqueId = L"ABC";
    data.isin = L"PL0000000001";
    data.name = L"A & <B>";
    data.buyOperator = 0;
    data.buyValue = 12.5;
    data.sellItemType = 3;
    data.notifications = 0x60;
    // The comparison is on the whole text, so element order counts. Buy operator 0 is sent as 1,
    // 0x60 as 96, values carry six decimals, and side code 66 is sent although neither side is
    // enabled.
    const std::wstring expected =
        L"<request><alertdefinition><once>0</once><uniqueid>ABC</uniqueid><isin>PL0000000001</isin>"
        L"<name>A &amp; &lt;B&gt;</name><start_from_side>66</start_from_side><buy_item_type>0</buy_item_type>"
        L"<buy_operator>1</buy_operator><buy_value>12.500000</buy_value><sell_item_type>3</sell_item_type>"
        L"<sell_operator>0</sell_operator><sell_value>0.000000</sell_value><notifications>96</notifications>"
        L"</alertdefinition></request>";
    EXPECT_EQ(CloudAlertData::BuildRequestXml(data, false), expected);
    const std::wstring edit = CloudAlertData::BuildRequestXml(data, true);
    // An edit request carries no uniqueid; only the request for a new alert does.
    EXPECT_EQ(edit.find(L"uniqueid"), std::wstring::npos);
    // Side codes by enabled sides: selling alone gives 83, and both together give 78.
    data.sellEnabled = true;
    EXPECT_NE(CloudAlertData::BuildRequestXml(data, true).find(L"<start_from_side>83<"), std::wstring::npos);
    data.buyEnabled = true;
    EXPECT_NE(CloudAlertData::BuildRequestXml(data, true).find(L"<start_from_side>78<"), std::wstring::npos);
    std::setlocale(LC_NUMERIC, previous ? previous : "C");
}

TEST(CloudAlertDataTest, UniqueIdAndOptions)
{
    const std::wstring id = CloudAlertData::CreateUniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_of(L"-{}"), std::wstring::npos);
    EXPECT_NE(id, CloudAlertData::CreateUniqueId());
    CloudAlertData data;
    // Options 0 to 4 each add their own bit, and together they make 118.
    for (int option = 0; option <= 4; ++option)
        data.SetOption(option, true);
    EXPECT_EQ(data.notifications, 118);
    // Clearing option 1 takes away 0x04 and leaves 114. The once option goes to its own field
    // instead of a bit, and the unknown option 9 changes no bits.
    data.SetOption(1, false);
    data.SetOption(CloudNotify::kOptionOnce, true);
    data.SetOption(9, true);
    EXPECT_EQ(data.notifications, 118 - 0x04);
    EXPECT_TRUE(data.once);
}

TEST(CloudAlertEventDataTest, ParsesEventsAndFeedRecords)
{
    XmlDocument document;
    // The first item has no type element and is accepted; the second has type 2, and ParseXml must
    // return false for it.
    const XmlElement root = document.Load(
        L"<r><alertevent><i><id_event>5</id_event><id_alert>7</id_alert><side>83</side>"
        L"<instrument_price>12.75</instrument_price><source_time>1700000000</source_time></i>"
        L"<i><type>2</type><id_event>6</id_event></i></alertevent></r>");
    const XmlElement list = root.Find(L"alertevent");
    CloudAlertEventData first;
    ASSERT_TRUE(first.ParseXml(list.ChildElement(0)));
    EXPECT_EQ(first.eventId, 5);
    EXPECT_EQ(first.alertId, 7);
    EXPECT_EQ(first.side, 1);
    EXPECT_DOUBLE_EQ(first.price, 12.75);
    EXPECT_EQ(first.time, 1700000000);
    CloudAlertEventData second;
    EXPECT_FALSE(second.ParseXml(list.ChildElement(1)));

    AlertEventGenerate record;
    record.eventId = 9;
    record.alertId = 4;
    // The feed gives the side as a character: 'B' becomes 0 and the unexpected 'x' becomes 1, the
    // same value that side code 83 gives in XML.
    record.side = 'B';
    // 2.5 is exact in a float, so it can be compared as a double after widening without any
    // tolerance.
    record.price = 2.5f;
    // The time travels as a count of days with a fraction. 22:13:20 is 80000 of 86400 seconds,
    // which has no exact binary form, so the way back to 1700000000 must not lose a second.
    record.time = NDateTime(2023, 11, 14, 22, 13, 20).ToOleDateTime().GetDays();
    const CloudAlertEventData fed = CloudAlertEventData::FromAlertEvent(record);
    EXPECT_EQ(fed.eventId, 9);
    EXPECT_EQ(fed.side, 0);
    EXPECT_DOUBLE_EQ(fed.price, 2.5);
    EXPECT_EQ(fed.time, 1700000000);
    record.side = 'x';
    EXPECT_EQ(CloudAlertEventData::FromAlertEvent(record).side, 1);
}

TEST(CloudXmlTest, NumbersReadAsTheServiceWritesThem)
{
    // Leading blanks are skipped and reading stops at the first character that is no digit; text
    // without a leading number gives 0 rather than an error.
    EXPECT_EQ(CloudXml::ParseInt(L" 42abc"), 42);
    EXPECT_EQ(CloudXml::ParseInt(L"-7"), -7);
    EXPECT_EQ(CloudXml::ParseInt(L"x1"), 0);
    EXPECT_DOUBLE_EQ(CloudXml::ParseDouble(L"3.25"), 3.25);
    EXPECT_DOUBLE_EQ(CloudXml::ParseDouble(L"abc"), 0.0);
    EXPECT_EQ(CloudXml::FormatDouble(-1.0), L"-1.000000");
    EXPECT_EQ(CloudXml::Escape(L"a&b<c"), L"a&amp;b&lt;c");
}

} // namespace
