#include "app/AppVersion.h"

#include <algorithm>

std::wstring ValidateVersionText(const std::wstring& text)
{
    // A leading dot is not counted.
    if (text.empty() || std::count(text.begin() + 1, text.end(), L'.') != 3)
        return {};
    return text;
}

std::wstring GetAppVersionText()
{
    return ValidateVersionText(kAppVersionText);
}
