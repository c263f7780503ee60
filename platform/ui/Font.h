#pragma once
#include <string>

// A font as styles describe it. height < 0 is the character height in
// pixels, height > 0 the cell height (characters plus internal leading),
// 0 the default size. weight runs from 100 to 900; 400 is normal, 700 bold.
struct Font {
    static constexpr int Normal = 400;
    static constexpr int Bold = 700;

    std::wstring faceName = L"MS Shell Dlg";
    int height = -11;
    int weight = Normal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const Font&) const = default;
};
