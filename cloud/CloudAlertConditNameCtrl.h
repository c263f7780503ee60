#pragma once
#include "cloud/CloudAlertComboCtrl.h"

// The condition of one side of a cloud alert: the item type, index 0
// "wybierz warunek" standing for none.
class CloudAlertConditNameCtrl : public CloudAlertComboCtrl {
public:
    static constexpr int kChangePercent = 6;

    void Fill();
    // The text of an item type; "błąd" for one it does not know.
    static std::wstring ConditionName(int itemType);

protected:
    COLORREF SelectedTextColor() const override;
};
