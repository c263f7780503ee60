#include "platform/kit/ControlsUpdate.h"

#include "platform/kit/Controls.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"

bool UpdateControlsCommandUI(const Controls& controls, CmdTarget& target)
{
    bool changed = false;
    for (int i = 0; i < controls.GetCount(); ++i) {
        Control* control = controls.GetAt(i);
        // Hidden controls are asked too: an update handler may be the one
        // that shows its control.
        if (control->GetID() == 0 || (control->GetFlags() & xtpFlagManualUpdate))
            continue;
        const bool wasVisible = control->IsVisible();
        CmdUI update(control->GetID());
        update.DoUpdate(target, true);
        changed = control->ApplyCmdUI(update) || changed;
        changed = changed || control->IsVisible() != wasVisible;
    }
    return changed;
}
