/*
 * Wraps a pugixml tree, converting between wide text at the interface and UTF-8 inside.
 * XmlDocument owns the tree, while an XmlElement is just a pointer to one of its nodes. Load and
 * CreateRoot discard the old tree, so elements obtained before them must not be used afterwards.
 */
#include "platform/net/XmlDom.h"

#include "platform/util/TextHelper.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

// CDATA has to be asked for, or pugixml would drop it and GetText would miss that text. parse_eol
// turns CRLF into LF, so "a\r\nb" loads as "a\nb".
constexpr unsigned kParseOptions = pugi::parse_escapes | pugi::parse_eol | pugi::parse_cdata;
constexpr unsigned kFormatOptions = pugi::format_raw | pugi::format_no_declaration;

std::string Utf8(const std::wstring& text)
{
    return TextHelper::ToUtf8(text);
}

std::wstring Wide(const char* text)
{
    return TextHelper::FromUtf8(text);
}

// Walks depth first, so "<a>x<b>y</b>z</a>" gives "xyz".
void AppendText(pugi::xml_node node, std::string& text)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            AppendText(child, text);
    }
}

} // namespace

pugi::xml_node XmlElement::Node() const
{
    // Operations reach the tree through this check, which is what turns a null element into an
    // exception instead of a silent no-op in pugixml.
    if (!m_node)
        throw XmlDomError("XML: no element");
    return pugi::xml_node(m_node);
}

std::wstring XmlElement::GetName() const
{
    return Wide(Node().name());
}

XmlElement XmlElement::Find(const std::wstring& name) const
{
    const std::string wanted = Utf8(name);
    const pugi::xml_node self = Node();
    // find_node visits the descendants in depth-first order and leaves out the starting node. When
    // nothing matches it returns a null node, which becomes a null XmlElement.
    const pugi::xml_node found = self.find_node([&](pugi::xml_node node) {
        return node.type() == pugi::node_element && wanted == node.name();
    });
    return XmlElement(found.internal_object());
}

bool XmlElement::FindText(const std::wstring& name, std::wstring& text) const
{
    const XmlElement element = Find(name);
    if (!element)
        return false;
    text = element.GetText();
    return true;
}

std::vector<XmlElement> XmlElement::GetChildNodes() const
{
    std::vector<XmlElement> children;
    for (pugi::xml_node child : Node().children())
        children.push_back(XmlElement(child.internal_object()));
    return children;
}

bool XmlElement::IsElement() const
{
    // The pointer is tested first, so a null element gives false here rather than the exception
    // from Node.
    return m_node && Node().type() == pugi::node_element;
}

XmlElement XmlElement::ChildElement(std::size_t index) const
{
    std::size_t position = 0;
    for (pugi::xml_node child : Node().children()) {
        // The index counts text nodes too, matching the positions in GetChildNodes: in
        // "<a>x<b/></a>" index 0 throws and index 1 is "b".
        if (position++ != index)
            continue;
        if (child.type() != pugi::node_element)
            throw XmlDomError("XML: the node is not an element");
        return XmlElement(child.internal_object());
    }
    throw XmlDomError("XML: no node at that index");
}

std::wstring XmlElement::GetText() const
{
    std::string text;
    AppendText(Node(), text);
    return TextHelper::FromUtf8(text);
}

void XmlElement::SetText(const std::wstring& text)
{
    pugi::xml_node node = Node();
    // Elements that pointed to the removed children are no longer valid after this.
    while (node.first_child())
        node.remove_child(node.first_child());
    // Empty text adds no node, so the element is written as "<name/>".
    if (!text.empty())
        node.append_child(pugi::node_pcdata).set_value(Utf8(text).c_str());
}

std::wstring XmlElement::GetXml() const
{
    std::ostringstream out;
    Node().print(out, "", kFormatOptions, pugi::encoding_utf8);
    return TextHelper::FromUtf8(out.str());
}

XmlDocument::XmlDocument() : m_document(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::Load(const std::wstring& text)
{
    m_document->reset();
    const std::string bytes = Utf8(text);
    const pugi::xml_parse_result parsed =
        m_document->load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        // pugixml can keep the part it parsed before the error; clearing it makes GetRoot return
        // null and ToText an empty string after a failed load.
        m_document->reset();
        return {};
    }
    return GetRoot();
}

XmlElement XmlDocument::GetRoot() const
{
    return XmlElement(m_document->document_element().internal_object());
}

XmlElement XmlDocument::CreateRoot(const std::wstring& name)
{
    m_document->reset();
    return XmlElement(m_document->append_child(Utf8(name).c_str()).internal_object());
}

XmlElement XmlDocument::AppendChild(const XmlElement& parent, const std::wstring& name)
{
    return XmlElement(parent.Node().append_child(Utf8(name).c_str()).internal_object());
}

std::wstring XmlDocument::ToText() const
{
    const XmlElement root = GetRoot();
    return root ? root.GetXml() : std::wstring();
}
