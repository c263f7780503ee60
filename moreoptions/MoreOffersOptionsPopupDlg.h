#pragma once
#include "moreoptions/GridModuleOptions.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The offers' "Więcej opcji" (dialog 877): grid lines and colouring of the
// active offers window (group 3) and the colours and font of its price row
// (group 2). Its headings' lines run under their captions.
class MoreOffersOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 877;

    MoreOffersOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                              std::unique_ptr<IMoreOptionsModule> module = MakeOffersOptionsModule());

protected:
    // Its three headings are underlined across the popup's width.
    bool OnInitDialog() override;
};

// The manager of its "Więcej opcji" button.
using MoreOffersOptionsPopupManager = MoreOptionsPopupManager<MoreOffersOptionsPopupDlg>;
