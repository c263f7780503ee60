#pragma once

class CmdTarget;

// Style-edit mode as the frame sees it: while a display style is edited, a
// command target that is asked for commands before anything else.
class StyleEditModeHandler {
public:
    static CmdTarget* GetCmdTarget();
    static void SetCmdTarget(CmdTarget* target);
    static void LeaveEditStyleMode();
};
