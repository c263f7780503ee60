#pragma once
#include "platform/kit/ControlEdit.h"

#include <memory>
#include <string>

class ITextValidator;

// A ribbon edit box whose typed text is judged before it is taken: a text
// the validator refuses is not confirmed, and the user is told why.
class RibbonEditExControl : public ControlEdit {
public:
    // What the box takes: any text, or a number only.
    enum class ValueType { Text = 0, Number = 1 };

    explicit RibbonEditExControl(ValueType valueType = ValueType::Text) : m_valueType(valueType) {}

    int GetLeftOffset() const { return m_leftOffset; }
    void SetLeftOffset(int offset) { m_leftOffset = offset; }
    void SetupTextValueValidator(std::shared_ptr<ITextValidator> validator) { m_validator = std::move(validator); }
    const std::shared_ptr<ITextValidator>& GetValidator() const { return m_validator; }
    // True when `text` may be confirmed; a refused one shows the reason.
    bool AcceptText(const std::wstring& text) override;

private:
    ValueType m_valueType;
    int m_leftOffset = 0;
    std::shared_ptr<ITextValidator> m_validator;
};
