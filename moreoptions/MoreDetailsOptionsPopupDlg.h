#pragma once
#include "moreoptions/GridModuleOptions.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The details' "Więcej opcji" (dialog 879): grid lines and the colouring
// mode of the active details window (group 2).
class MoreDetailsOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 879;

    MoreDetailsOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                               std::unique_ptr<IMoreOptionsModule> module = MakeDetailsOptionsModule());
};

// The manager of its "Więcej opcji" button.
using MoreDetailsOptionsPopupManager = MoreOptionsPopupManager<MoreDetailsOptionsPopupDlg>;
