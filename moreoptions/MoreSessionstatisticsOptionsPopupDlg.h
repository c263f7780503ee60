#pragma once
#include "moreoptions/SessionStatisticsOptionsModule.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The session statistics' "Więcej opcji" (dialog 884): grid lines, the
// highlight flags and colour, the four lists' font and background colours
// and the chart pane's colours. Nothing happens before the module exists.
class MoreSessionstatisticsOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 884;

    MoreSessionstatisticsOptionsPopupDlg(
        Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
        std::unique_ptr<IMoreOptionsModule> module = std::make_unique<SessionStatisticsOptionsModule>());
};

// The manager of its "Więcej opcji" button.
using MoreSessionstatisticsOptionsPopupManager = MoreOptionsPopupManager<MoreSessionstatisticsOptionsPopupDlg>;
