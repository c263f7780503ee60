#pragma once
#include <string>

// The program's version text.
inline constexpr wchar_t kAppVersionText[] = L"4.2.211.0";

// The text when it has exactly three dots after its first character, else
// an empty text.
std::wstring ValidateVersionText(const std::wstring& text);
// The validated program version.
std::wstring GetAppVersionText();
