#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A 128-bit globally unique identifier and its braced text form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper-case hex).
class Guid {
public:
    // A random (version 4) GUID from the system's secure random source.
    static Guid Create();
    static std::wstring Convert(const Guid& guid);
    // Reads the braced form or the same without braces; false on anything else.
    static bool Convert(std::wstring_view text, Guid& out);

    bool IsNull() const;
    bool operator==(const Guid&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};
