#pragma once
#include "commands/ICloudAlertCommands.h"

// The cloud alerts while the program has none: no cloud alert exists, and
// removing all of them still asks the user, whose answer covers the local
// alerts too.
class NoCloudAlertCommands : public ICloudAlertCommands {
public:
    std::optional<CloudAlert> CheckIfAlertExist(int) const override { return std::nullopt; }
    int GetCloudAlertsCount() const override { return 0; }
    void SetSelectedAlertOption(int, bool) override {}
    bool RenameSelectedAlert(const std::wstring&) override { return false; }
    std::wstring GetSelectedAlertName() const override { return {}; }
    void ShowAlertDefinitionDialog(bool, int) override {}
    bool RemoveAllAlerts() override;
};
