#pragma once
#include <string>

// The per-user folder that holds the single-instance lock and the hand-off
// socket: $XDG_RUNTIME_DIR, or, where it is unset (CI, plain ssh sessions), a
// folder of mode 0700 under /tmp named after the user id. Another user may
// create that name first, so a folder that is not a real directory owned by
// this user with mode 0700 is refused, never repaired.
class RuntimeFolder {
public:
    // The folder for the environment and /tmp; empty with the reason in
    // `error` when it is refused.
    static std::wstring Get(std::wstring& error);
    // The same rule with the environment value and /tmp given (tests).
    static std::wstring Resolve(const char* xdgRuntimeDir, const std::wstring& tmpFolder, std::wstring& error);

    // A directory (not a link) owned by this user with mode 0700.
    static bool IsPrivateFolder(const std::wstring& folder, std::wstring& error);
};
