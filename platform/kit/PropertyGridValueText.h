#pragma once
#include "platform/ui/Color.h"

#include <optional>
#include <string>
#include <vector>

// The text forms the property grid's items show and read back: whole and
// real numbers, and lists of parts separated by "; " (a colour is
// "R; G; B"). Reading is strict: surrounding blanks are allowed, nothing
// else that does not belong.
class PropertyGridValueText {
public:
    static std::optional<long long> ReadWhole(const std::wstring& text);
    static std::optional<double> ReadReal(const std::wstring& text);
    // The shortest text that reads back to the same value.
    static std::wstring WriteReal(double value);
    static std::vector<std::wstring> Split(const std::wstring& text);
    static std::wstring Join(const std::vector<std::wstring>& parts);
    static std::wstring WriteColor(COLORREF color);
    static std::optional<COLORREF> ReadColor(const std::wstring& text);
    // Reads `count` whole numbers from the front of `parts` (bounds inclusive).
    static bool ReadWholes(const std::vector<std::wstring>& parts, std::size_t first, std::size_t count, long long low,
                           long long high, std::vector<long long>& out);
};
