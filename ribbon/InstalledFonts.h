#pragma once
#include <string>
#include <vector>

// The font families installed on the system, sorted by name, read once per
// process on first use.
class InstalledFonts {
public:
    static const std::vector<std::wstring>& Families();

private:
    static std::vector<std::wstring> Enumerate();
};
