#include "platform/core/SettingsXmlBuilder.h"

#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsValue.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <type_traits>
#include <variant>

namespace {

using Step = SettingsXmlScanner::Step;
using XmlAttribute = SettingsXmlScanner::Attribute;
using XmlAttributes = std::span<const XmlAttribute>;

constexpr std::string_view kFormat = "1";
constexpr wchar_t kRepeatedName[] = L"powtórzona nazwa węzła";
constexpr wchar_t kUnnamed[] = L"(węzeł bez nazwy)";

constexpr EVariableTypes kDisplayTypes[] = {
    evtGroup,     evtColor,       evtSize,     evtInt,      evtIntLimited, evtDouble,     evtBool,
    evtText,      evtReadOnlyText, evtReadOnlyValue, evtFilePath, evtDateTime, evtDate, evtFont,
    evtPen,       evtOptionList,  evtStyle,    evtPassword,
};

// An absent attribute keeps `out`; a present one must parse as T.
template <typename T> bool ReadAttrib(const XmlAttribute* attribute, T& out)
{
    if (!attribute)
        return true;
    Settings::Value value;
    if (!SettingsValue::FromUtf8(static_cast<int>(Settings::Value(T()).index()), attribute->value, value))
        return false;
    out = std::get<T>(value);
    return true;
}

// The first attribute of that name, as the general reader finds it.
const XmlAttribute* FindAttrib(XmlAttributes attributes, std::string_view name)
{
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [name](const XmlAttribute& attribute) { return attribute.name == name; });
    return found == attributes.end() ? nullptr : &*found;
}

template <typename T> bool ReadAttrib(XmlAttributes attributes, std::string_view name, T& out)
{
    return ReadAttrib(FindAttrib(attributes, name), out);
}

std::string_view ValueOf(const XmlAttribute* attribute)
{
    return attribute ? attribute->value : std::string_view();
}

thread_local std::vector<std::wstring> t_lastReplaced;

constexpr int kTextIndex = 1;
static_assert(std::is_same_v<std::variant_alternative_t<kTextIndex, Settings::Value>, std::wstring>);

} // namespace

// The attributes a node element may carry, found in one pass; of a repeated
// one the last counts. The first of any other (a name spoilt by a bad byte,
// "n\xFFFDme") is kept to be noted: the node it should have named is left
// without its place.
struct SettingsXmlBuilder::NodeAttribs {
    const XmlAttribute* name = nullptr;
    const XmlAttribute* type = nullptr;
    const XmlAttribute* value = nullptr;
    const XmlAttribute* version = nullptr;
    const XmlAttribute* displayName = nullptr;
    const XmlAttribute* displayType = nullptr;
    const XmlAttribute* unknown = nullptr;

    // The root element also carries the file's root name and format.
    NodeAttribs(XmlAttributes attributes, bool root)
    {
        for (const XmlAttribute& a : attributes) {
            if (const XmlAttribute** slot = Slot(a.name))
                *slot = &a;
            else if (!unknown && !(root && (a.name == "root" || a.name == "format")))
                unknown = &a;
        }
    }

    // Dispatched on the first letter: this runs for every attribute of a file.
    const XmlAttribute** Slot(std::string_view n)
    {
        switch (n.empty() ? '\0' : n[0]) {
        case 'n': return n == "name" ? &name : nullptr;
        case 't': return n == "type" ? &type : nullptr;
        case 'v': return n == "value" ? &value : n == "version" ? &version : nullptr;
        case 'd': return n == "displayName" ? &displayName : n == "displayType" ? &displayType : nullptr;
        default: return nullptr;
        }
    }
};

// Reads a node's own fields. With an arena, a text value is kept there in
// the file's form, decoded when first read. A field that does not read
// keeps its default and is noted.
void SettingsXmlBuilder::ReadFields(Settings& node, Settings::Node& content, const NodeAttribs& attribs,
                                    SettingsArena* arena)
{
    if (attribs.type || attribs.value) {
        const int typeIndex = SettingsValue::TypeIndex(ValueOf(attribs.type));
        const std::string_view text = ValueOf(attribs.value);
        if (arena && typeIndex == kTextIndex && !text.empty())
            content.KeepText(arena->Keep(text));
        else if (!SettingsValue::FromUtf8(typeIndex, text, content.value)) {
            content.value = {};
            NoteReplaced(node, L"wartość", text);
        }
    }
    if (!ReadAttrib(attribs.version, content.version))
        NoteReplaced(node, L"wersja", ValueOf(attribs.version));
    int type = evtGroup;
    if (!ReadAttrib(attribs.displayType, type) ||
        std::find(std::begin(kDisplayTypes), std::end(kDisplayTypes), type) == std::end(kDisplayTypes)) {
        type = evtGroup;
        NoteReplaced(node, L"typ wyświetlania", ValueOf(attribs.displayType));
    }
    if (type != evtGroup || attribs.displayName) {
        node.SetType(static_cast<EVariableTypes>(type));
        node.SetDisplayName(TextHelper::FromUtf8(ValueOf(attribs.displayName)));
    }
    if (attribs.unknown)
        NoteUnknownAttribute(node, *attribs.unknown);
}

void SettingsXmlBuilder::NoteUnknownAttribute(const Settings& node, const XmlAttribute& attribute)
{
    const std::string text = std::string(attribute.name) + "=\"" + std::string(attribute.value) + "\"";
    if (!node.GetName().empty() || &node == &m_root) {
        NoteReplaced(node, L"nieznany atrybut", text);
        return;
    }
    // A node that lost its name is found by the names above it.
    std::wstring path;
    for (std::size_t i = 1; i < m_frames.size(); ++i)
        if (m_frames[i].kind == Kind::Node)
            path += (m_frames[i].name ? m_frames[i].name->text : std::wstring(kUnnamed)) + L"/";
    NoteReplaced(path + kUnnamed, L"nieznany atrybut", text);
}

void SettingsXmlBuilder::NoteReplaced(const Settings& node, const wchar_t* field, std::string_view text)
{
    NoteReplaced(node.GetName().empty() ? std::wstring(kUnnamed) : node.GetName(), field, text);
}

void SettingsXmlBuilder::NoteReplaced(const std::wstring& place, const wchar_t* field, std::string_view text)
{
    // A few names are enough to find the place; a huge value is cut.
    constexpr std::size_t kMostNoted = 20;
    constexpr std::size_t kLongestText = 40;
    if (m_replaced.size() > kMostNoted)
        return;
    if (m_replaced.size() == kMostNoted) {
        m_replaced.push_back(L"…");
        return;
    }
    std::wstring value = TextHelper::FromUtf8(text.substr(0, kLongestText));
    if (text.size() > kLongestText)
        value += L"…";
    m_replaced.push_back(place + L": " + field + L" „" + value + L"”");
}

SettingsXmlBuilder::SettingsXmlBuilder(Settings& root, std::wstring& error, const std::wstring* rootName)
    : m_root(root), m_error(error), m_rootName(rootName), m_arena(SettingsArena::Create())
{
}

SettingsXmlBuilder::~SettingsXmlBuilder()
{
    // What a failed build made and gave to no parent.
    for (const Closed& closed : m_closed)
        Settings::Release(closed.node);
    for (const Frame& frame : m_frames) {
        if (frame.made)
            Settings::Release(frame.node);
    }
}

Step SettingsXmlBuilder::Open(std::string_view tag, Attributes attributes, bool empty)
{
    if (m_frames.empty())
        return OpenRoot(attributes) ? Step::Enter : Step::Stop;
    const Frame& parent = m_frames.back();
    const bool inOptions = parent.kind == Kind::Options;
    if (tag == "Node") {
        const std::size_t depth = parent.depth + (inOptions ? 2 : 1);
        // Most nodes are leaves: they need no frame.
        if (empty)
            return AddLeaf(attributes, depth) ? Step::Skip : Step::Stop;
        return OpenNode(attributes, depth) ? Step::Enter : Step::Stop;
    }
    // An element of a later version, or one spoilt by hand, is left out
    // with its content and noted, like a value that does not read: it
    // never costs the rest of the file.
    if (inOptions) {
        NoteReplaced(*parent.node, L"nieznany element listy opcji", tag);
        return Step::Skip;
    }
    if (tag == "Options")
        return OpenOptions(*parent.node, attributes) ? Step::Enter : Step::Stop;
    // An info's content, if any, is no part of the tree.
    return ReadInfo(*parent.node, tag, attributes) ? Step::Skip : Step::Stop;
}

bool SettingsXmlBuilder::Close()
{
    // Refused, the frame stays, so that the builder's end lets go of its node.
    if (!GiveChildren(m_frames.back()))
        return false;
    const Frame done = m_frames.back();
    m_frames.pop_back();
    if (done.made)
        m_closed.push_back({done.node, done.name});
    return true;
}

bool SettingsXmlBuilder::KeepClosed(std::wstring& openPath, std::optional<Settings>& dropped)
{
    if (m_frames.empty())
        return false;
    std::size_t record = m_frames.size();
    openPath.clear();
    for (std::size_t i = 1; i < m_frames.size() && record == m_frames.size(); ++i) {
        const Frame& frame = m_frames[i];
        if (frame.kind == Kind::Node && !frame.name)
            record = i;
        else if (frame.kind == Kind::Node)
            openPath += (openPath.empty() ? L"" : L"/") + frame.name->text;
    }
    // The record closes with what it holds, and is taken out whole.
    const bool recordOpen = record < m_frames.size();
    while (m_frames.size() > record) {
        if (!Close())
            return false;
    }
    if (recordOpen) {
        dropped.emplace(*m_closed.back().node);
        Settings::Release(m_closed.back().node);
        m_closed.pop_back();
    }
    while (!m_frames.empty()) {
        if (!Close())
            return false;
    }
    return true;
}

bool SettingsXmlBuilder::OpenRoot(Attributes attributes)
{
    if (m_rootName && TextHelper::FromUtf8(ValueOf(FindAttrib(attributes, "root"))) != *m_rootName)
        return Fail(SettingsFile::OtherRootError(*m_rootName));
    if (m_rootName && ValueOf(FindAttrib(attributes, "format")) != kFormat)
        return Fail(L"nieznany format");
    m_frames.push_back({Kind::Node, &m_root, 0, 0});
    // The root's content moves to a node outside the arena: nothing of it
    // stays there.
    ReadFields(m_root, m_root.m_node, NodeAttribs(attributes, true), nullptr);
    return true;
}

Settings* SettingsXmlBuilder::MakeNode(Attributes attributes, std::size_t depth, SettingsArena::Name*& name)
{
    if (depth > Settings::kMaxDepth) {
        Fail(L"zbyt głębokie zagnieżdżenie");
        return nullptr;
    }
    const NodeAttribs attribs(attributes, false);
    name = nullptr;
    if (attribs.name) {
        // The name that followed the previous sibling's name last time is
        // most often this one.
        SettingsArena::Name*& previous = m_frames.back().lastChild;
        name = &m_arena->Intern(attribs.name->value, previous ? previous->next : nullptr);
        if (previous)
            previous->next = name;
        previous = name;
    }
    void* memory = m_arena->Allocate(sizeof(Settings), alignof(Settings));
    Settings* node = new (memory) Settings(*m_arena, name ? &name->text : nullptr);
    // Set while the node is at hand; it joins that parent's list when its
    // siblings are read.
    const Frame& parent = m_frames.back();
    if (parent.kind == Kind::Node)
        node->m_parent = parent.node;
    ReadFields(*node, node->m_node, attribs, m_arena.get());
    return node;
}

bool SettingsXmlBuilder::OpenNode(Attributes attributes, std::size_t depth)
{
    SettingsArena::Name* name = nullptr;
    Settings* node = MakeNode(attributes, depth, name);
    if (node)
        m_frames.push_back({Kind::Node, node, depth, m_closed.size(), name, true});
    return node != nullptr;
}

bool SettingsXmlBuilder::AddLeaf(Attributes attributes, std::size_t depth)
{
    SettingsArena::Name* name = nullptr;
    Settings* node = MakeNode(attributes, depth, name);
    if (node)
        m_closed.push_back({node, name});
    return node != nullptr;
}

bool SettingsXmlBuilder::OpenOptions(Settings& owner, Attributes attributes)
{
    SettingsOptionList& options = owner.OptionList();
    if (options.Size() != 0 || options.CurrentOptionID() != -1)
        return Fail(L"powtórzona lista opcji");
    int current = -1;
    if (!ReadAttrib(attributes, "current", current))
        NoteReplaced(owner, L"bieżąca opcja", ValueOf(FindAttrib(attributes, "current")));
    options.SetCurrentOptionID(current);
    m_frames.push_back({Kind::Options, &owner, m_frames.back().depth, m_closed.size()});
    return true;
}

bool SettingsXmlBuilder::ReadInfo(Settings& node, std::string_view tag, Attributes attributes)
{
    Settings::AdditionalInfos& infos = node.AdditionalInfo();
    // Each attribute is read: one that does not read keeps its default.
    bool ok = false;
    bool repeated = false;
    if (tag == "FilePath") {
        repeated = infos.filePath.has_value();
        auto& info = infos.filePath.emplace();
        const bool extension = ReadAttrib(attributes, "extension", info.extension);
        ok = ReadAttrib(attributes, "filter", info.filter) && extension;
    } else if (tag == "Numeric") {
        repeated = infos.numeric.has_value();
        auto& info = infos.numeric.emplace(Settings::NumericAdditionalInfo());   // clang 14 wants the argument
        const bool minimum = ReadAttrib(attributes, "minimum", info.minimum);
        const bool maximum = ReadAttrib(attributes, "maximum", info.maximum);
        ok = ReadAttrib(attributes, "spinButtons", info.spinButtons) && minimum && maximum;
    } else if (tag == "YesNo") {
        repeated = infos.yesNo.has_value();
        auto& info = infos.yesNo.emplace(Settings::YesNoAdditionalInfo());
        const bool yesCaption = ReadAttrib(attributes, "yesCaption", info.yesCaption);
        const bool noCaption = ReadAttrib(attributes, "noCaption", info.noCaption);
        ok = ReadAttrib(attributes, "asCheckBox", info.asCheckBox) && yesCaption && noCaption;
    } else if (tag == "DateTime") {
        repeated = infos.dateTime.has_value();
        ok = ReadAttrib(attributes, "format", infos.dateTime.emplace().format);
    } else {
        NoteReplaced(node, L"nieznany element", tag);
        return true;
    }
    if (repeated)
        return Fail(L"powtórzona informacja dodatkowa");
    if (!ok)
        NoteReplaced(node, L"informacja dodatkowa", tag);
    return true;
}

bool SettingsXmlBuilder::GiveChildren(const Frame& frame)
{
    const std::size_t count = m_closed.size() - frame.firstChild;
    if (count == 0)
        return true;
    if (frame.kind == Kind::Node && Repeats(frame.firstChild, m_closed.size()))
        return Fail(kRepeatedName);
    SettingsNodeList& list =
        frame.kind == Kind::Options ? frame.node->OptionList().m_options : frame.node->m_node.children;
    list.Reserve(count);
    for (std::size_t i = frame.firstChild; i < m_closed.size(); ++i)
        list.Append(m_closed[i].node);
    m_closed.resize(frame.firstChild);
    return true;
}

bool SettingsXmlBuilder::Repeats(std::size_t from, std::size_t to)
{
    // Each name carries the mark of the last sibling group it was seen in.
    const std::size_t mark = ++m_marks;
    for (std::size_t i = from; i < to; ++i) {
        SettingsArena::Name* name = m_closed[i].name;
        if (!name)
            continue;
        if (name->mark == mark)
            return true;
        name->mark = mark;
    }
    return false;
}

bool SettingsXmlBuilder::Fail(const std::wstring& text)
{
    // Names are checked when their parent closes; a repeat among the closed
    // children of an open node came before whatever failed now.
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        const std::size_t end = i + 1 < m_frames.size() ? m_frames[i + 1].firstChild : m_closed.size();
        if (m_frames[i].kind == Kind::Node && Repeats(m_frames[i].firstChild, end)) {
            m_error = kRepeatedName;
            return false;
        }
    }
    m_error = text;
    return false;
}

bool SettingsXmlBuilder::KeepReplaced() const
{
    t_lastReplaced = m_replaced;
    return true;
}

void SettingsXmlBuilder::ForgetReplaced()
{
    t_lastReplaced.clear();
}

const std::vector<std::wstring>& SettingsXmlBuilder::LastReplaced()
{
    return t_lastReplaced;
}
