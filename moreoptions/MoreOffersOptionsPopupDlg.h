#pragma once
#include "moreoptions/GridModuleOptions.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The offers' "Więcej opcji" (dialog 877): grid lines and colouring of the
// active offers window (group 3) and the colours and font of its price row
// (group 2).
class MoreOffersOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 877;

    MoreOffersOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                              std::unique_ptr<IMoreOptionsModule> module = MakeOffersOptionsModule());
};

// The manager of its "Więcej opcji" button.
using MoreOffersOptionsPopupManager = MoreOptionsPopupManager<MoreOffersOptionsPopupDlg>;
