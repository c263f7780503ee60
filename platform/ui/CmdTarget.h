#pragma once

// Base of the objects that handle ribbon commands. Stand-in until the window
// layer brings message maps; the shell only holds targets and hands them out.
class CmdTarget {
public:
    CmdTarget() = default;
    CmdTarget(const CmdTarget&) = delete;
    CmdTarget& operator=(const CmdTarget&) = delete;
    virtual ~CmdTarget() = default;
};
