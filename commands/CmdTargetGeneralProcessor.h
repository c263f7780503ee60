#pragma once

class CmdUI;
class IGeneralCommandHost;

// The edition's part of the general commands: what differs between
// editions. Made by the edition factory for the general command target.
class CmdTargetGeneralProcessor {
public:
    CmdTargetGeneralProcessor() = default;
    CmdTargetGeneralProcessor(const CmdTargetGeneralProcessor&) = delete;
    CmdTargetGeneralProcessor& operator=(const CmdTargetGeneralProcessor&) = delete;
    virtual ~CmdTargetGeneralProcessor() = default;

    // "Pełny arkusz (F4)" outside the news view.
    virtual void OnUpdateOrdersSheet(CmdUI* ui, const IGeneralCommandHost& host) = 0;
    // "Uruchom": no external program in the base edition.
    virtual void OnRunExternalProgram() {}
    virtual void OnUpdateRunExternalProgram(CmdUI* ui);
};
