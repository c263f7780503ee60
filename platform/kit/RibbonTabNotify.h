#pragma once
#include "platform/kit/ControlNotify.h"
#include "platform/kit/RibbonControlTab.h"

class RibbonTab;

// What the ribbon bar sends its command target (WM_NOTIFY from the tab
// control, RibbonControlTab::ControlId) when another tab was selected; it
// names no control.
struct RibbonTabNotifyHeader : ControlNotifyHeader {
    static constexpr int SelectionChangedCode = 0xFDD9;
    RibbonTab* tab = nullptr;
};
