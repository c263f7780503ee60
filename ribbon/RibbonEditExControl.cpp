#include "ribbon/RibbonEditExControl.h"

#include "platform/controls/ITextValidator.h"
#include "platform/util/TextHelper.h"

bool RibbonEditExControl::AcceptText(const std::wstring& text)
{
    double number = 0.0;
    if (m_valueType == ValueType::Number && !TextHelper::ToDouble(text, number))
        return false;
    if (!m_validator || m_validator->IsValid(text))
        return true;
    m_validator->ShowError(text);
    return false;
}
