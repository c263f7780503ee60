#pragma once
#include <string>
#include <vector>

// Starts the programs that come with the terminal (the updater, the news
// viewer) and the user's browser. Never through a shell: the arguments go to
// the program as they are. The caller does not wait; the child is reaped in
// the background.
class ExternalProgram {
public:
    // Starts <program folder>/<name> with the program folder as working
    // folder. The name must be a single safe file name. A program that is
    // missing is logged once per name; false when nothing was started.
    static bool StartFromProgramFolder(const std::wstring& name, const std::vector<std::wstring>& arguments);
    // Opens an http or https address in the user's browser ("xdg-open").
    static bool OpenWebAddress(const std::wstring& address);
};
