#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's four-part version, "major.minor.build.revision" as in
// "4.2.211.0". Versions compare part by part, major first.
class AppVersionNumber {
public:
    AppVersionNumber() = default;
    AppVersionNumber(std::uint32_t major, std::uint32_t minor, std::uint32_t build, std::uint32_t revision)
        : m_major(major), m_minor(minor), m_build(build), m_revision(revision)
    {
    }

    // Exactly four dot-separated decimal parts, each fitting 32 bits; no
    // signs, blanks or empty parts.
    static std::optional<AppVersionNumber> FromString(std::wstring_view text);
    std::wstring ToString() const;

    std::uint32_t GetMajor() const { return m_major; }
    std::uint32_t GetMinor() const { return m_minor; }
    std::uint32_t GetBuild() const { return m_build; }
    std::uint32_t GetRevision() const { return m_revision; }

    auto operator<=>(const AppVersionNumber&) const = default;

private:
    std::uint32_t m_major = 0;
    std::uint32_t m_minor = 0;
    std::uint32_t m_build = 0;
    std::uint32_t m_revision = 0;
};
