/*
 * Splits multi-part ribbon texts at line feeds.
 */
#include "ribbon/RibbonText.h"

std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    // Runs after the loop even when nothing remains, so "a\n" gives "a" and an empty part.
    parts.push_back(text.substr(start));
    return parts;
}

std::wstring TextAfterFirstLine(const std::wstring& text)
{
    const size_t lineFeed = text.find(L'\n');
    return lineFeed == std::wstring::npos ? text : text.substr(lineFeed + 1);
}
