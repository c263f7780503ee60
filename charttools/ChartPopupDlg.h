#pragma once
#include "ribbon/OkCancelPopupDlg.h"

// The chart popups' base: the ribbon's OK/Cancel popup.
class ChartPopupDlg : public OkCancelPopupDlg {
public:
    using OkCancelPopupDlg::OkCancelPopupDlg;
};
