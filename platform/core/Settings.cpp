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
// A repeated child name or info, or nesting deeper than kMaxDepth (children
// count one level, options two) fails the whole read, which then leaves the
// node unchanged. A value that does not parse keeps its default and an
// unknown element is left out with its content; both are noted for the
// user (SettingsFile). Unknown attributes are ignored.

#include "platform/core/Settings.h"

#include "platform/core/SettingsArena.h"
#include "platform/core/SettingsCrypt.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsNameIndex.h"
#include "platform/core/SettingsValue.h"
#include "platform/core/SettingsXmlBuilder.h"
#include "platform/core/SettingsXmlScanner.h"
#include "platform/threading/Log.h"
#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"
#include "platform/util/TextHelper.h"

#include <pugixml.hpp>

#include <algorithm>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr wchar_t kRootElement[] = L"Settings";
constexpr wchar_t kNodeElement[] = L"Node";
constexpr wchar_t kOptionsElement[] = L"Options";
constexpr wchar_t kFormat[] = L"1";
constexpr std::string_view kRootElementUtf8 = "Settings";
constexpr wchar_t kLogSource[] = L"Settings";
// Fewer children are searched one by one, without an index.
constexpr std::size_t kIndexFrom = 8;

void WriteAttrib(Markup& xml, const wchar_t* name, const Settings::Value& value)
{
    xml.SetAttrib(name, SettingsValue::ToText(value));
}

using XmlAttribute = SettingsXmlScanner::Attribute;

// Gives the scanner's handler the elements of a document tree.
bool WalkXml(const pugi::xml_node& element, SettingsXmlScanner::Handler& handler,
             std::vector<XmlAttribute>& attributes)
{
    attributes.clear();
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        attributes.push_back({a.name(), a.value()});
    switch (handler.Open(element.name(), attributes, !element.first_child())) {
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

Settings::Node::Node(const Node& other)
    : value(other.Read()), version(other.version),
      description(other.description ? std::make_unique<Description>(*other.description) : nullptr),
      children(other.children)
{
}

Settings::Node::Node(Node&& other) noexcept
    : value(std::move(other.value)), version(other.version), textSize(other.textSize),
      text(other.text.exchange(nullptr, std::memory_order_relaxed)), description(std::move(other.description)),
      children(std::move(other.children)), index(other.index.exchange(nullptr, std::memory_order_relaxed))
{
}

Settings::Node& Settings::Node::operator=(Node&& other) noexcept
{
    value = std::move(other.value);
    version = other.version;
    textSize = other.textSize;
    text.store(other.text.exchange(nullptr, std::memory_order_relaxed), std::memory_order_relaxed);
    description = std::move(other.description);
    children = std::move(other.children);
    delete index.exchange(other.index.exchange(nullptr, std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
}

Settings::Node::~Node()
{
    delete index.load(std::memory_order_relaxed);
}

void Settings::Node::KeepText(std::string_view utf8)
{
    value.emplace<std::wstring>();
    textSize = static_cast<std::uint32_t>(utf8.size());
    text.store(utf8.data(), std::memory_order_relaxed);
}

void Settings::Node::DecodeText() const
{
    // Rare (a value's first read) and short: one lock for every tree.
    static std::mutex decoding;
    const std::lock_guard lock(decoding);
    if (const char* utf8 = text.load(std::memory_order_relaxed)) {
        std::get<std::wstring>(value) = TextHelper::FromUtf8(std::string_view(utf8, textSize));
        text.store(nullptr, std::memory_order_release);
    }
}

const Settings Settings::InvalidVariable{InvalidTag{}};

Settings::Settings() = default;

Settings::Settings(InvalidTag) : Settings()
{
    m_valid = false;
}

// A node the tree makes, with what it owns beside it: one allocation. Own
// comes first, as the node's constructor may write the name.
struct Settings::HeapNode : Settings::Own, Settings {
    HeapNode() : Settings(static_cast<Settings::Own&>(*this)) {}
    explicit HeapNode(const Settings& other) : Settings(other, this, Origin::Heap) {}
};

Settings::Settings(const Settings& other, Own* own, Origin origin)
    : m_node(other.m_node), m_own(own), m_refs(origin == Origin::Heap ? 1 : 0), m_origin(origin),
      m_valid(other.m_valid)
{
    if (other.m_name)
        SetName(*other.m_name);
    AdoptChildren();
}

Settings::Settings(Own& own) : m_own(&own), m_refs(1), m_origin(Origin::Heap) {}

Settings::Settings(SettingsArena& arena, const std::wstring* name)
    : m_name(name), m_arena(&arena), m_refs(1), m_origin(Origin::Arena)
{
}

Settings::Settings(const Settings& other) : Settings(other, nullptr, Origin::Program) {}

Settings& Settings::operator=(const Settings& other)
{
    // Copied first: `other` may live inside this node's subtree.
    if (this != &other) {
        m_node = Node(other.m_node);
        AdoptChildren();
    }
    return *this;
}

Settings::~Settings()
{
    if (m_origin != Origin::Heap)
        delete m_own;
}

Settings* Settings::NewChild()
{
    return new HeapNode();
}

Settings* Settings::CopyChild(const Settings& other)
{
    return new HeapNode(other);
}

void Settings::Retain(Settings& node, const std::shared_ptr<Settings>* shared)
{
    if (node.m_origin == Origin::Program && shared && node.m_refs.load(std::memory_order_relaxed) == 0)
        node.EditOwn().keeper = *shared;
    node.m_refs.fetch_add(1, std::memory_order_relaxed);
}

inline bool Settings::DropLast(Settings& node)
{
    // The only holder needs no locked instruction: no one else can add one.
    return node.m_refs.load(std::memory_order_acquire) == 1 ||
           node.m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

void Settings::Release(Settings* node)
{
    if (!DropLast(*node))
        return;
    switch (node->m_origin) {
    case Origin::Program: {
        node->m_refs.store(0, std::memory_order_relaxed);
        // Let go last: the keeper may be the node's only owner.
        const std::shared_ptr<Settings> keeper = node->m_own ? std::move(node->m_own->keeper) : nullptr;
        return;
    }
    case Origin::Heap: delete static_cast<HeapNode*>(node); return;
    case Origin::Arena: {
        SettingsArena* arena = node->m_arena;
        node->~Settings();
        arena->Release(1);
        return;
    }
    }
}

inline bool Settings::OwnsNothing() const
{
    const Node& n = m_node;
    const bool ownText = std::holds_alternative<std::wstring>(n.value) && !n.text.load(std::memory_order_relaxed);
    return !m_own && !n.description && !n.index.load(std::memory_order_relaxed) && n.children.OwnsNothing() &&
           !ownText;
}

void Settings::ReleaseAll(const SettingsNodeList::Items& nodes)
{
    // Arena memory goes back once for a run of nodes from one arena, which
    // is every child of a loaded node.
    SettingsArena* arena = nullptr;
    std::size_t ended = 0;
    for (Settings* node : nodes) {
        // One that lives on is in no tree now. A program's node lives on
        // in the program's hands whatever it counts.
        if (node->m_origin != Origin::Arena || node->m_refs.load(std::memory_order_relaxed) != 1)
            node->m_parent = nullptr;
        if (node->m_origin != Origin::Arena) {
            Release(node);
            continue;
        }
        if (!DropLast(*node))
            continue;
        if (node->m_arena != arena) {
            if (ended != 0)
                arena->Release(ended);
            arena = node->m_arena;
            ended = 0;
        }
        // Most loaded nodes: nothing for the destructor to do.
        if (!node->OwnsNothing())
            node->~Settings();
        ++ended;
    }
    if (ended != 0)
        arena->Release(ended);
}

std::shared_ptr<Settings> Settings::Share(Settings* node)
{
    if (node->m_origin == Origin::Program) {
        std::shared_ptr<Settings> shared = node->m_own ? node->m_own->keeper : nullptr;
        Release(node);
        return shared;
    }
    return std::shared_ptr<Settings>(node, [](Settings* held) { Release(held); });
}

Settings* Settings::FindChild(std::wstring_view name) const
{
    // The index, once made, without a call: lookups are frequent.
    const SettingsNameIndex* index = m_node.index.load(std::memory_order_acquire);
    if (index || (index = Index()))
        return index->Find(name);
    for (Settings* child : m_node.children) {
        if (child->m_name && *child->m_name == name)
            return child;
    }
    return nullptr;
}

SettingsNameIndex* Settings::Index() const
{
    SettingsNameIndex* index = m_node.index.load(std::memory_order_acquire);
    if (index || m_node.children.Size() < kIndexFrom)
        return index;
    auto made = std::make_unique<SettingsNameIndex>();
    made->Reserve(m_node.children.Size());
    for (Settings* child : m_node.children) {
        if (child->m_name)
            made->Insert(child);
    }
    // Readers of one tree on several threads may race to make it.
    if (m_node.index.compare_exchange_strong(index, made.get(), std::memory_order_acq_rel))
        return made.release();
    return index;
}

Settings& Settings::operator[](const std::wstring& name)
{
    if (Settings* found = FindChild(name))
        return *found;
    Settings* child = NewChild();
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
    Settings* child = NewChild();
    AppendChild(child);
    return *child;
}

void Settings::AppendChild(Settings* child)
{
    if (SettingsNameIndex* index = m_node.index.load(std::memory_order_relaxed); index && child->m_name)
        index->Insert(child);
    child->m_parent = this;
    m_node.children.Append(child);
}

void Settings::AdoptChildren()
{
    for (Settings* child : m_node.children)
        child->m_parent = this;
}

void Settings::LeaveParent()
{
    Settings* parent = m_parent;
    if (parent)
        Release(parent->TakeChild(parent->m_node.children.Find(this)));
}

Settings* Settings::TakeChild(std::size_t index)
{
    Settings* child = m_node.children[index];
    if (SettingsNameIndex* names = m_node.index.load(std::memory_order_relaxed); names && child->m_name)
        names->Erase(child);
    child->m_parent = nullptr;
    return m_node.children.Take(index);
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

const std::wstring& Settings::NoName()
{
    static const std::wstring none;
    return none;
}

std::size_t Settings::ChildCount() const
{
    return m_node.children.Size();
}

bool Settings::IsNamed() const
{
    return m_name != nullptr;
}

void Settings::SetName(const std::wstring& name)
{
    Own& own = EditOwn();
    own.name = name;
    m_name = &own.name;
}

Settings::Own& Settings::EditOwn()
{
    if (!m_own)
        m_own = new Own();
    return *m_own;
}

Settings* Settings::ChildAt(std::size_t index) const
{
    return index < m_node.children.Size() ? m_node.children[index] : nullptr;
}

bool Settings::Holds(const Settings* node) const
{
    const auto holds = [node](const Settings* item) { return item == node || item->Holds(node); };
    const SettingsNodeList& options = ReadDescription().options.m_options;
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
    Settings* attached = node.get();
    if (attached->m_parent == this && attached->m_name && *attached->m_name == name)
        return true;
    // This node's hold comes first: leaving its old place below lets go of one.
    Retain(*attached, &node);
    attached->LeaveParent();
    Settings* old = FindChild(name);
    attached->SetName(name);
    if (!old) {
        AppendChild(attached);
        return true;
    }
    SettingsNameIndex* index = m_node.index.load(std::memory_order_relaxed);
    if (index)
        index->Erase(old);
    old->m_parent = nullptr;
    attached->m_parent = this;
    Release(m_node.children.Replace(m_node.children.Find(old), attached));
    if (index)
        index->Insert(attached);
    return true;
}

std::shared_ptr<Settings> Settings::DetachNamedNode(const std::wstring& name)
{
    Settings* found = FindChild(name);
    return found ? Share(TakeChild(m_node.children.Find(found))) : nullptr;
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
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(const wchar_t* v)
{
    m_node.Edit() = std::wstring(v ? v : L"");
    return *this;
}

Settings& Settings::operator=(bool v)
{
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(int v)
{
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(unsigned int v)
{
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(unsigned long v)
{
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(float v)
{
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(double v)
{
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(const CRect& v)
{
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(const CSize& v)
{
    m_node.Edit() = v;
    return *this;
}

Settings& Settings::operator=(const COleDateTime& v)
{
    m_node.Edit() = v;
    return *this;
}

Settings::operator std::wstring() const
{
    return SettingsValue::ToText(m_node.Read());
}

Settings::operator bool() const
{
    return SettingsValue::ToBool(m_node.Read());
}

Settings::operator int() const
{
    return SettingsValue::ToIntegral<int>(m_node.Read());
}

Settings::operator unsigned int() const
{
    return SettingsValue::ToIntegral<unsigned int>(m_node.Read());
}

Settings::operator unsigned long() const
{
    return SettingsValue::ToIntegral<unsigned long>(m_node.Read());
}

Settings::operator float() const
{
    return SettingsValue::ToFloating<float>(m_node.Read());
}

Settings::operator double() const
{
    return SettingsValue::ToFloating<double>(m_node.Read());
}

Settings::operator CRect() const
{
    return SettingsValue::ToRect(m_node.Read());
}

Settings::operator CSize() const
{
    return SettingsValue::ToSize(m_node.Read());
}

Settings::operator COleDateTime() const
{
    return SettingsValue::ToDate(m_node.Read());
}

const Settings::Value& Settings::GetValue() const
{
    return m_node.Read();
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
    return GetName() == other.GetName() && IsNamed() == other.IsNamed() && m_valid == other.m_valid &&
           SettingsValue::Same(a.Read(), b.Read()) && a.version == b.version &&
           ReadDescription() == other.ReadDescription() &&
           std::equal(a.children.begin(), a.children.end(), b.children.begin(), b.children.end(),
                      [](const Settings* x, const Settings* y) { return *x == *y; });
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
    // Nothing left out until a build says so.
    SettingsXmlBuilder::ForgetReplaced();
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
    SettingsXmlBuilder::ForgetReplaced();
    if (!loaded.ReadRootXml(xml.MainElement(), error)) {
        Log::WriteError(L"Nie udało się odczytać ustawień: " + error, kLogSource, L"Settings::ParseXml", __LINE__);
        return false;
    }
    if (const auto replaced = SettingsXmlBuilder::LastReplaced(); !replaced.empty())
        Log::WriteWarning(SettingsFile::ReplacedValuesText(L"", replaced), kLogSource, L"Settings::ParseXml", __LINE__);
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
    AdoptChildren();
    from.AdoptChildren();
}

bool Settings::WriteXml(Markup& xml, std::size_t depth) const
{
    if (depth > kMaxDepth)
        return false;
    const Node& n = m_node;
    const Description& d = ReadDescription();
    if (HasValue()) {
        xml.SetAttrib(L"type", std::wstring(SettingsValue::TypeName(n.value)));
        WriteAttrib(xml, L"value", n.Read());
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
        for (const Settings* option : d.options.m_options)
            ok = ok && writeNode(*option, depth + 2);
        xml.OutOfElem();
    }
    WriteInfosXml(xml);
    for (const Settings* child : n.children)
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

bool Settings::ReadWrittenForm(std::string_view bytes, const std::wstring& rootName)
{
    std::wstring error;
    SettingsXmlBuilder builder(*this, error, &rootName);
    return SettingsXmlScanner(bytes, builder).Scan(kRootElementUtf8, kMaxDepth + 2) && builder.KeepReplaced();
}

bool Settings::ReadRootXml(const pugi::xml_node& element, std::wstring& error, const std::wstring* rootName)
{
    if (!element)
        return Fail(error, L"brak elementu");
    SettingsXmlBuilder builder(*this, error, rootName);
    std::vector<XmlAttribute> attributes;
    return WalkXml(element, builder, attributes) && builder.KeepReplaced();
}
