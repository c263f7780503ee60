#pragma once
#include "cloud/CloudAlertComboCtrl.h"

// The operator of one side of a cloud alert; the index is the operator code.
class CloudAlertOperatorKindCtrl : public CloudAlertComboCtrl {
public:
    void Fill();
    // "wybierz" for -1 (none), "błąd" for a code it does not know.
    static std::wstring OperatorName(int code);
};
