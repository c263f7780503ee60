#pragma once
#include "commands/ICloudAlertCommands.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"

// A program without cloud alerts, for the alerts target's tests: no cloud
// alert exists, and removing all of them still asks the user, whose answer
// covers the local alerts too.
class NoCloudAlertCommands : public ICloudAlertCommands {
public:
    std::optional<CloudAlert> CheckIfAlertExist(int) const override { return std::nullopt; }
    int GetCloudAlertsCount() const override { return 0; }
    void SetSelectedAlertOption(int, bool) override {}
    bool RenameSelectedAlert(const std::wstring&) override { return false; }
    std::wstring GetSelectedAlertName() const override { return {}; }
    void ShowAlertDefinitionDialog(bool, int) override {}
    bool RemoveAllAlerts() override
    {
        const int answer =
            MessageBox(nullptr, L"Nastąpi usunięcie wszystkich alertów.\nKontynuować?", L"", MB_YESNO | MB_ICONQUESTION);
        return answer == static_cast<int>(IDYES);
    }
};
