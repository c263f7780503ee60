#include "ribbon/RibbonEditExControl.h"

#include "platform/controls/ITextValidator.h"

bool RibbonEditExControl::AcceptText(const std::wstring& text)
{
    if (!m_validator || m_validator->IsValid(text))
        return true;
    m_validator->ShowError(text);
    return false;
}
