#pragma once
#include "moreoptions/TableOptionsModule.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

// The quote table's "Więcej opcji" (dialog 503): grid lines, how changes
// are highlighted, row and cursor colours and the colouring mode of the
// active table (group 6). Its tooltips are the base's.
class MoreTableOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 503;

    MoreTableOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                             std::unique_ptr<IMoreOptionsModule> module = std::make_unique<TableOptionsModule>());
};

// The manager of its "Więcej opcji" button.
using MoreTableOptionsPopupManager = MoreOptionsPopupManager<MoreTableOptionsPopupDlg>;
