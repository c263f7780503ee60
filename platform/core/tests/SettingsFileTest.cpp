/*
 * Checks that a settings tree survives being written to XML and read back, and what happens when
 * the bytes are wrong. Three outcomes are kept apart: a good file replaces the node's content, a
 * file with damaged structure fails and leaves the node as it was, and a single unreadable value
 * falls back to its default and is noted while the rest loads. FullTree supplies a tree that uses
 * each kind of field, Marked a small one that shows whether a failed load touched it, and Document
 * wraps a fragment in a valid root.
 */
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/threading/Log.h"
#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Every field of a node set, and every value type with its edge values.
Settings FullTree()
{
    Settings root;
    // The root has a value and a version of its own besides children, so those must be written
    // too.
    root = std::wstring(L"root value");
    root.Version(7);
    Settings& values = root[L"values"];
    // XML readers turn a raw tab or line break in an attribute into a space, so these must be
    // written as character references to come back. The quotes and brackets need escaping too.
    values[L"text"] = L"<&\"'> \t\r\n ąęłńóśźż Ω 😀";
    values[L"empty text"] = L"";
    values[L"bool"] = true;
    values[L"int min"] = INT_MIN;
    values[L"uint max"] = UINT_MAX;
    values[L"ulong max"] = ULONG_MAX;
    values[L"float"] = 0.1f;
    // The sum is not the double nearest to 0.3, so writing too few digits would lose the
    // difference.
    values[L"double"] = 0.1 + 0.2;
    values[L"denormal"] = std::numeric_limits<double>::denorm_min();
    // Equal to 0.0 under ==, which is why the round trip test looks at the sign bit as well.
    values[L"negative zero"] = -0.0;
    values[L"infinity"] = -std::numeric_limits<double>::infinity();
    // A NaN is not equal to itself under ==, so the whole-tree comparison can hold only if
    // Settings compares such values in another way.
    values[L"nan"] = std::numeric_limits<float>::quiet_NaN();
    values[L"rect"] = CRect{-10, 20, INT_MAX, INT_MIN};
    values[L"size"] = CSize{640, 480};
    COleDateTime date(45292.123456789);
    // The date keeps its number while its status says null, so both parts have to be saved.
    date.SetStatus(COleDateTime::null);
    values[L"date"] = date;
    values[L""] = 1;   // a named child with an empty name

    Settings& param = root[L"param"];
    param = 2;
    // The type is set apart from the value: the node holds the int 2 and is still shown as an
    // option list.
    param.SetType(evtOptionList);
    param.SetDisplayName(L"Tryb \"pracy\"");
    param.Version(UINT_MAX);
    Settings& option = param.OptionList().AddOption();
    option = L"pierwsza";
    option[L"detail"] = 1.5;
    // This option has a child but no value, unlike the first one, which has both.
    param.OptionList().AddOption()[L"named"] = false;
    param.OptionList().SetCurrentOptionID(1);
    auto& infos = param.AdditionalInfo();
    infos.filePath = Settings::FilePathAdditionalInfo{L".v4s", L"Pulpity (*.v4s)|*.v4s||"};
    infos.numeric = Settings::NumericAdditionalInfo{-0.5, std::numeric_limits<double>::quiet_NaN(), true};
    infos.yesNo = Settings::YesNoAdditionalInfo{L"Tak", L"Nie", true};
    infos.dateTime = Settings::DateTimeAdditionalInfo{L"yyyy-MM-dd HH:mm"};

    Settings& list = root[L"list"];
    for (int i = 0; i < 3; ++i) {
        Settings& item = list.AddUnnamed();
        item[L"index"] = i;
        item.AddUnnamed();
    }
    Settings* deep = &root[L"deep"];
    // deep already stands at level 1, so the count starts at 2 and the last node lands exactly on
    // the limit. With a limit of 4 the loop would add levels 2, 3 and 4.
    for (std::size_t depth = 2; depth <= Settings::kMaxDepth; ++depth)
        deep = &deep->AddUnnamed();
    *deep = L"bottom";
    return root;
}

// Content that no test file holds: a node still equal to Marked() after a failed load was not
// partly overwritten.
Settings Marked()
{
    Settings node;
    node[L"untouched"] = 1;
    return node;
}

class SettingsFileTest : public TestFolders {
protected:
    std::wstring File() const { return Path(L"tree.settings"); }
};

} // namespace

TEST_F(SettingsFileTest, EveryFieldOfEveryNodeRoundTrips)
{
    const Settings saved = FullTree();
    ASSERT_TRUE(saved.SaveToFile(File(), L"LastSession"));
    // Loading into a node that already has a child also shows that the old content goes, since a
    // leftover would break the equality.
    Settings loaded = Marked();
    ASSERT_TRUE(loaded.LoadFromFile(File(), L"LastSession"));
    EXPECT_TRUE(loaded == saved);
    EXPECT_EQ(static_cast<double>(loaded[L"values"][L"double"]), 0.1 + 0.2);
    EXPECT_TRUE(std::signbit(static_cast<double>(loaded[L"values"][L"negative zero"])));

    // Saving what was loaded gives the same bytes.
    ASSERT_TRUE(loaded.SaveToFile(Path(L"again.settings"), L"LastSession"));
    // Equal bytes mean that the order of nodes and the form of numbers do not drift from one save
    // to the next.
    EXPECT_EQ(ReadBytes(File()), ReadBytes(Path(L"again.settings")));
}

TEST_F(SettingsFileTest, LoadKeepsTheNodeNameAndReplacesItsContent)
{
    Settings tree;
    // The reference is kept across the load, so the node must be filled in place rather than
    // replaced in its parent; the last check compares the addresses.
    Settings& node = tree[L"desktop"];
    node[L"stale"] = 1;
    // The file's root name only has to match the name given to the load. It does not rename the
    // node, which stays desktop.
    ASSERT_TRUE(FullTree()[L"list"].SaveToFile(File(), L"List"));
    ASSERT_TRUE(node.LoadFromFile(File(), L"List"));
    EXPECT_EQ(node.GetName(), L"desktop");
    EXPECT_FALSE(node.Exists(L"stale"));
    EXPECT_EQ(node.ChildCount(), 3u);
    EXPECT_EQ(&tree[L"desktop"], &node);
}

TEST_F(SettingsFileTest, WrongRootOrMissingFileFailsAndLeavesTheNodeUnchanged)
{
    ASSERT_TRUE(FullTree().SaveToFile(File(), L"MainWnd"));
    // The root name is compared with its case, and an empty name is not taken to mean any root.
    const std::vector<std::pair<std::wstring, std::wstring>> cases = {
        {File(), L"mainwnd"}, {File(), L""}, {Path(L"none.settings"), L"MainWnd"}};
    for (const auto& [path, rootName] : cases) {
        Settings node = Marked();
        EXPECT_FALSE(node.LoadFromFile(path, rootName));
        EXPECT_TRUE(node == Marked());
    }
}

TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileAsItWas)
{
    ASSERT_TRUE(Marked().SaveToFile(File(), L"Root"));
    const std::string old = ReadBytes(File());

    Settings tooDeep;
    Settings* deep = &tooDeep;
    // Counting from 0 up to and including the limit adds one level more than the loop in FullTree
    // reaches, so this tree is just too deep to save.
    for (std::size_t depth = 0; depth <= Settings::kMaxDepth; ++depth)
        deep = &(*deep)[L"x"];
    EXPECT_FALSE(tooDeep.SaveToFile(File(), L"Root"));
    EXPECT_EQ(ReadBytes(File()), old);

    std::filesystem::create_directories(root / "folder.settings");
    EXPECT_FALSE(FullTree().SaveToFile(Path(L"folder.settings"), L"Root"));   // a folder is in the way
    EXPECT_TRUE(std::filesystem::is_directory(root / "folder.settings"));
    // The save does not create a folder that is not there; the next check makes sure of it.
    EXPECT_FALSE(FullTree().SaveToFile(Path(L"missing/tree.settings"), L"Root"));
    EXPECT_FALSE(Exists(Path(L"missing")));

    // A folder no file can be written into, for root too: a file stands where
    // the folder should be.
    WriteBytes(Path(L"blocked"), "a file");
    EXPECT_FALSE(FullTree().SaveToFile(Path(L"blocked/tree.settings"), L"Root"));
    EXPECT_EQ(ReadBytes(Path(L"blocked")), "a file");
    if (::geteuid() != 0) {   // root writes into read-only folders
        // Without write permission no new file can be made in the folder, though the old one can
        // still be read.
        std::filesystem::permissions(root, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(FullTree().SaveToFile(File(), L"Root"));
        // Restored at once, so that the rest of the test and the removal of the folder can work.
        std::filesystem::permissions(root, std::filesystem::perms::owner_all);
        EXPECT_EQ(ReadBytes(File()), old);
    }
    // Looks over the folder after all the failed saves: a name starting with a dot would be a
    // temporary file that was not removed.
    for (const auto& entry : std::filesystem::directory_iterator(root))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left: " << entry.path();
}

TEST_F(SettingsFileTest, EveryTruncationOfAFileFails)
{
    ASSERT_TRUE(FullTree()[L"param"].SaveToFile(File(), L"Root"));
    const std::string whole = ReadBytes(File());
    const std::size_t end = whole.rfind("</Settings>");
    ASSERT_NE(end, std::string::npos);
    // The closing tag has 11 characters. The longest piece tried has end + 9 bytes and so stops at
    // "</Setting", two characters short of a whole tag.
    for (std::size_t size = 0; size < end + 10; ++size) {
        Settings node = Marked();
        std::wstring error;
        EXPECT_FALSE(node.LoadFromUtf8(std::string_view(whole).substr(0, size), L"Root", error)) << size;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(node == Marked());
    }
}

// what names the case in the test's name, so it must stay unique within the suite.
struct BrokenFile {
    const char* what;
    std::string bytes;
};

// Gives unnamed nodes nested the given number of levels below the root. It has no declaration, so
// depth is the one thing that can be wrong with it.
std::string Nested(std::size_t levels)
{
    std::string text = "<Settings root=\"Root\" format=\"1\">";
    for (std::size_t i = 0; i < levels; ++i)
        text += "<Node>";
    for (std::size_t i = 0; i < levels; ++i)
        text += "</Node>";
    return text + "</Settings>";
}

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>";

// The default attributes make a valid root, so a case breaks just the part it passes in. It starts
// with the short declaration, which other tests swap for the writer's own.
std::string Document(const std::string& content, const std::string& rootAttributes = "root=\"Root\" format=\"1\"")
{
    return std::string(kDeclaration) + "<Settings " + rootAttributes + ">" + content + "</Settings>";
}

class SettingsBrokenFileTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(SettingsBrokenFileTest, FailsCleanlyAndLeavesTheNodeUnchanged)
{
    // Also with the writer's own declaration, which the reader of the
    // written form takes first.
    std::string written = GetParam().bytes;
    // A case without the short declaration stays as it is and is simply read twice.
    if (const std::size_t at = written.find(kDeclaration); at != std::string::npos)
        written.replace(at, kDeclaration.size(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    for (const std::string& bytes : {GetParam().bytes, written}) {
        Settings node = Marked();
        std::wstring error;
        EXPECT_FALSE(node.LoadFromUtf8(bytes, L"Root", error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(node == Marked());
    }
}

// One level above the limit tests the tree's own count, and 100000 levels test that deep input
// ends in an error and not in an exhausted stack. The NUL is added as a char because a plain
// literal would end there when made into a string. The unfinished and foreign roots check that
// nothing is loaded before the whole file has been accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBrokenFileTest,
    ::testing::Values(
        BrokenFile{"empty", ""},
        BrokenFile{"declaration only", "<?xml version=\"1.0\"?>"},
        BrokenFile{"garbage", "\x89PNG\r\n\x1a\n garbage"},
        BrokenFile{"plain text", "root=Root"},
        BrokenFile{"invalid UTF-8", Document("<Node type=\"text\" value=\"\xC3\x28\"/>")},
        BrokenFile{"overlong UTF-8", Document("<Node name=\"\xC0\xAF\"/>")},
        BrokenFile{"NUL byte", Document(std::string("<Node type=\"text\" value=\"a") + '\0' + "b\"/>")},
        BrokenFile{"nested beyond the tree limit", Nested(Settings::kMaxDepth + 1)},
        BrokenFile{"nested beyond the parser limit", Nested(100000)},
        BrokenFile{"unclosed element", "<Settings root=\"Root\" format=\"1\"><Node>"},
        BrokenFile{"other root element", "<LastSession root=\"Root\" format=\"1\"/>"},
        BrokenFile{"no format", Document("", "root=\"Root\"")},
        BrokenFile{"newer format", Document("", "root=\"Root\" format=\"2\"")},
        BrokenFile{"repeated name", Document("<Node name=\"a\"/><Node name=\"a\"/>")},
        BrokenFile{"repeated info", Document("<YesNo/><YesNo/>")},
        BrokenFile{"repeated options", Document("<Options current=\"1\"/><Options current=\"1\"/>")},
        BrokenFile{"entity expansion", "<!DOCTYPE Settings [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>" +
                                           Document("<Node type=\"text\" value=\"&b;&b;\"/>", "root=\"&b;\" format=\"1\"")}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "no format"
        // becomes no_format. The cast matters because isalnum is undefined for negative char
        // values.
        std::string name = info.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A type name is taken whole: one that differs from a real one in a byte,
// its case or its length is no type, and its node gets no value.
TEST(SettingsFileErrorTest, OnlyWholeTypeNamesAreTypes)
{
    const char* const nearNames[] = {"in",    "it",    "Int",    "intt",   "uint ", "unit", "ulon",  "ulongg",
                                     "float1", "flaot", "doubl", "doubly", "Double", "tex",  "textt", "bool0",
                                     "rct",   "sizes", "dat",    "dates",  " int",  "x",    "doublee"};
    for (const char* type : nearNames) {
        const std::string bytes = "<Settings root=\"Root\" format=\"1\"><Node name=\"n\" type=\"" +
                                  std::string(type) + "\" value=\"1\"/></Settings>";
        Settings node;
        std::wstring error;
        // The load itself succeeds: an unknown type costs the node its value, not the file.
        ASSERT_TRUE(node.LoadFromUtf8(bytes, L"Root", error)) << type;
        EXPECT_FALSE(node[L"n"].HasValue()) << type;
        // The note is the node's name followed by what was refused, here the value 1 of the node
        // n.
        EXPECT_EQ(SettingsFile::ReplacedByLastLoad(), std::vector<std::wstring>{L"n: wartość „1”"}) << type;
    }
}

// One value that does not read costs nothing else: its field keeps the
// default, the rest of the file loads, and the value is noted.
struct ReplacedValue {
    // noted is the whole text expected in the list, with the path to the node, so a change of
    // wording in the reader shows up here.
    const char* what;
    std::string badNode;   // a node named "bad"
    std::wstring noted;
};

class SettingsReplacedValueTest : public ::testing::TestWithParam<ReplacedValue> {};

TEST_P(SettingsReplacedValueTest, KeepsTheDefaultLoadsTheRestAndNotesIt)
{
    // The bad node stands between two good ones: before shows that earlier values are kept, after
    // that reading went on in the right place.
    const std::string content = R"(<Node name="before" type="int" value="7"/>)" + GetParam().badNode +
                                R"(<Node name="after" type="bool" value="1"/>)";
    std::string written = Document(content);
    // Document begins with the short declaration, so the replacement can start at 0. Both forms
    // are read because the reader treats the writer's own declaration separately.
    written.replace(0, kDeclaration.size(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    for (const std::string& bytes : {Document(content), written}) {
        Settings node;
        std::wstring error;
        ASSERT_TRUE(node.LoadFromUtf8(bytes, L"Root", error)) << error;
        // Taken now, because the load into again further down replaces the list.
        const std::vector<std::wstring> replaced = SettingsFile::ReplacedByLastLoad();
        EXPECT_EQ(static_cast<int>(node[L"before"]), 7);
        EXPECT_TRUE(static_cast<bool>(node[L"after"]));
        const Settings& bad = node[L"bad"];
        ASSERT_TRUE(bad.IsValid());
        // All the defaults are checked for each case, whichever field was bad: no value, version
        // 0, a group, and -1 for no current option.
        EXPECT_FALSE(bad.HasValue());
        EXPECT_EQ(bad.Version(), 0u);
        EXPECT_EQ(bad.GetType(), evtGroup);
        EXPECT_EQ(bad.OptionList().CurrentOptionID(), -1);
        EXPECT_EQ(replaced, std::vector<std::wstring>{GetParam().noted});
        // Saved again, the file reads whole.
        std::string saved;
        // The bad text must not be written out again; otherwise the second load would have
        // something to note.
        ASSERT_TRUE(node.SaveToUtf8(L"Root", saved));
        Settings again;
        ASSERT_TRUE(again.LoadFromUtf8(saved, L"Root", error));
        EXPECT_TRUE(SettingsFile::ReplacedByLastLoad().empty());
        EXPECT_TRUE(again == node);
    }
}

// A value has to be read to its end, so 1x is no int, and 99999999999 is beyond the largest 32-bit
// int, 2147483647. Lists need the exact count: three numbers are too few for a rect and too many
// for a size. The last case shows the limit on a note: of 100 digits the first 40 are kept and an
// ellipsis follows.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsReplacedValueTest,
    ::testing::Values(
        ReplacedValue{"unknown type", R"(<Node name="bad" type="long" value="1"/>)", L"bad: wartość „1”"},
        ReplacedValue{"bad int", R"(<Node name="bad" type="int" value="1x"/>)", L"bad: wartość „1x”"},
        ReplacedValue{"int too large", R"(<Node name="bad" type="int" value="99999999999"/>)",
                      L"bad: wartość „99999999999”"},
        ReplacedValue{"bad bool", R"(<Node name="bad" type="bool" value="9"/>)", L"bad: wartość „9”"},
        ReplacedValue{"short rect", R"(<Node name="bad" type="rect" value="1,2,3"/>)", L"bad: wartość „1,2,3”"},
        ReplacedValue{"long size", R"(<Node name="bad" type="size" value="1,2,3"/>)", L"bad: wartość „1,2,3”"},
        ReplacedValue{"bad date status", R"(<Node name="bad" type="date" value="1.5,7"/>)", L"bad: wartość „1.5,7”"},
        ReplacedValue{"value without type", R"(<Node name="bad" value="1"/>)", L"bad: wartość „1”"},
        ReplacedValue{"negative version", R"(<Node name="bad" version="-1"/>)", L"bad: wersja „-1”"},
        ReplacedValue{"unknown display type", R"(<Node name="bad" displayType="2"/>)", L"bad: typ wyświetlania „2”"},
        ReplacedValue{"bad current option", R"(<Node name="bad"><Options current="x"/></Node>)",
                      L"bad: bieżąca opcja „x”"},
        ReplacedValue{"bad numeric info", R"(<Node name="bad"><Numeric minimum="low"/></Node>)",
                      L"bad: informacja dodatkowa „Numeric”"},
        // An element of a later version is left out with its content.
        ReplacedValue{"unknown element", R"(<Node name="bad"><Value><Node name="inner"/></Value></Node>)",
                      L"bad: nieznany element „Value”"},
        ReplacedValue{"unknown option element", R"(<Node name="bad"><Options><Value/></Options></Node>)",
                      L"bad: nieznany element listy opcji „Value”"},
        ReplacedValue{"unknown attribute", R"(<Node name="bad" colour="red"/>)", L"bad: nieznany atrybut „colour=\"red\"”"},
        ReplacedValue{"a huge value, cut", R"(<Node name="bad" type="int" value=")" + std::string(100, '9') + R"("/>)",
                      L"bad: wartość „" + std::wstring(40, L'9') + L"…”"}),
    [](const auto& info) {
        // Same rule for test names as above: "bad int" becomes bad_int.
        std::string name = info.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Names are checked when their parent's element closes: the error told is
// still the first in the file.
TEST(SettingsFileErrorTest, TheFirstErrorInTheFileIsTold)
{
    const std::wstring repeated = L"powtórzona nazwa węzła";
    // A bad int or an unknown element is only noted, so the repeated name is the error to expect
    // wherever it stands among them. In the last case the a inside b is no repeat, as it has
    // another parent; the third child of the root is.
    const struct {
        const char* content;
        std::wstring error;
    } cases[] = {
        {R"(<Node name="a"/><Node name="a"/><Node type="int" value="x"/>)", repeated},
        {R"(<Node name="a"/><Node name="a" type="int" value="x"/>)", repeated},
        {R"(<Node name="a"/><Node name="a"><Node type="int" value="x"/></Node>)", repeated},
        {R"(<Node name="a" type="int" value="x"/><Value/><Node name="a"/>)", repeated},
        {R"(<Node name="p"><Node name="b"/><Node name="b"/><Value/></Node>)", repeated},
        {R"(<Node name="a"/><Node name="b"><Node name="a"/></Node><Node name="a"/>)", repeated},
    };
    for (const auto& each : cases) {
        Settings node = Marked();
        std::wstring error;
        EXPECT_FALSE(node.LoadFromUtf8(Document(each.content), L"Root", error)) << each.content;
        EXPECT_EQ(error, each.error) << each.content;
        // The names are found to clash only after nodes have been read, so this also shows that
        // those nodes did not reach the caller's tree.
        EXPECT_TRUE(node == Marked());
    }
}

TEST(SettingsFileErrorTest, NamesRepeatOnlyAmongSiblings)
{
    // Options may repeat a name; children of different parents may share one.
    const std::string content = R"(<Node name="p"><Node name="a"/><Node name="b"/></Node>)"
                                R"(<Node name="q"><Node name="b"/><Node name="a"/></Node>)"
                                R"(<Node name="a"><Options><Node name="x"/><Node name="x"/></Options></Node>)";
    Settings node;
    std::wstring error;
    ASSERT_TRUE(node.LoadFromUtf8(Document(content), L"Root", error)) << error;
    // The three children are p, q and a; the names a and b inside p and q do not count against
    // them.
    EXPECT_EQ(node.ChildCount(), 3u);
    EXPECT_EQ(node[L"q"].ChildCount(), 2u);
    EXPECT_EQ(node[L"a"].OptionList().Size(), 2u);
}

TEST_F(SettingsFileTest, ValuesLeftOutOfAFileAreToldOnceForEachContent)
{
    testing::NiceMock<MockAppMediator> mediator;
    std::vector<std::wstring> told;
    // Collects the text of each warning, so the test can check both how many there were and what
    // they said.
    ON_CALL(mediator, ShowWarning(testing::_, testing::_))
        .WillByDefault([&](const std::wstring&, const std::wstring& text) { told.push_back(text); });
    // The load reaches the mediator through PluginBase rather than by a parameter, so it has to be
    // set before the first load.
    PluginBase::Init(&mediator);
    // ASSERT_TRUE returns from the function it is in without a value, which works here because the
    // lambda returns nothing.
    const auto write = [&](const std::string& value) {
        ASSERT_TRUE(OFiles::WriteFileAtomic(
            File(), Document(R"(<Node name="Maximized" type="bool" value=")" + value + R"("/><Node name="x"/>)")));
    };
    Settings node;
    write("9");
    EXPECT_TRUE(node.LoadFromFile(File(), L"Root"));
    // Read again unchanged (as a save reads the folder it replaces): not told again.
    EXPECT_TRUE(node.LoadFromFile(File(), L"Root"));
    // The same path and the same node name, but other bytes, so this counts as new content and is
    // told again.
    write("8");
    EXPECT_TRUE(node.LoadFromFile(File(), L"Root"));
    // The mediator is a local object, so the pointer to it is cleared before it goes out of scope.
    PluginBase::NullifyAppMediator();
    EXPECT_TRUE(node.Exists(L"x"));
    // Three loads, two messages: one for the value 9, none for the second read of the same bytes,
    // one for the value 8.
    EXPECT_EQ(told, (std::vector<std::wstring>{
                        L"W pliku " + File() + L" błędne wartości zastąpiono domyślnymi: Maximized: wartość „9”.",
                        L"W pliku " + File() + L" błędne wartości zastąpiono domyślnymi: Maximized: wartość „8”."}));
}

TEST_F(SettingsFileTest, OversizedFileFails)
{
    {
        // The inner block closes the stream, so the text is on disk before the file is resized.
        std::ofstream(OPath::ToFsPath(File())) << "<Settings root=\"Root\" format=\"1\">";
    }
    // One byte above the limit. The added part reads as zero bytes and takes hardly any space on
    // most file systems.
    std::filesystem::resize_file(OPath::ToFsPath(File()), Markup::kMaxDocumentBytes + 1);   // sparse
    Settings node = Marked();
    EXPECT_FALSE(node.LoadFromFile(File(), L"Root"));
    EXPECT_TRUE(node == Marked());
}

TEST_F(SettingsFileTest, FillAndParseWorkOnTheElementMarkupIsOn)
{
    const Settings tree = FullTree();
    Markup out;
    ASSERT_TRUE(out.AddElem(L"Settings"));
    // FillXml writes into the element the markup is on and must come back to it, so that a caller
    // can go on adding to the same document.
    tree.FillXml(out);
    EXPECT_EQ(out.GetTagName(), L"Settings");

    Markup in;
    ASSERT_TRUE(in.SetDoc(L"<?xml version=\"1.0\"?>\r\n" + out.GetDoc()));
    // ParseXml reads the current element, so the position has to be set first.
    ASSERT_TRUE(in.FindElem(L"Settings"));
    Settings parsed;
    ASSERT_TRUE(parsed.ParseXml(in));
    EXPECT_TRUE(parsed == tree);
    EXPECT_EQ(in.GetTagName(), L"Settings");
    // No element follows at this level; together with the tag name above it shows that parsing did
    // not leave the position somewhere inside the tree.
    EXPECT_FALSE(in.FindElem());

    // A markup without a document is on no element, so there is nothing to parse and the node must
    // stay as it was.
    Markup nowhere;
    Settings node = Marked();
    EXPECT_FALSE(node.ParseXml(nowhere));
    EXPECT_TRUE(node == Marked());
}

TEST_F(SettingsFileTest, OnlyAFileThatExistsButFailsIsLogged)
{
    const std::wstring log = Path(L"Log.txt");
    ASSERT_TRUE(Log::Init(log));
    Settings node;
    // A settings file that has not been saved yet is an ordinary case, so the load fails without
    // an entry in the log.
    EXPECT_FALSE(node.LoadFromFile(Path(L"not made yet.settings"), L"Root"));
    {
        // The text stops inside the opening tag, so the file exists but cannot be parsed.
        std::ofstream(OPath::ToFsPath(File())) << "<Settings root=";
    }
    EXPECT_FALSE(node.LoadFromFile(File(), L"Root"));
    // Closed first, so that the entries are in the file when it is read back.
    Log::Close();
    std::string text;
    ASSERT_TRUE(OFiles::ReadFile(log, text));
    EXPECT_EQ(text.find("not made yet"), std::string::npos);
    EXPECT_NE(text.find("ERROR"), std::string::npos);
}
