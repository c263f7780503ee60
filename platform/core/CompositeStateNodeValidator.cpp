/*
 * Runs the attached validators in turn on the same node, so each sees what the earlier ones
 * changed, and reports the highest version among them. Null validators are dropped on attaching.
 */
#include "platform/core/CompositeStateNodeValidator.h"

#include <algorithm>

void CompositeStateNodeValidator::AttachAtomicValidator(std::shared_ptr<ISettingsValidator> validator)
{
    if (validator)
        m_validators.push_back(std::move(validator));
}

bool CompositeStateNodeValidator::Validate(Settings& node)
{
    bool changed = false;
    // Validate stands left of the ||, so an earlier change cannot short-circuit a later step.
    for (const auto& validator : m_validators)
        changed = validator->Validate(node) || changed;
    return changed;
}

unsigned CompositeStateNodeValidator::GetVersion() const
{
    unsigned version = 0;
    for (const auto& validator : m_validators)
        version = std::max(version, validator->GetVersion());
    return version;
}
