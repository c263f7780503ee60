#pragma once
#include <string>
#include <vector>

// Starts another program, never through a shell: the arguments reach it as
// they are. The caller does not wait; the child is reaped in the background.
class ProcessLauncher {
public:
    // `arguments` starts with the program's own name. `searchPath` looks the
    // program up in PATH; a non-empty `workingFolder` becomes the child's
    // working folder. 0 when started, else the error number.
    static int Spawn(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingFolder, bool searchPath);
};
