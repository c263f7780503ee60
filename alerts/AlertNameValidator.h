#pragma once
#include "platform/controls/ITextValidator.h"

class AlertModule;

// Judges a new alert name. The plain rule: not empty and no local alert has
// it. For the selected alert of the manager (the ribbon's name box) the
// alert's own present name is accepted, and a cloud alert's name is judged
// against the other cloud alerts.
class AlertNameValidator : public ITextValidator {
public:
    enum EScope { AnyAlert, SelectedAlert };

    explicit AlertNameValidator(AlertModule& module, EScope scope = AnyAlert) : m_module(&module), m_scope(scope) {}
    // Judges by the module of the process at each call (a validator that may
    // outlive a module: the ribbon's).
    explicit AlertNameValidator(EScope scope) : m_module(nullptr), m_scope(scope) {}

    bool IsValid(const std::wstring& text) override;
    void ShowError(const std::wstring& text) override;

private:
    AlertModule* m_module;
    EScope m_scope;
};
