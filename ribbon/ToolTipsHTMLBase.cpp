/*
 * Turns a tooltip string into a small HTML table: the text is split into title and description,
 * then wrapped with the background colour the derived class supplies.
 */
#include "ribbon/ToolTipsHTMLBase.h"

#include <cstdio>

namespace {

std::wstring WithLineBreaks(const std::wstring& text)
{
    std::wstring html;
    for (wchar_t c : text)
        html += c == L'\n' ? std::wstring(L"<br>") : std::wstring(1, c);
    return html;
}

std::wstring HtmlColour(COLORREF colour)
{
    // Room for '#', six hex digits and the final null; RGB(255, 128, 0) gives "#ff8000".
    wchar_t text[8];
    std::swprintf(text, 8, L"#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

} // namespace

void ToolTipsHTMLBase::SplitToolTip(const std::wstring& text, std::wstring& caption, std::wstring& description)
{
    // Searching from the end lets the description have several lines: "a\nb\nT" gives title "T"
    // and description "a\nb".
    const size_t lineFeed = text.rfind(L'\n');
    if (lineFeed == std::wstring::npos) {
        caption = text;
        description.clear();
        return;
    }
    // The caption is written before `text` is read again, so `text` must not be the same string as
    // `caption`.
    caption = text.substr(lineFeed + 1);
    description = text.substr(0, lineFeed);
}

std::wstring ToolTipsHTMLBase::CreateHTMLToolTipContent(const std::wstring& text, std::wstring& caption,
                                                        std::wstring& description) const
{
    SplitToolTip(text, caption, description);
    // The tags the strings carry (<b>, <i>) pass through as they are.
    std::wstring html = L"<table bgcolor=\"" + HtmlColour(GetBackgroundColor()) + L"\" cellpadding=\"3\"><tr><td><b>" +
                        caption + L"</b>";
    if (!description.empty())
        html += L"<br>" + WithLineBreaks(description);
    return html + L"</td></tr></table>";
}
