#include "cloud/CloudAlertDefSubDlgBase.h"

#include "platform/core/ModuleWndBase.h"

void CloudAlertDefSubDlgBase::ActivateDefinitionDlg()
{
    if (auto* module = dynamic_cast<ModuleWndBase*>(GetParent()))
        module->Activate();
}

void CloudAlertDefSubDlgBase::OnSetFocus(Wnd* other)
{
    Dialog::OnSetFocus(other);
    ActivateDefinitionDlg();
}

void CloudAlertDefSubDlgBase::OnLButtonDown(unsigned flags, CPoint point)
{
    ActivateDefinitionDlg();
    Dialog::OnLButtonDown(flags, point);
}

void CloudAlertDefSubDlgBase::OnRButtonDown(unsigned flags, CPoint point)
{
    ActivateDefinitionDlg();
    Dialog::OnRButtonDown(flags, point);
}
