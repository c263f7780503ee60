#pragma once
#include "moreoptions/TransactionsMonitorOptionsModule.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The transactions monitor's "Więcej opcji" (dialog 882): grid lines and the
// colouring mode of the active monitor (group 2).
class MoreTransactionsMonitorOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 882;

    MoreTransactionsMonitorOptionsPopupDlg(
        Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
        std::unique_ptr<IMoreOptionsModule> module = std::make_unique<TransactionsMonitorOptionsModule>());
};

// The manager of its "Więcej opcji" button.
using MoreTransactionsMonitorOptionsPopupManager = MoreOptionsPopupManager<MoreTransactionsMonitorOptionsPopupDlg>;
