#pragma once

// The edition's part of the general commands. Stand-in until the command targets arrive.
class CmdTargetGeneralProcessor {
public:
    CmdTargetGeneralProcessor() = default;
    CmdTargetGeneralProcessor(const CmdTargetGeneralProcessor&) = delete;
    CmdTargetGeneralProcessor& operator=(const CmdTargetGeneralProcessor&) = delete;
    virtual ~CmdTargetGeneralProcessor() = default;
};
