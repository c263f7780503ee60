#pragma once
#include "platform/controls/ITextValidator.h"

#include <functional>
#include <string>

// Judges a name typed into a style-edit name box against the style being
// edited: an empty name, or one another style of its kind has, is refused
// and the reason shown.
class StyleNameValidator : public ITextValidator {
public:
    using ShowMessage = std::function<void(const std::wstring& text)>;
    // Without `show` the reason goes to a message box.
    explicit StyleNameValidator(ShowMessage show = {}) : m_show(std::move(show)) {}

    bool IsValid(const std::wstring& text) override;
    void ShowError(const std::wstring& text) override;

private:
    ShowMessage m_show;
    std::wstring m_reason;
};
