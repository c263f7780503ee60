#pragma once
#include "platform/kit/TabCtrl.h"

// The statistics window's tab control: its pages sit 2 pixels in from
// every edge under the tab row, and take no room while no tab is selected.
class SessionStatisticsTabCtrl : public TabCtrl {
public:
    static constexpr int kPageMargin = 2;

    CRect GetPageRect() const override;

protected:
    // The margins around the page are the control's own to fill.
    void OnPaint(Graphics& graphics) override;
};
