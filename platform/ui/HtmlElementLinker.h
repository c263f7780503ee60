#pragma once
#include <string>
#include <string_view>

// Turns an element of an HTML page, found by its id whatever its tag, into a
// link, so that a view that only follows links can tell when it is clicked.
// Works on the text, without a full parser: comments, declarations and the
// content of script, style, textarea and title elements are skipped; attribute
// values may be quoted either way or bare.
class HtmlElementLinker {
public:
    // The first element whose id is `id` becomes a link to `href`: an <a> gets
    // that href in place of its own; an element with content gets a link
    // around its content; an <input> becomes a link showing its value; other
    // empty elements are wrapped whole. False, `html` unchanged, when no
    // element has the id.
    static bool LinkElementById(std::wstring& html, std::wstring_view id, std::wstring_view href);
};
