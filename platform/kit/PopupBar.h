#pragma once
#include "platform/kit/CommandBar.h"

// The bar a popup control opens.
class PopupBar : public CommandBar {
public:
    PopupBar() { SetPosition(BarPosition::Popup); }

    // A popup is at most the screen width divided by this.
    static double GetMaxWidthDivisor() { return s_maxWidthDivisor; }
    static void SetMaxWidthDivisor(double divisor) { s_maxWidthDivisor = divisor; }

private:
    static inline double s_maxWidthDivisor = 0;
};
