// Settings files.
//
// UTF-8 XML. The file's root element is the tree's root node:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Settings root="LastSession" format="1" ...root node attributes...>
//       ...root node content...
//   </Settings>
//
// "root" is the root name a load must ask for; "format" is this layout's
// number. Every other node is a <Node> element in its parent's element.
//
// Attributes of a node, each left out while it has its default:
//   name         the child's name; absent for an unnamed child (an empty name
//                is a named child)
//   type, value  the value's type ("text", "bool", "int", "uint", "ulong",
//                "float", "double", "rect", "size", "date") and its text as
//                SettingsValue writes it: numbers in the shortest form that
//                reads back to the same bits, bool as 0/1, rect as
//                "left,top,right,bottom", size as "cx,cy", date as
//                "days,status"; absent when the node holds no value
//   version      unsigned number
//   displayName  text
//   displayType  the EVariableTypes number
// Content of a node:
//   <Options current="id"> with the option nodes as <Node> elements
//   <FilePath extension="" filter=""/>
//   <Numeric minimum="" maximum="" spinButtons="0|1"/>
//   <YesNo yesCaption="" noCaption="" asCheckBox="0|1"/>
//   <DateTime format=""/>
//   <Node> elements: the children in order
//
// Reading is strict: an unknown element, a value that does not parse, a
// repeated child name or info, or nesting deeper than kMaxDepth (children
// count one level, options two) fails the whole read, which then leaves the
// node unchanged. Unknown attributes are ignored.

#include "platform/core/Settings.h"

#include "platform/core/SettingsArena.h"
#include "platform/core/SettingsArenaAllocator.h"
#include "platform/core/SettingsCrypt.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsValue.h"
#include "platform/core/SettingsXmlScanner.h"
#include "platform/threading/Log.h"
#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"
#include "platform/util/TextHelper.h"

#include <pugixml.hpp>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr wchar_t kRootElement[] = L"Settings";
constexpr wchar_t kNodeElement[] = L"Node";
constexpr wchar_t kOptionsElement[] = L"Options";
constexpr wchar_t kFormat[] = L"1";
constexpr std::string_view kRootElementUtf8 = "Settings";
constexpr std::string_view kFormatUtf8 = "1";
constexpr wchar_t kLogSource[] = L"Settings";

constexpr EVariableTypes kDisplayTypes[] = {
    evtGroup,     evtColor,       evtSize,     evtInt,      evtIntLimited, evtDouble,     evtBool,
    evtText,      evtReadOnlyText, evtReadOnlyValue, evtFilePath, evtDateTime, evtDate, evtFont,
    evtPen,       evtOptionList,  evtStyle,    evtPassword,
};

void WriteAttrib(Markup& xml, const wchar_t* name, const Settings::Value& value)
{
    xml.SetAttrib(name, SettingsValue::ToText(value));
}

using XmlAttribute = SettingsXmlScanner::Attribute;
using XmlAttributes = std::span<const XmlAttribute>;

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

// Gives the scanner's handler the elements of a document tree.
bool WalkXml(const pugi::xml_node& element, SettingsXmlScanner::Handler& handler,
             std::vector<XmlAttribute>& attributes)
{
    attributes.clear();
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        attributes.push_back({a.name(), a.value()});
    switch (handler.Open(element.name(), attributes)) {
    case SettingsXmlScanner::Step::Skip: return true;
    case SettingsXmlScanner::Step::Stop: return false;
    case SettingsXmlScanner::Step::Enter: break;
    }
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && !WalkXml(child, handler, attributes))
            return false;
    }
    return handler.Close();
}

bool SameInfos(const Settings::AdditionalInfos& a, const Settings::AdditionalInfos& b)
{
    const auto& x = a.numeric;
    const auto& y = b.numeric;
    const bool sameNumeric = x.has_value() == y.has_value() &&
                             (!x || (SettingsValue::Same(x->minimum, y->minimum) &&
                                     SettingsValue::Same(x->maximum, y->maximum) && x->spinButtons == y->spinButtons));
    return sameNumeric && a.filePath == b.filePath && a.yesNo == b.yesNo && a.dateTime == b.dateTime;
}

bool Fail(std::wstring& error, const std::wstring& text)
{
    error = text;
    return false;
}

// The attributes a node element may carry, found in one pass; of a repeated
// one the last counts.
struct NodeAttribs {
    const XmlAttribute* name = nullptr;
    const XmlAttribute* type = nullptr;
    const XmlAttribute* value = nullptr;
    const XmlAttribute* version = nullptr;
    const XmlAttribute* displayName = nullptr;
    const XmlAttribute* displayType = nullptr;

    explicit NodeAttribs(XmlAttributes attributes)
    {
        for (const XmlAttribute& a : attributes) {
            if (const XmlAttribute** slot = Slot(a.name))
                *slot = &a;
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

} // namespace

// What the options dialog shows of a parameter; most nodes have none.
struct Settings::Description {
    std::wstring displayName;
    EVariableTypes type = evtGroup;
    SettingsOptionList options;
    AdditionalInfos infos;

    bool operator==(const Description& other) const
    {
        return displayName == other.displayName && type == other.type && options == other.options &&
               SameInfos(infos, other.infos);
    }
};

Settings::Node::Node() = default;
Settings::Node::Node(Node&& other) noexcept = default;
Settings::Node& Settings::Node::operator=(Node&& other) noexcept = default;
Settings::Node::~Node() = default;

Settings::Node::Node(const Node& other)
    : value(other.value), version(other.version),
      description(other.description ? std::make_unique<Description>(*other.description) : nullptr)
{
    children.reserve(other.children.size());
    for (const auto& child : other.children) {
        children.push_back(std::make_shared<Settings>(*child));
        if (child->m_named)
            index.Insert(children.back().get());
    }
}

const Settings Settings::InvalidVariable{InvalidTag{}};

Settings::Settings() = default;

Settings::Settings(InvalidTag) : Settings()
{
    m_valid = false;
}

Settings::Settings(const Settings& other)
    : m_node(other.m_node), m_ownName(*other.m_name), m_named(other.m_named), m_valid(other.m_valid)
{
}

Settings& Settings::operator=(const Settings& other)
{
    // Copied first: `other` may live inside this node's subtree.
    if (this != &other)
        m_node = Node(other.m_node);
    return *this;
}

Settings::~Settings() = default;

Settings* Settings::FindChild(const std::wstring& name) const
{
    return m_node.index.Find(name);
}

Settings& Settings::operator[](const std::wstring& name)
{
    if (Settings* found = FindChild(name))
        return *found;
    auto child = std::make_shared<Settings>();
    child->SetName(name);
    AppendChild(child);
    return *child;
}

const Settings& Settings::operator[](const std::wstring& name) const
{
    const Settings* found = FindChild(name);
    return found ? *found : InvalidVariable;
}

Settings& Settings::AddUnnamed()
{
    auto child = std::make_shared<Settings>();
    AppendChild(child);
    return *child;
}

void Settings::AppendChild(std::shared_ptr<Settings> child)
{
    if (child->m_named)
        m_node.index.Insert(child.get());
    m_node.children.push_back(std::move(child));
}

bool Settings::AppendUniqueChild(std::shared_ptr<Settings> child, std::size_t nameHash)
{
    if (child->m_named && !m_node.index.Insert(child.get(), nameHash))
        return false;
    m_node.children.push_back(std::move(child));
    return true;
}

bool Settings::Exists(const std::wstring& name) const
{
    return FindChild(name) != nullptr;
}

bool Settings::IsValid() const
{
    return m_valid;
}

void Settings::Clear()
{
    m_node = Node();
}

const std::wstring& Settings::GetName() const
{
    return *m_name;
}

std::size_t Settings::ChildCount() const
{
    return m_node.children.size();
}

bool Settings::IsNamed() const
{
    return m_named;
}

void Settings::SetName(const std::wstring& name)
{
    m_ownName = name;
    m_name = &m_ownName;
    m_named = true;
}

std::shared_ptr<Settings> Settings::ChildAt(std::size_t index) const
{
    return index < m_node.children.size() ? m_node.children[index] : nullptr;
}

bool Settings::Holds(const Settings* node) const
{
    const auto holds = [node](const std::shared_ptr<Settings>& item) { return item.get() == node || item->Holds(node); };
    const auto& options = ReadDescription().options.m_options;
    return std::any_of(m_node.children.begin(), m_node.children.end(), holds) ||
           std::any_of(options.begin(), options.end(), holds);
}

bool Settings::AttachNamedNode(const std::wstring& name, std::shared_ptr<Settings> node)
{
    if (!node || node.get() == this || node->Holds(this)) {
        Log::WriteError(L"Węzeł ustawień nie może zawierać samego siebie.", kLogSource, L"Settings::AttachNamedNode",
                        __LINE__);
        return false;
    }
    // A child of this node that moves to another key leaves its old one.
    if (node->m_named && FindChild(*node->m_name) == node.get())
        DetachNamedNode(*node->m_name);
    Settings* old = FindChild(name);
    node->SetName(name);
    if (!old) {
        AppendChild(std::move(node));
        return true;
    }
    auto& children = m_node.children;
    const auto slot =
        std::find_if(children.begin(), children.end(), [old](const auto& child) { return child.get() == old; });
    m_node.index.Erase(old);
    m_node.index.Insert(node.get());
    *slot = std::move(node);
    return true;
}

std::shared_ptr<Settings> Settings::DetachNamedNode(const std::wstring& name)
{
    Settings* found = FindChild(name);
    if (!found)
        return nullptr;
    m_node.index.Erase(found);
    auto& children = m_node.children;
    const auto slot =
        std::find_if(children.begin(), children.end(), [found](const auto& child) { return child.get() == found; });
    std::shared_ptr<Settings> node = std::move(*slot);
    children.erase(slot);
    return node;
}

SettingsIterator Settings::Iterator(int kind)
{
    return SettingsIterator(this, kind == 0 ? SettingsIterator::AllChildren : SettingsIterator::NamedChildren);
}

SettingsIterator Settings::IteratorUnnamed()
{
    return SettingsIterator(this, SettingsIterator::UnnamedChildren);
}

Settings& Settings::operator=(const std::wstring& v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(const wchar_t* v)
{
    m_node.value = std::wstring(v ? v : L"");
    return *this;
}

Settings& Settings::operator=(bool v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(int v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(unsigned int v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(unsigned long v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(float v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(double v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(const CRect& v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(const CSize& v)
{
    m_node.value = v;
    return *this;
}

Settings& Settings::operator=(const COleDateTime& v)
{
    m_node.value = v;
    return *this;
}

Settings::operator std::wstring() const
{
    return SettingsValue::ToText(m_node.value);
}

Settings::operator bool() const
{
    return SettingsValue::ToBool(m_node.value);
}

Settings::operator int() const
{
    return SettingsValue::ToIntegral<int>(m_node.value);
}

Settings::operator unsigned int() const
{
    return SettingsValue::ToIntegral<unsigned int>(m_node.value);
}

Settings::operator unsigned long() const
{
    return SettingsValue::ToIntegral<unsigned long>(m_node.value);
}

Settings::operator float() const
{
    return SettingsValue::ToFloating<float>(m_node.value);
}

Settings::operator double() const
{
    return SettingsValue::ToFloating<double>(m_node.value);
}

Settings::operator CRect() const
{
    return SettingsValue::ToRect(m_node.value);
}

Settings::operator CSize() const
{
    return SettingsValue::ToSize(m_node.value);
}

Settings::operator COleDateTime() const
{
    return SettingsValue::ToDate(m_node.value);
}

const Settings::Value& Settings::GetValue() const
{
    return m_node.value;
}

bool Settings::HasValue() const
{
    return !std::holds_alternative<std::monostate>(m_node.value);
}

const Settings::Description& Settings::ReadDescription() const
{
    static const Description none;
    return m_node.description ? *m_node.description : none;
}

Settings::Description& Settings::EditDescription()
{
    if (!m_node.description)
        m_node.description = std::make_unique<Description>();
    return *m_node.description;
}

EVariableTypes Settings::GetType() const
{
    return ReadDescription().type;
}

void Settings::SetType(EVariableTypes type)
{
    EditDescription().type = type;
}

const std::wstring& Settings::GetDisplayName() const
{
    return ReadDescription().displayName;
}

void Settings::SetDisplayName(const std::wstring& name)
{
    EditDescription().displayName = name;
}

unsigned Settings::Version() const
{
    return m_node.version;
}

void Settings::Version(unsigned version)
{
    m_node.version = version;
}

SettingsOptionList& Settings::OptionList()
{
    return EditDescription().options;
}

const SettingsOptionList& Settings::OptionList() const
{
    return ReadDescription().options;
}

Settings::AdditionalInfos& Settings::AdditionalInfo()
{
    return EditDescription().infos;
}

const Settings::AdditionalInfos& Settings::AdditionalInfo() const
{
    return ReadDescription().infos;
}

bool Settings::operator==(const Settings& other) const
{
    const Node& a = m_node;
    const Node& b = other.m_node;
    return *m_name == *other.m_name && m_named == other.m_named && m_valid == other.m_valid &&
           SettingsValue::Same(a.value, b.value) && a.version == b.version &&
           ReadDescription() == other.ReadDescription() &&
           std::equal(a.children.begin(), a.children.end(), b.children.begin(), b.children.end(),
                      [](const auto& x, const auto& y) { return *x == *y; });
}

std::wstring Settings::CryptValue(const std::wstring& clearText)
{
    return SettingsCrypt::Encrypt(clearText);
}

std::wstring Settings::DecryptValue(const std::wstring& storedText)
{
    return SettingsCrypt::Decrypt(storedText);
}

// Files and XML.

bool Settings::LoadFromFile(const std::wstring& path, const std::wstring& rootName)
{
    std::wstring error;
    if (SettingsFile::Read(*this, path, rootName, error))
        return true;
    // A file not made yet (first start, no last session) is no fault;
    // callers that need it say so.
    if (!OFiles::FileExists(path))
        return false;
    Log::WriteError(L"Nie udało się wczytać ustawień z pliku " + path + L": " + error, kLogSource,
                    L"Settings::LoadFromFile", __LINE__);
    return false;
}

bool Settings::LoadFromUtf8(std::string_view bytes, const std::wstring& rootName, std::wstring& error)
{
    // A file as the program writes it is read straight from its bytes;
    // any other, and a broken one, by the general reader, which says why.
    if (Settings written; written.ReadWrittenForm(bytes, rootName)) {
        TakeContent(written);
        return true;
    }
    Markup xml;
    Settings loaded;
    if (!xml.SetDocUtf8(bytes))
        return Fail(error, xml.GetError());
    if (!xml.FindElem(kRootElement))
        return Fail(error, L"brak elementu głównego");
    if (!loaded.ReadRootXml(xml.MainElement(), error, &rootName))
        return false;
    TakeContent(loaded);
    return true;
}

bool Settings::SaveToFile(const std::wstring& path, const std::wstring& rootName) const
{
    std::string bytes;
    std::wstring error;
    if (!SaveToUtf8(rootName, bytes))
        error = L"drzewo jest zbyt głębokie";
    else if (!OFiles::WriteFileAtomic(path, bytes))
        error = L"nie można zapisać pliku";
    if (error.empty())
        return true;
    Log::WriteError(L"Nie udało się zapisać ustawień do pliku " + path + L": " + error, kLogSource,
                    L"Settings::SaveToFile", __LINE__);
    return false;
}

bool Settings::SaveToUtf8(const std::wstring& rootName, std::string& bytes) const
{
    Markup xml;
    xml.SetDoc(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    xml.AddElem(kRootElement);
    xml.SetAttrib(L"root", rootName);
    xml.SetAttrib(L"format", kFormat);
    if (!WriteXml(xml, 0))
        return false;
    bytes = xml.GetDocUtf8();
    return true;
}

bool Settings::ParseXml(Markup& xml)
{
    Settings loaded;
    std::wstring error;
    if (!loaded.ReadRootXml(xml.MainElement(), error)) {
        Log::WriteError(L"Nie udało się odczytać ustawień: " + error, kLogSource, L"Settings::ParseXml", __LINE__);
        return false;
    }
    TakeContent(loaded);
    return true;
}

void Settings::FillXml(Markup& xml) const
{
    if (!WriteXml(xml, 0))
        Log::WriteError(L"Nie zapisano całego drzewa ustawień.", kLogSource, L"Settings::FillXml", __LINE__);
}

void Settings::TakeContent(Settings& from)
{
    std::swap(m_node, from.m_node);
}

bool Settings::WriteXml(Markup& xml, std::size_t depth) const
{
    if (depth > kMaxDepth)
        return false;
    const Node& n = m_node;
    const Description& d = ReadDescription();
    if (HasValue()) {
        xml.SetAttrib(L"type", std::wstring(SettingsValue::TypeName(n.value)));
        WriteAttrib(xml, L"value", n.value);
    }
    if (n.version != 0)
        WriteAttrib(xml, L"version", n.version);
    if (!d.displayName.empty())
        xml.SetAttrib(L"displayName", d.displayName);
    if (d.type != evtGroup)
        WriteAttrib(xml, L"displayType", static_cast<int>(d.type));

    xml.ResetChildPos();
    if (!xml.IntoElem())
        return false;
    const auto writeNode = [&xml](const Settings& node, std::size_t nodeDepth) {
        xml.AddElem(kNodeElement);
        if (node.IsNamed())
            xml.SetAttrib(L"name", node.GetName());
        return node.WriteXml(xml, nodeDepth);
    };
    bool ok = true;
    if (d.options.Size() != 0 || d.options.CurrentOptionID() != -1) {
        xml.AddElem(kOptionsElement);
        WriteAttrib(xml, L"current", d.options.CurrentOptionID());
        xml.IntoElem();
        for (const auto& option : d.options.m_options)
            ok = ok && writeNode(*option, depth + 2);
        xml.OutOfElem();
    }
    WriteInfosXml(xml);
    for (const auto& child : n.children)
        ok = ok && writeNode(*child, depth + 1);
    xml.OutOfElem();
    return ok;
}

void Settings::WriteInfosXml(Markup& xml) const
{
    const AdditionalInfos& infos = ReadDescription().infos;
    if (infos.filePath) {
        xml.AddElem(L"FilePath");
        xml.SetAttrib(L"extension", infos.filePath->extension);
        xml.SetAttrib(L"filter", infos.filePath->filter);
    }
    if (infos.numeric) {
        xml.AddElem(L"Numeric");
        WriteAttrib(xml, L"minimum", infos.numeric->minimum);
        WriteAttrib(xml, L"maximum", infos.numeric->maximum);
        WriteAttrib(xml, L"spinButtons", infos.numeric->spinButtons);
    }
    if (infos.yesNo) {
        xml.AddElem(L"YesNo");
        xml.SetAttrib(L"yesCaption", infos.yesNo->yesCaption);
        xml.SetAttrib(L"noCaption", infos.yesNo->noCaption);
        WriteAttrib(xml, L"asCheckBox", infos.yesNo->asCheckBox);
    }
    if (infos.dateTime) {
        xml.AddElem(L"DateTime");
        xml.SetAttrib(L"format", infos.dateTime->format);
    }
}

// Builds a tree from the elements of a file, in document order, with the
// format's rules; the same for both readers, so that they agree.
class Settings::XmlBuilder final : public SettingsXmlScanner::Handler {
    using Step = SettingsXmlScanner::Step;

public:
    // With `rootName`, the root element must carry the file's root name and
    // format.
    XmlBuilder(Settings& root, std::wstring& error, const std::wstring* rootName = nullptr)
        : m_root(root), m_error(error), m_rootName(rootName), m_arena(SettingsArena::Create())
    {
    }

    Step Open(std::string_view tag, XmlAttributes attributes) override
    {
        if (m_frames.empty())
            return OpenRoot(attributes) ? Step::Enter : Step::Stop;
        const Frame& parent = m_frames.back();
        bool ok = false;
        if (parent.kind == Kind::Options) {
            ok = tag == "Node" ? OpenNode(attributes, parent.depth + 2) : Fail(m_error, L"nieznany element listy opcji");
        } else if (tag == "Node") {
            ok = OpenNode(attributes, parent.depth + 1);
        } else if (tag == "Options") {
            ok = OpenOptions(*parent.node, attributes);
        } else {
            // An info's content, if any, is no part of the tree.
            return ReadInfo(parent.node->EditDescription().infos, tag, attributes) ? Step::Skip : Step::Stop;
        }
        return ok ? Step::Enter : Step::Stop;
    }

    bool Close() override
    {
        Frame done = std::move(m_frames.back());
        m_frames.pop_back();
        if (!done.made)
            return true;
        Settings& parent = *m_frames.back().node;
        if (m_frames.back().kind == Kind::Options) {
            parent.EditDescription().options.m_options.push_back(std::move(done.made));
            return true;
        }
        return parent.AppendUniqueChild(std::move(done.made), done.nameHash) ||
               Fail(m_error, L"powtórzona nazwa węzła");
    }

private:
    enum class Kind { Node, Options };
    struct Frame {
        Kind kind;
        Settings* node;   // the options' owner for Options
        std::size_t depth;
        std::shared_ptr<Settings> made;   // a node that joins its parent when closed
        std::size_t nameHash = 0;
    };

    Settings& m_root;
    std::wstring& m_error;
    const std::wstring* m_rootName;
    SettingsArena::Hold m_arena;
    std::vector<Frame> m_frames;

    bool OpenRoot(XmlAttributes attributes)
    {
        if (m_rootName && TextHelper::FromUtf8(ValueOf(FindAttrib(attributes, "root"))) != *m_rootName)
            return Fail(m_error, SettingsFile::OtherRootError(*m_rootName));
        if (m_rootName && ValueOf(FindAttrib(attributes, "format")) != kFormatUtf8)
            return Fail(m_error, L"nieznany format");
        m_frames.push_back({Kind::Node, &m_root, 0, nullptr});
        return ReadNode(m_root, NodeAttribs(attributes), 0);
    }

    bool OpenNode(XmlAttributes attributes, std::size_t depth)
    {
        const NodeAttribs attribs(attributes);
        auto node = std::allocate_shared<Settings>(SettingsArenaAllocator<Settings>(*m_arena));
        std::size_t nameHash = 0;
        if (attribs.name) {
            const SettingsArena::Name& name = m_arena->Intern(attribs.name->value);
            node->m_named = true;
            node->m_name = &name.text;
            nameHash = name.hash;
        }
        if (!ReadNode(*node, attribs, depth))
            return false;
        Settings* made = node.get();
        m_frames.push_back({Kind::Node, made, depth, std::move(node), nameHash});
        return true;
    }

    bool ReadNode(Settings& node, const NodeAttribs& attribs, std::size_t depth)
    {
        if (depth > kMaxDepth)
            return Fail(m_error, L"zbyt głębokie zagnieżdżenie");
        Node& n = node.m_node;
        if ((attribs.type || attribs.value) &&
            !SettingsValue::FromUtf8(SettingsValue::TypeIndex(ValueOf(attribs.type)), ValueOf(attribs.value), n.value))
            return Fail(m_error, L"błędna wartość");
        int type = evtGroup;
        if (!ReadAttrib(attribs.version, n.version) || !ReadAttrib(attribs.displayType, type) ||
            std::find(std::begin(kDisplayTypes), std::end(kDisplayTypes), type) == std::end(kDisplayTypes))
            return Fail(m_error, L"błędny opis węzła");
        if (type != evtGroup || attribs.displayName) {
            node.EditDescription().type = static_cast<EVariableTypes>(type);
            node.EditDescription().displayName = TextHelper::FromUtf8(ValueOf(attribs.displayName));
        }
        return true;
    }

    bool OpenOptions(Settings& owner, XmlAttributes attributes)
    {
        SettingsOptionList& options = owner.EditDescription().options;
        if (options.Size() != 0 || options.CurrentOptionID() != -1)
            return Fail(m_error, L"powtórzona lista opcji");
        int current = -1;
        if (!ReadAttrib(attributes, "current", current))
            return Fail(m_error, L"błędna bieżąca opcja");
        options.SetCurrentOptionID(current);
        m_frames.push_back({Kind::Options, &owner, m_frames.back().depth, nullptr});
        return true;
    }

    bool ReadInfo(AdditionalInfos& infos, std::string_view tag, XmlAttributes attributes)
    {
        bool ok = false;
        bool repeated = false;
        if (tag == "FilePath") {
            repeated = infos.filePath.has_value();
            auto& info = infos.filePath.emplace();
            ok = ReadAttrib(attributes, "extension", info.extension) && ReadAttrib(attributes, "filter", info.filter);
        } else if (tag == "Numeric") {
            repeated = infos.numeric.has_value();
            auto& info = infos.numeric.emplace(NumericAdditionalInfo());   // clang 14 wants the argument
            ok = ReadAttrib(attributes, "minimum", info.minimum) && ReadAttrib(attributes, "maximum", info.maximum) &&
                 ReadAttrib(attributes, "spinButtons", info.spinButtons);
        } else if (tag == "YesNo") {
            repeated = infos.yesNo.has_value();
            auto& info = infos.yesNo.emplace(YesNoAdditionalInfo());
            ok = ReadAttrib(attributes, "yesCaption", info.yesCaption) &&
                 ReadAttrib(attributes, "noCaption", info.noCaption) &&
                 ReadAttrib(attributes, "asCheckBox", info.asCheckBox);
        } else if (tag == "DateTime") {
            repeated = infos.dateTime.has_value();
            ok = ReadAttrib(attributes, "format", infos.dateTime.emplace().format);
        } else {
            return Fail(m_error, L"nieznany element");
        }
        return (ok && !repeated) || Fail(m_error, L"błędna informacja dodatkowa");
    }
};

bool Settings::ReadWrittenForm(std::string_view bytes, const std::wstring& rootName)
{
    std::wstring error;
    XmlBuilder builder(*this, error, &rootName);
    return SettingsXmlScanner(bytes, builder).Scan(kRootElementUtf8, kMaxDepth + 2);
}

bool Settings::ReadRootXml(const pugi::xml_node& element, std::wstring& error, const std::wstring* rootName)
{
    if (!element)
        return Fail(error, L"brak elementu");
    XmlBuilder builder(*this, error, rootName);
    std::vector<XmlAttribute> attributes;
    return WalkXml(element, builder, attributes);
}
