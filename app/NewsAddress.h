#pragma once
#include <cstdint>
#include <string>

// The address of the what's-new page on the maker's web server.

// The server's base address: the first line of "ClientDetails.ini" beside the
// program that starts with "URL=", with every "URL=" taken out. Empty when
// the file or the line is missing or cannot be read.
std::wstring ReadNewsBaseUrl();

// "<base>/ShowChangesDetails.php?version=<program version>[&addview=1]&t=<time>",
// `time` being seconds since 1970 (its low 32 bits, signed, as printed);
// empty when the base is empty. The time makes every address unique.
std::wstring BuildNewsUrl(const std::wstring& base, bool addView, std::int64_t time);
// The same with the base from ReadNewsBaseUrl and the current time.
std::wstring BuildNewsUrl(bool addView);

// The caption of the news panel.
std::wstring GetNewsPanelTitle();
