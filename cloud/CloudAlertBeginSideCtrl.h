#pragma once
#include "cloud/CloudAlertComboCtrl.h"

// The side a both-sided cloud alert starts from: 0 "Kupno", 1 "Sprzedaż",
// 2 "Obie". Shown for the user's orientation; the service's request has no
// field for it.
class CloudAlertBeginSideCtrl : public CloudAlertComboCtrl {
public:
    // Fills the list and chooses "Obie".
    void Fill();
    // "błąd" for a side it does not know.
    static std::wstring SideName(int side);
};
