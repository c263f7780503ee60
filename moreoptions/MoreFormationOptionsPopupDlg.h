#pragma once
#include "moreoptions/ChartOptionsModule.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The selected drawing's "Więcej opcji" (dialog 933): its base and
// extension lines, font size and colours (chart context 3).
class MoreFormationOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 933;

    MoreFormationOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                                 std::unique_ptr<IMoreOptionsModule> module = std::make_unique<ChartOptionsModule>(3));
};

// The manager of its "Więcej opcji" button.
using MoreFormationOptionsPopupManager = MoreOptionsPopupManager<MoreFormationOptionsPopupDlg>;
