#pragma once
#include <string>
#include <vector>

// What the test plug-ins were asked to do, in order, across every library of
// the test process: the test program and the plug-ins link this one shared
// library, so they see one log. Any thread.
class PluginEventLog {
public:
    // "<plug-in name>:<event>", e.g. "Test Provider A:StopWork".
    static void Add(const std::string& event);
    // The events since the last Take, oldest first; empties the log.
    static std::vector<std::string> Take();
};
