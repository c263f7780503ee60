#pragma once
#include "app/ConsumerManager.h"

// The edition's consumer manager: also registers the settings groups of the
// transaction-list, transactions-monitor, details and offers consumers.
class ConsumerManagerV4Orbis : public ConsumerManager {
public:
    ConsumerManagerV4Orbis() = default;

protected:
    void RegisterBuiltInSettingsGroups() override;
};
