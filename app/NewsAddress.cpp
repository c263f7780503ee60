/*
 * Composes the address of the news page from a base read out of a settings file in the program
 * folder, the program's version and a time. A missing base yields an empty address instead of a
 * partial one. The overload without a base reads the file and the clock at each call.
 */
#include "app/NewsAddress.h"

#include "app/AppVersion.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <chrono>
#include <sstream>

namespace {

constexpr wchar_t kClientDetailsFile[] = L"ClientDetails.ini";
constexpr std::wstring_view kUrlKey = L"URL=";
// Far more than a few lines of settings.
constexpr std::size_t kMaxClientDetailsBytes = 1u << 20;

std::wstring WithoutEvery(std::wstring text, std::wstring_view what)
{
    // The search resumes where the text was cut, so "URL=URL=x" gives "x", but a match formed
    // across the cut is kept: "UURL=RL=x" gives "URL=x".
    for (std::size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at))
        text.erase(at, what.size());
    return text;
}

} // namespace

std::wstring ReadNewsBaseUrl()
{
    const std::wstring path = OPath::Combine(OPath::GetProgramFolder(), kClientDetailsFile);
    std::string bytes;
    if (!OFiles::FileExists(path) || !OFiles::ReadFile(path, bytes, kMaxClientDetailsBytes))
        return {};
    std::wistringstream lines(TextHelper::FromUtf8(bytes));
    for (std::wstring line; std::getline(lines, line);) {
        // Files written with CR LF line ends read the same.
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        // The first line starting with exactly this key wins; case and leading spaces matter,
        // section headings do not.
        if (line.starts_with(kUrlKey))
            return WithoutEvery(line, kUrlKey);
    }
    return {};
}

std::wstring BuildNewsUrl(const std::wstring& base, bool addView, std::int64_t time)
{
    if (base.empty())
        return {};
    std::wstring url = base + L"/ShowChangesDetails.php?version=" + kAppVersionText;
    if (addView)
        url += L"&addview=1";
    // Keeps the low 32 bits as a signed number: 2147483648 is written as -2147483648.
    const auto low32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(time));
    return url + L"&t=" + std::to_wstring(low32);
}

std::wstring BuildNewsUrl(bool addView)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return BuildNewsUrl(ReadNewsBaseUrl(), addView, std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

std::wstring GetNewsPanelTitle()
{
    return L"Nowości";
}
