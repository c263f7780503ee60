#pragma once
#include "platform/controls/ITextValidator.h"

// The formula name box: a typed name is taken only when the formula
// language renames the open script to it.
class OFLRibbonEditScriptNameValidator : public ITextValidator {
public:
    bool IsValid(const std::wstring& text) override;
    // The box shows the library's name again; nothing to tell.
    void ShowError(const std::wstring& /*text*/) override {}
};
