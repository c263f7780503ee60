/*
 * Adjusts the wizard's buttons once the base class has created them, then gives the sheet the
 * program's icons when there is a mediator.
 */
#include "app/ChooseAssetChartParamsSheet.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

bool ChooseAssetChartParamsSheet::OnInitDialog()
{
    const bool result = MFCPropertySheet::OnInitDialog();
    Wnd* back = nullptr;
    Wnd* forward = nullptr; // Next or Finish, whichever shows
    for (Wnd* child : GetChildren()) {
        // Asks the child itself whether it is a button, so that another kind of control with a
        // matching id is passed over.
        if (!(child->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON))
            continue;
        if (child->GetDlgCtrlID() == kBack)
            back = child;
        else if ((child->GetDlgCtrlID() == kNext || child->GetDlgCtrlID() == kFinish) &&
                 (child->GetStyle() & WS_VISIBLE))
            forward = child;
    }
    if (back && forward) {
        CRect backRect = back->GetWindowRect();
        const CRect forwardRect = forward->GetWindowRect();
        // Touching buttons have a gap of 0, so Back moves 3 pixels left. The rectangles are in
        // screen coordinates, while MoveWindow takes the parent's client coordinates.
        if (forwardRect.left - backRect.right < 3) {
            ScreenToClient(backRect);
            backRect.left -= 3;
            backRect.right -= 3;
            back->MoveWindow(backRect, false);
        }
    }
    if (GetPageCount() == 1 && forward)
        forward->SetWindowText(L"OK");
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetAppIcons(this);
    return result;
}
