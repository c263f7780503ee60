#pragma once
#include <string>
#include <vector>

// What the program had to tell the user as it ended (what the save of the
// last session did then), kept in the user's folder until the next start
// tells it: a popup shown while the window closes would go with it.
class UntoldNotices {
public:
    static constexpr const wchar_t* kFileName = L"UntoldNotices.state";

    // Adds `text` to those kept in `userFolder`; false when it could not be kept.
    static bool Keep(const std::wstring& userFolder, const std::wstring& text);
    // The kept texts, in the order kept; none are kept afterwards.
    static std::vector<std::wstring> Take(const std::wstring& userFolder);
};
