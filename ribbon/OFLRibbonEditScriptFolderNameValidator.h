#pragma once
#include "platform/controls/ITextValidator.h"

// The folder name box: a typed name is taken only when the formula language
// renames the selected folder to it.
class OFLRibbonEditScriptFolderNameValidator : public ITextValidator {
public:
    bool IsValid(const std::wstring& text) override;
    // The box shows the library's name again; nothing to tell.
    void ShowError(const std::wstring& /*text*/) override {}
};
