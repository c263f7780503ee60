/*
 * Holds what styles have in common: a registry that creates them by type or by stored type name,
 * numbered slots for the styles they use, a stored form, and copying. A slot has an own style,
 * created with it, and a binding that points either at that own style or at a shared one, usually
 * from StylesContainer. AddOwnStyle must make a slot before SetRelatedStyle can bind it. Copying
 * runs through Serialize and Unserialize and then puts the target's identity and the bindings
 * right. Change marks shield single parameters from being overwritten by a selected style.
 */
#include "platform/core/StyleBase.h"

#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/ValmoroException.h"
#include "platform/threading/Log.h"

#include <sstream>

namespace {

const wchar_t kSource[] = L"ValmoroCore";

struct CreatorEntry {
    StyleType type;
    StyleBase::Creator creator;
};

// Filled during static initialisation of every library, so made on first use.
std::map<std::wstring, CreatorEntry>& Creators()
{
    static std::map<std::wstring, CreatorEntry> creators;
    return creators;
}

StyleBase::PreviewRenderer& Renderer()
{
    static StyleBase::PreviewRenderer renderer;
    return renderer;
}

// The set is ordered, so the text is stable: marks 7 and 3 give "3,7", and an empty set gives an
// empty text.
std::wstring JoinMarks(const std::set<int>& marks)
{
    std::wstring text;
    for (int mark : marks)
        text += (text.empty() ? L"" : L",") + std::to_wstring(mark);
    return text;
}

// Reads what JoinMarks wrote. "3,x,7" gives 3 and 7, and an empty text gives no marks, as getline
// finds no part in it. A number too large for an int is dropped the same way as a word.
std::set<int> SplitMarks(const std::wstring& text)
{
    std::set<int> marks;
    std::wistringstream in(text);
    std::wstring part;
    while (std::getline(in, part, L',')) {
        try {
            marks.insert(std::stoi(part));
        } catch (const std::exception&) {
            // A mark that does not read is not a change.
        }
    }
    return marks;
}

} // namespace

// Marks an own style in the stored form. GetGuid gives it for every style whose id is
// OWN_STYLE_ID, while Unserialize and RestoreStyle test for it, so it must not be given to a
// shared style.
const std::wstring StyleBase::OWN_STYLE_GUID = L"{00000000-0000-0000-0000-000000000000}";

StyleBase::StyleBase() = default;
StyleBase::~StyleBase() = default;

// A slot must already have an own style, because CopyFrom, BindOwnCopyOf and RestoreStyle fall
// back on it. A null style is accepted here and leaves the slot empty, which the loops over
// m_related allow for.
void StyleBase::SetRelatedStyle(int key, const std::shared_ptr<StyleBase>& style)
{
    if (m_ownStyles.count(key) == 0)
        VALMORO_THROW_INVALID_ARGUMENT(kSource, L"StyleBase::SetRelatedStyle");
    m_related[key] = style;
}

int StyleBase::GetValue(int /*parameter*/) const { return 0; }

std::optional<StyleGdiObject> StyleBase::GetGdiObject(int /*parameter*/) const { return std::nullopt; }

std::shared_ptr<StyleBase> StyleBase::GetRelatedStyle(int key) const
{
    const auto found = m_related.find(key);
    return found == m_related.end() ? nullptr : found->second;
}

void StyleBase::SetValue(int /*parameter*/, int /*value*/) {}

void StyleBase::SetGdiObject(int /*parameter*/, const StyleGdiObject& /*object*/) {}

void StyleBase::Serialize(Settings& node) const
{
    node[L"StyleName"] = m_name;
    node[L"StyleGuid"] = GetGuid();
    if (!m_sourceGuid.empty())
        node[L"SourceGuid"] = m_sourceGuid;
    if (!m_changed.empty())
        node[L"Changed"] = JoinMarks(m_changed);
}

void StyleBase::Unserialize(const Settings& node)
{
    m_name = static_cast<std::wstring>(node[L"StyleName"]);
    const std::wstring guid = static_cast<std::wstring>(node[L"StyleGuid"]);
    // The own-style mark is no identity of its own, so the present m_guid stays when it is read.
    if (guid != OWN_STYLE_GUID)
        m_guid = guid;
    m_sourceGuid = static_cast<std::wstring>(node[L"SourceGuid"]);
    m_changed = SplitMarks(static_cast<std::wstring>(node[L"Changed"]));
}

bool StyleBase::HasRelatedStyle(const std::shared_ptr<StyleBase>& style) const
{
    if (!style)
        return false;
    // Compares pointers, so an equal copy does not count, and looks no deeper than this style's
    // direct slots.
    for (const auto& [key, related] : m_related)
        if (related == style)
            return true;
    return false;
}

bool StyleBase::IsKindOf(StyleType type) const { return type == GetType(); }

std::shared_ptr<StyleBase> StyleBase::DefaultStyle() const { return CreateStyleFromType(GetType()); }

void StyleBase::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    if (!source)
        return;
    // Descends just into slots that use their own style, as a slot bound to a shared style takes
    // its look from there. A slot the source lacks passes null, which ends the descent at once.
    for (const auto& [key, own] : m_ownStyles)
        if (IsOwnBinding(key))
            own->CopySettingsFromSelectedStyle(source->GetRelatedStyle(key));
    NoteSource(*source);
}

void StyleBase::UpdateChangedParameter(const std::shared_ptr<StyleBase>& source, int parameter)
{
    if (!source || IsChangedParameter(parameter))
        return;
    // A source without an object for this parameter leaves both the value and the mark alone.
    if (const auto object = source->GetGdiObject(parameter)) {
        SetGdiObject(parameter, *object);
        // Comes after the set, so a mark made by an override of SetGdiObject does not stay: the
        // value is the source's, not a change.
        SetChangedParameter(parameter, false);
    }
}

void StyleBase::UpdateChangedParameters(const std::shared_ptr<StyleBase>& source)
{
    if (!source)
        return;
    // Covers the own styles of all slots, also of those now bound to a shared style, unlike
    // CopySettingsFromSelectedStyle.
    for (const auto& [key, own] : m_ownStyles)
        if (auto related = source->GetRelatedStyle(key))
            own->UpdateChangedParameters(related);
}

CSize StyleBase::PreviewSize() const { return {0, 0}; }

CSize StyleBase::PreviewSourceSize() const { return PreviewSize(); }

void StyleBase::PaintPreview(Graphics& /*graphics*/) const {}

bool StyleBase::RegisterInstanceCreator(const std::wstring& typeName, StyleType type, Creator creator)
{
    if (typeName.empty() || type == nullptr || creator == nullptr)
        return false;
    // The first registration of a name wins; a second one changes nothing and returns false.
    return Creators().emplace(typeName, CreatorEntry{type, creator}).second;
}

std::shared_ptr<StyleBase> StyleBase::CreateStyleFromType(StyleType type)
{
    // The registry is keyed by name, so a type is found by a walk. A type registered under two
    // names is created by the entry whose name sorts first.
    for (const auto& [name, entry] : Creators())
        if (entry.type == type)
            return entry.creator();
    return nullptr;
}

std::shared_ptr<StyleBase> StyleBase::CreateStyleFromTypeName(const std::wstring& typeName)
{
    const auto found = Creators().find(typeName);
    return found == Creators().end() ? nullptr : found->second.creator();
}

std::wstring StyleBase::GetGuid() const { return m_id == OWN_STYLE_ID ? OWN_STYLE_GUID : m_guid; }

std::wstring StyleBase::GetSourceOriginalGuid(const std::shared_ptr<StyleBase>& style)
{
    return style ? style->m_sourceGuid : std::wstring();
}

void StyleBase::SetChangedParameter(int parameter, bool changed)
{
    if (changed)
        m_changed.insert(parameter);
    else
        m_changed.erase(parameter);
}

std::shared_ptr<StyleBase> StyleBase::GetOwnStyle(int key) const
{
    const auto found = m_ownStyles.find(key);
    return found == m_ownStyles.end() ? nullptr : found->second;
}

std::set<int> StyleBase::GetRelatedStyleKeys() const
{
    // Taken from the own styles, since they define which slots exist, whatever the slots are bound
    // to.
    std::set<int> keys;
    for (const auto& [key, own] : m_ownStyles)
        keys.insert(key);
    return keys;
}

std::shared_ptr<StyleBase> StyleBase::Copy() const
{
    auto copy = CreateStyleFromTypeName(GetTypeName());
    if (!copy)
        VALMORO_THROW_INVALID_STATE(kSource, L"StyleBase::Copy");
    // CopyFrom keeps the target's id, name and GUID, so a true copy has to take them over
    // afterwards.
    copy->CopyFrom(*this);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_guid = m_guid;
    return copy;
}

void StyleBase::CopyFrom(const StyleBase& source, bool copyRelated)
{
    if (&source == this)
        return;
    // Every class writes all it has, so its stored form is the one copy rule.
    Settings node;
    source.Serialize(node);
    // Unserialize overwrites the name and may overwrite the GUID with the source's. They are saved
    // here and put back, so this style takes the look but stays itself.
    const int id = m_id;
    const std::wstring name = m_name;
    const std::wstring guid = m_guid;
    // Set just while the stored form is read in, and cleared on both ways out, so a failed read
    // does not leave the style in this state.
    m_replacing = true;
    try {
        Unserialize(node);
    } catch (...) {
        m_replacing = false;
        throw;
    }
    m_replacing = false;
    m_id = id;
    m_name = name;
    m_guid = guid;
    m_sourceGuid = source.m_sourceGuid;
    m_changed = source.m_changed;
    // Sets the bindings from the source's pointers, whatever reading the stored form bound. Slots
    // this style does not have are skipped.
    for (const auto& [key, related] : source.m_related) {
        if (m_ownStyles.count(key) == 0)
            continue;
        // A slot on the source's own style, or an empty one, goes to this style's own counterpart.
        // Binding the source's object instead would let a later edit of one style change the
        // other.
        if (source.IsOwnBinding(key) || !related)
            m_related[key] = m_ownStyles[key];
        else
            m_related[key] = copyRelated ? related->Copy() : related;
    }
    InvalidatePreview();
}

void StyleBase::CopyAllRelatedStylesToMap(std::map<int, std::shared_ptr<StyleBase>>& map, bool copies) const
{
    for (const auto& [key, related] : m_related)
        if (related)
            map[key] = copies ? related->Copy() : related;
}

void StyleBase::CopyRelatedStyleSettingsToOwn()
{
    // Walks a copy of the map, as BindOwnCopyOf replaces the entry being visited. The copy also
    // keeps the old style alive until its settings are taken.
    for (const auto& [key, related] : std::map(m_related))
        if (related && !IsOwnBinding(key))
            BindOwnCopyOf(key, *related);
    InvalidatePreview();
}

void StyleBase::CopyStyleSettingsToOwn(const std::shared_ptr<StyleBase>& relatedStyle)
{
    if (!relatedStyle)
        return;
    for (const auto& [key, related] : std::map(m_related))
        if (related == relatedStyle && !IsOwnBinding(key))
            BindOwnCopyOf(key, *related);
    InvalidatePreview();
}

void StyleBase::BindOwnCopyOf(int key, const StyleBase& related)
{
    const auto& own = m_ownStyles[key];
    own->CopyFrom(related);
    // Must follow CopyFrom, which sets the source GUID to the one the related style was itself
    // made from.
    own->NoteSource(related);
    m_related[key] = own;
}

// Brings the own styles up to date without rebinding. They then hold the current look for the day
// a shared style can no longer be found, see RestoreStyle.
void StyleBase::RefreshOwnStylesFromRelated()
{
    for (const auto& [key, related] : m_related)
        if (related && !IsOwnBinding(key))
            m_ownStyles[key]->CopyFrom(*related);
}

bool StyleBase::SetRelatedStyle(int key, int styleId, StyleType type)
{
    if (styleId == OWN_STYLE_ID) {
        SetRelatedStyle(key, GetOwnStyle(key));
        return true;
    }
    // An id that is not found returns false and leaves the binding as it was.
    auto style = StylesContainer::Instance().FindStyle(styleId, type);
    if (!style)
        return false;
    SetRelatedStyle(key, style);
    return true;
}

void StyleBase::SetPreviewRenderer(PreviewRenderer renderer) { Renderer() = std::move(renderer); }

std::shared_ptr<Image> StyleBase::Preview() const
{
    // Painted at the first request and kept. Without a renderer, or when it returns null, the next
    // call tries again.
    if (!m_preview && Renderer())
        m_preview = Renderer()(*this);
    return m_preview;
}

void StyleBase::InvalidatePreviewForRelatedStyles(const std::shared_ptr<StyleBase>& style)
{
    if (!style)
        return;
    style->InvalidatePreview();
    for (const auto& other : StylesContainer::Instance().GetAllStyles())
        if (other->HasRelatedStyle(style))
            other->InvalidatePreview();
}

// Writes a reference alone, the id and GUID that RestoreStyle looks up; the overload below writes
// the style's whole content as well.
void StyleBase::SerializeStyle(const std::shared_ptr<StyleBase>& style, Settings& node)
{
    node[L"StyleId"] = SafeGetId(style);
    node[L"StyleGuid"] = style ? style->GetGuid() : std::wstring();
}

void StyleBase::SerializeStyle(const std::shared_ptr<StyleBase>& style, Settings& ownNode, Settings& idNode)
{
    SafeSerialize(style, ownNode);
    idNode = SafeGetId(style);
}

void StyleBase::SafeSerialize(const std::shared_ptr<StyleBase>& style, Settings& node)
{
    if (!style)
        return;
    // LoadStyle needs the type name to create the object before it can read the rest.
    node[L"StyleType"] = style->GetTypeName();
    style->Serialize(node);
}

void StyleBase::SafeUnserialize(const std::shared_ptr<StyleBase>& style, const Settings& node)
{
    if (style && node.IsValid())
        style->Unserialize(node);
}

// Returns null for an invalid node, an unregistered type or a failed read, so one bad style need
// not stop the loading of others. The last two are logged.
std::shared_ptr<StyleBase> StyleBase::LoadStyle(const Settings& node)
{
    if (!node.IsValid())
        return nullptr;
    const std::wstring typeName = static_cast<std::wstring>(node[L"StyleType"]);
    auto style = CreateStyleFromTypeName(typeName);
    if (!style) {
        Log::WriteWarning(L"Nieznany rodzaj stylu \"" + typeName + L"\".", kSource, L"StyleBase::LoadStyle",
                          __LINE__);
        return nullptr;
    }
    try {
        style->Unserialize(node);
    } catch (const std::exception& e) {
        Log::WriteErrorEx(e, kSource, L"StyleBase::LoadStyle", __LINE__);
        return nullptr;
    }
    return style;
}

// Makes the slot and binds it to its own style. Repeated for the same key, it replaces both the
// own style and the binding.
void StyleBase::AddOwnStyle(int key, StyleType type)
{
    auto own = CreateStyleFromType(type);
    if (!own)
        VALMORO_THROW_INVALID_STATE(kSource, L"StyleBase::AddOwnStyle");
    m_ownStyles[key] = own;
    m_related[key] = own;
}

void StyleBase::RestoreStyle(int key, const Settings& node, StyleType type)
{
    if (m_ownStyles.count(key) == 0)
        return;
    const int id = static_cast<int>(node[L"StyleId"]);
    const std::wstring guid = static_cast<std::wstring>(node[L"StyleGuid"]);
    std::shared_ptr<StyleBase> named;
    // The GUID decides, and the id counts just when no GUID was stored. With id 12 and a GUID that
    // is not found, the slot gets its own style, not whatever now has id 12.
    if (id != OWN_STYLE_ID && guid != OWN_STYLE_GUID) {
        StylesContainer& container = StylesContainer::Instance();
        named = container.FindStyle(container.FindStyle(guid), type);
        if (!named && guid.empty())
            named = container.FindStyle(id, type);
    }
    // A named style that is gone leaves the look of the own copy.
    SetRelatedStyle(key, named ? named : m_ownStyles[key]);
}

void StyleBase::SerializeRelated(Settings& node, const std::map<int, std::wstring>& names) const
{
    for (const auto& [key, name] : names)
        SerializeStyle(GetRelatedStyle(key), node[name]);
    // Own styles are stored even for slots bound to a shared style, so that their look is there to
    // fall back on at loading.
    Settings& own = node[L"OwnStyles"];
    for (const auto& [key, name] : names)
        SafeSerialize(GetOwnStyle(key), own[name]);
}

void StyleBase::UnserializeRelated(const Settings& node, const std::map<int, std::wstring>& names, StyleType type)
{
    const Settings& own = node[L"OwnStyles"];
    // Fills the existing own styles in place, so bindings that point at them stay good.
    for (const auto& [key, name] : names)
        SafeUnserialize(GetOwnStyle(key), own[name]);
    for (const auto& [key, name] : names)
        if (node.Exists(name))
            RestoreStyle(key, node[name], type);
}

void StyleBase::CopyValuesFromSelectedStyle(const std::shared_ptr<StyleBase>& source, int parameter)
{
    if (!source || IsChangedParameter(parameter))
        return;
    // There is no "not set" here as with GDI objects: a source whose class does not override
    // GetValue gives 0, and that is copied.
    SetValue(parameter, source->GetValue(parameter));
    SetChangedParameter(parameter, false);
}

void StyleBase::NoteSource(const StyleBase& source)
{
    // An own style passes on where it came from. If A is copied from a shared style with GUID G,
    // and B from A, both note G.
    m_sourceGuid = source.m_id == OWN_STYLE_ID ? source.m_sourceGuid : source.GetGuid();
}

bool StyleBase::IsOwnBinding(int key) const
{
    const auto related = m_related.find(key);
    const auto own = m_ownStyles.find(key);
    return related != m_related.end() && own != m_ownStyles.end() && related->second == own->second;
}
