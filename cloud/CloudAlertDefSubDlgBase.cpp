#include "cloud/CloudAlertDefSubDlgBase.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/Graphics.h"
#include "ribbon/KitColor.h"

void CloudAlertDefSubDlgBase::ActivateDefinitionDlg()
{
    if (auto* module = dynamic_cast<ModuleWndBase*>(GetParent()))
        module->Activate();
}

void CloudAlertDefSubDlgBase::OnSetFocus(Wnd* other)
{
    Dialog::OnSetFocus(other);
    ActivateDefinitionDlg();
    // As a dialog does, the panel hands the keys back to its control that
    // had them: a list just closed up keeps them, for the next key.
    if (other && other != this && DialogNavigation::ChildHolding(*this, other) && other->IsWindowVisible() &&
        other->IsWindowEnabled())
        other->SetFocus();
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

void CloudAlertDefSubDlgBase::PaintControlFrame(Graphics& graphics, const Wnd& control, int gap) const
{
    CRect frame = control.GetWindowRect();
    ScreenToClient(frame);
    frame.left -= gap;
    frame.top -= gap;
    frame.right += gap;
    frame.bottom += gap;
    graphics.DrawRectangle(frame, Pen{Pen::Solid, 1, IsWindowEnabled() ? KitColor(61) : DialogControl::Look::Border});
}
