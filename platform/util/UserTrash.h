#pragma once
#include <functional>
#include <string>

// The user's trash (on Linux the freedesktop.org Trash): what a save would
// otherwise have to delete goes there, where the file manager shows it and
// can put it back. The window backend installs the real trash; without it
// nothing can be moved there, and what would go stays where it is.
class UserTrash {
public:
    // Moves `path` (a file, a folder with all it holds, or a link, never
    // followed) to the trash; false with `error` in words for the user when
    // it stays where it was.
    static bool Move(const std::wstring& path, std::wstring& error);

    using Mover = std::function<bool(const std::wstring& path, std::wstring& error)>;
    // An empty mover: no trash.
    static void SetBackend(Mover mover);
};
