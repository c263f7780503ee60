// The reader of the form the writer makes, against the general XML reader:
// what it reads it reads as that reader does, and it leaves everything else
// to it.
#include "platform/core/Settings.h"
#include "platform/core/SettingsXmlScanner.h"
#include "platform/util/Markup.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <optional>
#include <string>

namespace {

using Step = SettingsXmlScanner::Step;

// Writes down the elements it is given; skips the content of <Skip>.
class Recorder : public SettingsXmlScanner::Handler {
public:
    // The trail of calls as one string, so two readers can be compared with a single equality.
    std::string events;

    // An element with one attribute is noted as <Node x=[1]>. The last argument is ignored, so
    // <Node/> and <Node></Node> leave the same trail.
    Step Open(std::string_view tag, std::span<const SettingsXmlScanner::Attribute> attributes, bool) override
    {
        events += "<" + std::string(tag);
        for (const auto& attribute : attributes)
            events += " " + std::string(attribute.name) + "=[" + std::string(attribute.value) + "]";
        events += ">";
        return tag == "Skip" ? Step::Skip : Step::Enter;
    }
    bool Close() override
    {
        events += "</>";
        return true;
    }
};

// Plays the scanner's part on a parsed tree: Open, then the children in depth, then Close. A
// skipped element returns before Close, so the scanner must not call Close for one either.
void Walk(const pugi::xml_node& element, Recorder& recorder)
{
    std::vector<SettingsXmlScanner::Attribute> attributes;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        attributes.push_back({a.name(), a.value()});
    if (recorder.Open(element.name(), attributes, !element.first_child()) == Step::Skip)
        return;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        // Text and comments between elements leave no mark in the trail.
        if (child.type() == pugi::node_element)
            Walk(child, recorder);
    }
    recorder.Close();
}

// Gives the reference trail. The word for a refused document cannot be mistaken for a trail, since
// those begin with "<".
std::string General(const std::string& bytes)
{
    Markup xml;
    if (!xml.SetDocUtf8(bytes) || !xml.FindElem())
        return "refused";
    Recorder recorder;
    Walk(xml.MainElement(), recorder);
    return recorder.events;
}

// Settings with four Node elements nested below it makes five levels and is refused, as the last
// of the other forms shows.
constexpr std::size_t kMaxDepth = 4;

// The handler may have noted some elements before the scan gives up; that partial trail is dropped
// and nothing is returned.
std::optional<std::string> Scanned(const std::string& bytes)
{
    Recorder recorder;
    if (!SettingsXmlScanner(bytes, recorder).Scan("Settings", kMaxDepth))
        return std::nullopt;
    return recorder.events;
}

std::string Written()
{
    Settings tree;
    // Mixes characters that need escaping, white space, letters beyond ASCII and a control
    // character, so the writer's escapes are read back by both readers.
    tree[L"text"] = L"<&\"'> \t\r\n ąęł Ω 😀 \x01";
    Settings& param = tree[L"Zażółć"];
    param.SetDisplayName(L"a > b");
    param.OptionList().AddOption() = 1.5;
    param.AdditionalInfo().yesNo = Settings::YesNoAdditionalInfo{L"Tak", L"Nie", true};
    tree.AddUnnamed().AddUnnamed() = CRect{1, 2, 3, 4};
    std::string bytes;
    tree.SaveToUtf8(L"Root", bytes);
    return bytes;
}

} // namespace

TEST(SettingsXmlScannerTest, ReadsTheWrittenFormAsTheGeneralReaderDoes)
{
    const std::string documents[] = {
        Written(),
        "<Settings/>",
        "<Settings a=\"1\" a=\"2\"><Node/><Node></Node></Settings>\n",   // both readers keep a repeated attribute
        "<Settings>\n\t<Node x=\"&amp;&lt;&gt;&quot;&apos;&#10;&#233;&#0128512;\" y=\"\" />\n</Settings>",
        "<Settings><Node><Skip a=\"1\"/></Node></Settings>",
        // Names and values longer than a word, with characters beyond ASCII
        // before, inside and after an escape.
        "<Settings LongAttributeName=\"wartość ąę&amp;ł and a longer text\" b=\"\">\n\t\t\t\t\t\t\t\t\t<Node/></Settings>",
        // The writer's own names and tag, and names and tags that begin as
        // they do.
        "<Settings><Node name=\"a\" type=\"text\" value=\"v\"/><Nodes names=\"1\" nam=\"2\" values=\"3\" typ=\"4\" "
        "valuee=\"5\"/><NodeX\tvalue=\"x\"/><Node\nname=\"n\"></Node><Nod type=\"\"/></Settings>",
    };
    for (const std::string& bytes : documents) {
        const auto scanned = Scanned(bytes);
        // Must stop the test on failure, because the next line reads the optional.
        ASSERT_TRUE(scanned) << bytes;
        EXPECT_EQ(*scanned, General(bytes)) << bytes;
    }
    // Agreement alone would miss a mistake that both readers or the writer share, so the decoded
    // text itself is looked for.
    EXPECT_NE(Scanned(Written())->find("value=[<&\"'> \t\r\n ąęł Ω 😀 \x01]"), std::string::npos);
}

TEST(SettingsXmlScannerTest, LeavesAnyOtherFormToTheGeneralReader)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // Some of these are valid XML in another form, such as single quotes or a comment, and some
    // are broken; the scanner turns down both. 55296 is 0xD800, a surrogate, and 1114112 is
    // 0x110000, one past the last Unicode character. The byte C3 needs a continuation byte, which
    // 28 is not. Bad bytes also stand after 7, 10 or 16 plain characters, so checks that take
    // several bytes at once must find them too. A Skip element with content is refused, while the
    // empty one above is read.
    const std::string others[] = {
        "",
        declaration,
        "<?xml version=\"1.0\"?><Settings/>",
        "\xEF\xBB\xBF<Settings/>",
        "<Settings><!-- note --></Settings>",
        "<Settings>text</Settings>",
        "<Settings><![CDATA[x]]></Settings>",
        "<Settings>\r\n</Settings>",
        "<Settings a='1'/>",
        "<Settings a = \"1\"/>",
        "<Settings a=\"1\"b=\"2\"/>",
        "<Settings value=\"1\"type=\"2\"/>",
        "<Settings name =\"1\"/>",
        "<Settings name='1'/>",
        "<Settings><Node name=\"a\"",
        "<Settings><Node/",
        "<Settings a=\"&nbsp;\"/>",
        "<Settings a=\"&amp\"/>",
        "<Settings a=\"&#0;\"/>",
        "<Settings a=\"&#x41;\"/>",
        "<Settings a=\"&#55296;\"/>",
        "<Settings a=\"&#1114112;\"/>",
        "<Settings a=\"1<2\"/>",
        "<Settings a=\"tab\there\"/>",
        "<Settings a=\"\xC3\x28\"/>",
        "<Settings a=\"0123456789abcdef\xC3\x28\"/>",
        "<Settings a=\"ąę&amp;\xFF\"/>",
        "<Settings a=\"0123456\xC5\"/>",
        "<Settings a=\"0123456789\x1F\"/>",
        "<Settings a=\"1\"/>\xC5\x9B",
        "<Settings b\xC5\x9B=\"1\"/>",
        "<Settings xml:a=\"1\"/>",
        "<Settings><Node1/></Settings>",
        "<Settings><Node></Node ></Settings>",
        "<Settings><Node></Options></Settings>",
        "<Settings><Node>",
        "</Settings>",
        "<Settings/>x",
        "<Settings/><Settings/>",
        "<Other/>",
        "<Settings><Skip><Node/></Skip></Settings>",
        "<Settings><Node><Node><Node><Node/></Node></Node></Node></Settings>",   // deeper than allowed
    };
    for (const std::string& bytes : others)
        EXPECT_FALSE(Scanned(bytes)) << bytes;
}
