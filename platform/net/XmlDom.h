#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
} // namespace pugi

// A small XML DOM over pugixml, for documents exchanged with web services.
//
// Loading keeps elements and their text and drops text nodes made only of
// white space; a document type declaration, processing instructions and
// comments are skipped, no entity but the five predefined ones and character
// references is expanded, and nothing is fetched. Text is UTF-8 on the wire
// and wide text here.
//
// Output (GetNodeXml, ToText) is compact: no declaration, no indentation or
// line breaks, UTF-8. An element without children is written "<name/>";
// text escapes "&", "<" and ">" ("&amp;", "&lt;", "&gt;"), attribute values
// the double quote as well ("&quot;").
//
// An operation given a null element, or asked for a node that is not an
// element where an element is required, throws XmlDomError.
class XmlDomError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class XmlElement {
public:
    XmlElement() = default;
    bool IsNull() const { return m_node == nullptr; }
    explicit operator bool() const { return !IsNull(); }

    std::wstring GetName() const;
    // The first element of that name anywhere below this one (not itself),
    // in document order; null when none.
    XmlElement Find(const std::wstring& name) const;
    // The text of the first element of that name below this one; false when
    // there is none.
    bool FindText(const std::wstring& name, std::wstring& text) const;
    // Every child node; text nodes show as nodes that are not elements.
    std::vector<XmlElement> GetChildNodes() const;
    bool IsElement() const;
    // The child at `index` as an element; throws when it is not one or the
    // index is out of range.
    XmlElement ChildElement(std::size_t index) const;
    // The text content: every text below, in document order.
    std::wstring GetText() const;
    // Replaces the children by one text node.
    void SetText(const std::wstring& text);
    std::wstring GetXml() const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : m_node(node) {}
    pugi::xml_node Node() const;

    pugi::xml_node_struct* m_node = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the document; its root element, or null when the text is not
    // well-formed XML.
    XmlElement Load(const std::wstring& text);
    XmlElement GetRoot() const;
    // Replaces the document by one empty root element.
    XmlElement CreateRoot(const std::wstring& name);
    XmlElement AppendChild(const XmlElement& parent, const std::wstring& name);
    // The root element serialised; empty for an empty document.
    std::wstring ToText() const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
};
