#pragma once
#include "app/QuickAddInstrumentDlg.h"
#include "platform/ui/Wnd.h"

// Typed keys go to the quick-add window once the focus lies in it.
inline bool QuickAddHasFocus()
{
    const QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade();
    for (const Wnd* focus = Wnd::GetFocus(); quickAdd && focus; focus = focus->GetParent())
        if (focus == quickAdd)
            return true;
    return false;
}
