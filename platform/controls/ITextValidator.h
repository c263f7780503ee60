#pragma once
#include <string>

// Judges a text the user typed into an edit box before it is taken, and
// tells the user why one was refused.
class ITextValidator {
public:
    virtual ~ITextValidator() = default;
    virtual bool IsValid(const std::wstring& text) = 0;
    virtual void ShowError(const std::wstring& text) = 0;
};
