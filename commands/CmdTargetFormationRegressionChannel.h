#pragma once
#include "commands/CmdTargetFormationBase.h"

// The regression channel: the price it is computed from, its kind and its
// deviation multiplier.
class CmdTargetFormationRegressionChannel : public CmdTargetFormationBase {
public:
    // Prices, in the order of their menu.
    static constexpr unsigned kOpen = 33505;
    static constexpr unsigned kLow = 33506;
    static constexpr unsigned kHigh = 33507;
    static constexpr unsigned kClose = 33508;
    // Kinds.
    static constexpr unsigned kRaff = 33509;
    static constexpr unsigned kStandardDeviation = 33510;
    static constexpr unsigned kMeanDeviation = 33511;
    static constexpr unsigned kPricePopup = 33492;
    static constexpr unsigned kKindPopup = 33493;
    static constexpr unsigned kDeviation = 33494;

    CmdTargetFormationRegressionChannel();

private:
    void OnPrice(unsigned id);
    void OnUpdatePrice(CmdUI* ui);
    void OnKind(unsigned id);
    void OnUpdateKind(CmdUI* ui);

    DECLARE_MESSAGE_MAP()
};
