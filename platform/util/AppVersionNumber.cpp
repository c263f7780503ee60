/*
 * Converts a version between its dotted text and four 32-bit numbers. FromString cuts the text at
 * each dot and has ParsePart check every piece; one bad piece rejects the whole text.
 */
#include "platform/util/AppVersionNumber.h"

#include <array>
#include <limits>

namespace {

std::optional<std::uint32_t> ParsePart(std::wstring_view part)
{
    if (part.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (wchar_t c : part) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - L'0');
        // Checked after every digit, so the 64-bit value never grows far enough to wrap:
        // 4294967295 passes and 4294967296 is refused.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::optional<AppVersionNumber> AppVersionNumber::FromString(std::wstring_view text)
{
    std::array<std::uint32_t, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t dot = text.find(L'.');
        const bool last = i + 1 == parts.size();
        // A dot must follow every part but the last: "1.2.3" fails at the third part and
        // "1.2.3.4.5" at the fourth.
        if (last != (dot == std::wstring_view::npos))
            return std::nullopt;
        const auto value = ParsePart(text.substr(0, dot));
        if (!value)
            return std::nullopt;
        parts[i] = *value;
        text = last ? std::wstring_view() : text.substr(dot + 1);
    }
    return AppVersionNumber(parts[0], parts[1], parts[2], parts[3]);
}

std::wstring AppVersionNumber::ToString() const
{
    return std::to_wstring(m_major) + L'.' + std::to_wstring(m_minor) + L'.' + std::to_wstring(m_build) + L'.' +
           std::to_wstring(m_revision);
}
