#pragma once
#include "platform/controls/MFCPropertySheet.h"

// The chooser's wizard sheet: Back kept clear of Next/Finish, and a
// one-page run finishes with "OK".
class ChooseAssetChartParamsSheet : public MFCPropertySheet {
protected:
    bool OnInitDialog() override;
};
