/*
 * Wraps a pugixml tree in a cursor of three node handles: parent, main and child. Loading checks
 * the text before parsing and the depth after it, and either way leaves the cursor at the
 * document's top. The find and add methods move the main or child handle within one level, while
 * IntoElem and OutOfElem shift all three by a level. Text crosses into and out of the tree as
 * UTF-8, converted at each call. The handles point into the tree, so replacing the document has to
 * reset them.
 */
#include "platform/util/Markup.h"

#include "platform/util/TextHelper.h"

#include <pugixml.hpp>

#include <cstring>

namespace {

// No whitespace conversion in attributes: values keep their tabs and line
// breaks (the writer escapes them).
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_declaration;

std::string Utf8(const std::wstring& text)
{
    return TextHelper::ToUtf8(text);
}

std::wstring Wide(const char* text)
{
    return TextHelper::FromUtf8(text);
}

// The type test keeps declarations and text nodes out of a search, even one with an empty name
// that takes any element.
bool Matches(const pugi::xml_node& node, const std::string& name)
{
    return node.type() == pugi::node_element && (name.empty() || std::strcmp(node.name(), name.c_str()) == 0);
}

// The first element after `from` among the children of `parent` (from the
// first child when `from` is empty) that has the name.
pugi::xml_node FindAfter(const pugi::xml_node& parent, const pugi::xml_node& from, const std::wstring& name)
{
    const std::string wanted = Utf8(name);
    for (pugi::xml_node node = from ? from.next_sibling() : parent.first_child(); node; node = node.next_sibling()) {
        if (Matches(node, wanted))
            return node;
    }
    return {};
}

// Puts the element right after `after`, or last among the children when that is null. Gives a null
// node if pugixml cannot add it, which the callers turn into false without moving their position.
pugi::xml_node InsertElement(pugi::xml_node& parent, const pugi::xml_node& after, const std::wstring& name,
                             const std::wstring& data)
{
    pugi::xml_node node = after ? parent.insert_child_after(pugi::node_element, after)
                                : parent.append_child(pugi::node_element);
    if (!node)
        return node;
    node.set_name(Utf8(name).c_str());
    if (!data.empty())
        node.text().set(Utf8(data).c_str());
    return node;
}

// Stops the walk at the first node that is too deep, which makes traverse return false. The
// document's own children have depth 0, so depths 0 to 255 pass; text nodes count as a level too.
class DepthCheck : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node&) override { return static_cast<std::size_t>(depth()) < Markup::kMaxDepth; }
};

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

// What went wrong, for the user: the messages of the XML reader are English.
std::wstring ParseStatusText(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_unrecognized_tag: return L"nierozpoznany znacznik";
    case pugi::status_bad_pi: return L"błędna instrukcja przetwarzania";
    case pugi::status_bad_comment: return L"błędny komentarz";
    case pugi::status_bad_cdata: return L"błędna sekcja CDATA";
    case pugi::status_bad_doctype: return L"błędna deklaracja typu dokumentu";
    case pugi::status_bad_pcdata: return L"błędny tekst";
    case pugi::status_bad_start_element: return L"błędny znacznik otwierający";
    case pugi::status_bad_attribute: return L"błędny atrybut";
    case pugi::status_bad_end_element: return L"błędny znacznik zamykający";
    case pugi::status_end_element_mismatch: return L"znacznik zamykający nie pasuje do otwierającego";
    case pugi::status_no_document_element: return L"brak elementu głównego";
    default: return L"nie da się odczytać XML";
    }
}

} // namespace

// The three handles do not own their nodes; doc does. A null pos or child means "before the
// first", so the next search starts at the first child.
struct Markup::Impl {
    pugi::xml_document doc;
    pugi::xml_node parent;
    pugi::xml_node pos;
    pugi::xml_node child;
};

Markup::Markup() : m_impl(std::make_unique<Impl>())
{
    ResetPos();
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
Markup::~Markup() = default;

bool Markup::SetDoc(const std::wstring& text)
{
    return SetDocUtf8(Utf8(text));
}

bool Markup::SetDocUtf8(std::string_view text)
{
    // The old nodes are gone after the reset, so the positions are renewed before anything can
    // return early.
    m_impl->doc.reset();
    ResetPos();
    m_error.clear();
    // The size test comes first, as it alone does not scan the text. From here on an empty m_error
    // means that no check has failed.
    if (text.size() > kMaxDocumentBytes)
        m_error = L"dokument jest za duży";
    else if (text.find('\0') != std::string_view::npos)
        m_error = L"dokument zawiera znak NUL";
    else if (!TextHelper::IsValidUtf8(text))
        m_error = L"dokument nie jest zapisany w UTF-8";
    if (!m_error.empty())
        return false;

    const pugi::xml_parse_result result =
        m_impl->doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    // A document of only a declaration is the start of a new one.
    if (!result && result.status != pugi::status_no_document_element) {
        // The offset counts bytes of the UTF-8 text, not characters of the wide text given to
        // SetDoc.
        m_error = ParseStatusText(result.status) + L" (bajt " + std::to_wstring(result.offset) + L")";
    } else {
        DepthCheck check;
        if (!m_impl->doc.traverse(check))
            m_error = L"dokument jest zagnieżdżony zbyt głęboko";
    }
    if (m_error.empty())
        return true;
    // Also drops a tree that parsed well but is nested too deeply.
    m_impl->doc.reset();
    return false;
}

std::string Markup::GetDocUtf8() const
{
    StringWriter writer;
    // format_no_declaration only stops pugixml from adding a declaration of its own; one that was
    // parsed is a node of the tree and is still written. Comments are not kept by the parse
    // options, so they do not come back.
    m_impl->doc.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.text);
}

std::wstring Markup::GetDoc() const
{
    return TextHelper::FromUtf8(GetDocUtf8());
}

// Each reset also clears the levels below it, since a child position has meaning only under its
// main element.
void Markup::ResetPos()
{
    m_impl->parent = m_impl->doc;
    ResetMainPos();
}

void Markup::ResetMainPos()
{
    m_impl->pos = {};
    ResetChildPos();
}

void Markup::ResetChildPos()
{
    m_impl->child = {};
}

// Searches strictly after the current main element, so repeated calls visit each match once. A
// failed search moves nothing; ResetMainPos is needed to start again from the first child.
bool Markup::FindElem(const std::wstring& name)
{
    const pugi::xml_node found = FindAfter(m_impl->parent, m_impl->pos, name);
    if (!found)
        return false;
    m_impl->pos = found;
    m_impl->child = {};
    return true;
}

bool Markup::FindChildElem(const std::wstring& name)
{
    // Without a main element the parent's first element becomes it, and stays so even if no child
    // is found afterwards.
    if (!m_impl->pos && !FindElem())
        return false;
    const pugi::xml_node found = FindAfter(m_impl->pos, m_impl->child, name);
    if (!found)
        return false;
    m_impl->child = found;
    return true;
}

bool Markup::IntoElem()
{
    if (!m_impl->pos)
        return false;
    m_impl->parent = m_impl->pos;
    // The child found before becomes the main element, so the next FindElem goes on after it.
    // Without a child, the search inside starts at the beginning.
    m_impl->pos = m_impl->child;
    m_impl->child = {};
    return true;
}

bool Markup::OutOfElem()
{
    if (m_impl->parent == m_impl->doc)
        return false;
    // The exact reverse of IntoElem: the main element left behind becomes the child again, so a
    // loop over children can go on where it stopped. The order matters, as each line overwrites
    // what the line before has saved.
    m_impl->child = m_impl->pos;
    m_impl->pos = m_impl->parent;
    m_impl->parent = m_impl->parent.parent();
    return true;
}

bool Markup::AddElem(const std::wstring& name, const std::wstring& data)
{
    // At the top level a second element is refused, because an XML document has a single root.
    if (name.empty() || (m_impl->parent == m_impl->doc && m_impl->doc.document_element()))
        return false;
    const pugi::xml_node node = InsertElement(m_impl->parent, m_impl->pos, name, data);
    if (!node)
        return false;
    m_impl->pos = node;
    m_impl->child = {};
    return true;
}

bool Markup::AddChildElem(const std::wstring& name, const std::wstring& data)
{
    if (name.empty() || !m_impl->pos)
        return false;
    const pugi::xml_node node = InsertElement(m_impl->pos, m_impl->child, name, data);
    if (!node)
        return false;
    // Moving to the new child makes successive calls add their elements in call order.
    m_impl->child = node;
    return true;
}

std::wstring Markup::GetTagName() const
{
    return Wide(m_impl->pos.name());
}

std::wstring Markup::GetChildTagName() const
{
    return Wide(m_impl->child.name());
}

std::wstring Markup::GetData() const
{
    // The first text or CDATA child only. pugixml gives an empty string for a null node, so a
    // missing main element reads as empty text.
    return Wide(m_impl->pos.text().get());
}

std::wstring Markup::GetChildData() const
{
    return Wide(m_impl->child.text().get());
}

bool Markup::SetData(const std::wstring& data)
{
    return m_impl->pos && m_impl->pos.text().set(Utf8(data).c_str());
}

bool Markup::HasAttrib(const std::wstring& name) const
{
    return static_cast<bool>(m_impl->pos.attribute(Utf8(name).c_str()));
}

std::wstring Markup::GetAttrib(const std::wstring& name) const
{
    // A missing attribute and an empty one both give an empty text; HasAttrib tells them apart.
    return Wide(m_impl->pos.attribute(Utf8(name).c_str()).value());
}

// The handle refers to this object's tree and must not be used after the document is replaced or
// destroyed.
pugi::xml_node Markup::MainElement() const
{
    return m_impl->pos;
}

bool Markup::SetAttrib(const std::wstring& name, const std::wstring& value)
{
    if (!m_impl->pos || name.empty())
        return false;
    // An existing attribute is overwritten rather than appended again, so its name stays unique in
    // the element.
    pugi::xml_attribute attribute = m_impl->pos.attribute(Utf8(name).c_str());
    if (!attribute)
        attribute = m_impl->pos.append_attribute(Utf8(name).c_str());
    return attribute.set_value(Utf8(value).c_str());
}
