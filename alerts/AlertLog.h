#pragma once
#include <string>

// The source of the alert engine's error lines.
inline constexpr wchar_t kAlertsLogSource[] = L"Valmoro 4";

// The alert log: what happened to local alerts, written as information lines
// of the program's log, only in the edition that keeps it (code 11).
class AlertLog {
public:
    enum Kind {
        Added = 0,
        Edited = 1,
        Generated = 2,
        Removed = 3,
        IncompleteRemoved = 4,
    };
    static constexpr int kLoggingEdition = 11;

    // The kind's prefix followed by `text`; other kinds have no prefix.
    static void AddLog(int kind, const std::wstring& text);
    // Whether lines are written at all, for callers whose text costs.
    static bool IsEnabled();
};
