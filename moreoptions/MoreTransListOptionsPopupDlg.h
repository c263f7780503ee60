#pragma once
#include "moreoptions/GridModuleOptions.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The transaction list's "Więcej opcji" (dialog 881): grid lines and the
// colouring mode (rows, columns, tendencies) of the active list (group 6).
class MoreTransListOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 881;

    MoreTransListOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                                 std::unique_ptr<IMoreOptionsModule> module = MakeTransListOptionsModule());
};

// The manager of its "Więcej opcji" button.
using MoreTransListOptionsPopupManager = MoreOptionsPopupManager<MoreTransListOptionsPopupDlg>;
