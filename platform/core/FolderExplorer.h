#pragma once
#include <functional>
#include <string>
#include <vector>

// Opens a folder in the desktop's file manager: "xdg-open <absolute path>",
// started with an argument list, never through a shell. Tests replace the
// launcher so that nothing is started.
class FolderExplorer {
public:
    // (program, arguments with the program first) -> 0 or the error number.
    using Launcher = std::function<int(const std::string& program, const std::vector<std::string>& arguments)>;

    // False, logged, when the folder does not exist or the opener cannot be
    // started.
    static bool Explore(const std::wstring& folder);
    // An empty launcher restores the real one.
    static void SetLauncherForTests(Launcher launcher);
};
