#pragma once
#include "app/GlobalSettingsV4Plura.h"

// The global settings of this edition: they also offer the position of the
// screen tabs.
class GlobalSettingsV4ORBIS : public GlobalSettingsV4Plura {
public:
    explicit GlobalSettingsV4ORBIS(IGlobalSettingsHost& host) : GlobalSettingsV4Plura(host) {}

    void AddEditionParameters(GeneralSettingsGroupBase& group, Settings& node) override;
};
