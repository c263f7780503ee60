#pragma once
#include "platform/controls/DoubleEditCtrl.h"

// The value edit of a Fibonacci level: percent with two decimals, shown
// with a '%' while the edit does not have the focus ("61.80%") and without
// it while the user types ("61.80"). Leaving the edit writes the number
// typed back in that form; text that is no number gives the value shown
// before, and so does GetLevelValue meanwhile.
class FiboLevelEditControl : public DoubleEditCtrl {
public:
    static constexpr int kDecimals = 2;

    // Below 0 gives 0 when negative values are not allowed.
    void SetValue(double value, int precision) override;
    // The number typed, '%' signs left out.
    std::optional<double> GetValue() const override;
    // What the level takes: the number typed (0 for a negative one when
    // negatives are not allowed), else the value shown last.
    double GetLevelValue() const;

protected:
    void OnSetFocus(Wnd* other) override;
    void OnKillFocus(Wnd* other) override;

private:
    double Allowed(double value) const { return !NegativeValuesAllowed() && value < 0 ? 0.0 : value; }

    double m_shown = 0.0;
};
