#pragma once
#include "platform/core/ISettingsValidator.h"

// Version 1 -> 2 of the alerts' general settings: the SMTP node is renamed
// "smtpServerParameters" and gains "port" (25) and "encryption" (none), and
// "destinationAddress" moves to the root. At every version a sound path that
// is empty or names no file becomes the sound shipped beside the program.
class AlertsGeneralSettingsNodeValidator_ver2 : public ISettingsValidator {
public:
    bool Validate(Settings& node) override;
    unsigned GetVersion() const override { return 2; }

private:
    void UpgradeFromVersion1(Settings& node) const;
};
