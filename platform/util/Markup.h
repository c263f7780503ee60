#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

// An XML document walked by position, with wide-text names and values.
//
// Three positions are kept: the parent element, the current (main) element
// among the parent's children and the current child of the main element.
// FindElem moves the main position forward among the parent's children,
// IntoElem makes the main element the parent, OutOfElem goes back up.
// AddElem adds after the main element (or last when there is none) and makes
// the new element the main one.
//
// Parsing is bounded: a document larger than kMaxDocumentBytes, nested deeper
// than kMaxDepth, holding a NUL or not valid UTF-8 is refused.
class Markup {
public:
    static constexpr std::size_t kMaxDocumentBytes = 128u << 20;
    static constexpr std::size_t kMaxDepth = 256;

    Markup();
    ~Markup();
    Markup(const Markup&) = delete;
    Markup& operator=(const Markup&) = delete;

    // Replaces the document; false, with an empty document and GetError set,
    // when the text is not well-formed or breaks a bound. A text with only a
    // declaration is an empty document to which AddElem adds the root.
    bool SetDoc(const std::wstring& text);
    bool SetDocUtf8(std::string_view text);
    std::wstring GetDoc() const;
    std::string GetDocUtf8() const;
    const std::wstring& GetError() const { return m_error; }

    void ResetPos();
    void ResetMainPos();
    void ResetChildPos();

    // An empty name matches any element.
    bool FindElem(const std::wstring& name = {});
    bool FindChildElem(const std::wstring& name = {});
    bool IntoElem();
    bool OutOfElem();

    bool AddElem(const std::wstring& name, const std::wstring& data = {});
    bool AddChildElem(const std::wstring& name, const std::wstring& data = {});

    std::wstring GetTagName() const;
    std::wstring GetChildTagName() const;
    std::wstring GetData() const;
    std::wstring GetChildData() const;
    bool SetData(const std::wstring& data);

    bool HasAttrib(const std::wstring& name) const;
    std::wstring GetAttrib(const std::wstring& name) const;
    bool SetAttrib(const std::wstring& name, const std::wstring& value);

    // The main element itself, for readers that walk a large subtree faster
    // than position by position (null when there is none).
    pugi::xml_node MainElement() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::wstring m_error;
};
