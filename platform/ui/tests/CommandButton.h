#pragma once
#include "platform/ui/CmdUI.h"
#include "platform/ui/Wnd.h"

// A control that shows what the update handlers of its frame say.
class CommandButton : public Wnd {
public:
    int updates = 0;

    void OnUpdateCmdUI(CmdTarget& target) override
    {
        ++updates;
        CmdUI ui(GetDlgCtrlID());
        ui.DoUpdate(target, true);
        EnableWindow(ui.GetEnabled().value_or(true));
        if (const auto text = ui.GetText())
            SetWindowText(*text);
    }
};
