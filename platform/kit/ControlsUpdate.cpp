#include "platform/kit/ControlsUpdate.h"

#include "platform/kit/ControlEdit.h"
#include "platform/kit/Controls.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"

#include <string>
#include <tuple>

namespace {

// What an update may change of what the control shows.
auto ShownState(const Control& control)
{
    const auto* edit = dynamic_cast<const ControlEdit*>(&control);
    return std::make_tuple(control.GetEnabled(), control.GetChecked(), control.GetCaption(),
                           edit ? edit->GetEditText() : std::wstring());
}

} // namespace

bool UpdateControlsCommandUI(const Controls& controls, CmdTarget& target)
{
    bool changed = false;
    for (int i = 0; i < controls.GetCount(); ++i) {
        Control* control = controls.GetAt(i);
        if (!control->IsVisible() || control->GetID() == 0 || (control->GetFlags() & xtpFlagManualUpdate))
            continue;
        const auto before = ShownState(*control);
        CmdUI update(control->GetID());
        update.DoUpdate(target, true);
        control->ApplyCmdUI(update);
        changed = changed || ShownState(*control) != before;
    }
    return changed;
}
