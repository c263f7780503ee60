#pragma once
#include "platform/core/ISettingsValidator.h"

#include <memory>
#include <vector>

// The upgrade steps of one kind of settings node, run in the order attached,
// so that a node of any older version reaches the newest in one pass.
class CompositeStateNodeValidator : public ISettingsValidator {
public:
    void AttachAtomicValidator(std::shared_ptr<ISettingsValidator> validator);
    // True when any step changed the node.
    bool Validate(Settings& node) override;
    // The newest version the steps lead to; 0 without steps.
    unsigned GetVersion() const override;

private:
    std::vector<std::shared_ptr<ISettingsValidator>> m_validators;
};
