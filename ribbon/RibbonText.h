#pragma once
#include <string>
#include <vector>

// Ribbon texts of the string table hold several parts, one a line.

// The parts of `text` split at line feeds; one part when there is none.
std::vector<std::wstring> SplitLines(const std::wstring& text);
// The part after the first line feed, or the whole text without one.
std::wstring TextAfterFirstLine(const std::wstring& text);
