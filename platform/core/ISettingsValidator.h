#pragma once

class Settings;

// One upgrade step of a settings node: carries a node of an older version to
// the version it answers.
class ISettingsValidator {
public:
    virtual ~ISettingsValidator() = default;                   // slot 0
    // True when the node was changed.
    virtual bool Validate(Settings& node) = 0;                  // slot 1
    // The version of a node after this step.
    virtual unsigned GetVersion() const = 0;                    // slot 2
};
