#include "alerts/AlertNameValidator.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertTexts.h"
#include "alerts/IAlertListRow.h"

bool AlertNameValidator::IsValid(const std::wstring& text)
{
    if (text.empty())
        return false;
    if (m_scope == SelectedAlert) {
        if (text == m_module.GetSelectedRowAlertName())
            return true;
        if (m_module.GetSelectedRowKind() == IAlertListRow::kCloud)
            return !m_module.CloudAlertNameExists(text);
    }
    return m_module.AlertNameAvailable(text);
}

void AlertNameValidator::ShowError(const std::wstring& text)
{
    if (text.empty())
        ShowAlertError(L"Nie zmieniono nazwy alertu ponieważ\npusta nazwa jest niedozwolona\n");
    else
        ShowAlertError(L"Nie zmieniono nazwy alertu ponieważ\nalert o nazwie \"" + text + L"\" już istnieje\n");
}
