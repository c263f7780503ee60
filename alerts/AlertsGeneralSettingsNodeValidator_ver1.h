#pragma once
#include "platform/core/ISettingsValidator.h"

// Version 0 -> 1 of the alerts' general settings: "windowTime" was kept in
// milliseconds and becomes seconds.
class AlertsGeneralSettingsNodeValidator_ver1 : public ISettingsValidator {
public:
    bool Validate(Settings& node) override;
    unsigned GetVersion() const override { return 1; }
};
