/*
 * Accepts or refuses an alert name and shows the message for a refusal.
 */
#include "alerts/AlertNameValidator.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertTexts.h"
#include "alerts/IAlertListRow.h"

bool AlertNameValidator::IsValid(const std::wstring& text)
{
    AlertModule* module = m_module ? m_module : AlertModule::Instance();
    if (text.empty() || !module)
        return false;
    if (m_scope == SelectedAlert) {
        // The unchanged name passes before the duplicate tests, which could otherwise find the
        // selected alert itself.
        if (text == module->GetSelectedRowAlertName())
            return true;
        // A selected alert of another kind falls through to the plain rule.
        if (module->GetSelectedRowKind() == IAlertListRow::kCloud)
            return !module->CloudAlertNameExists(text);
    }
    return module->AlertNameAvailable(text);
}

void AlertNameValidator::ShowError(const std::wstring& text)
{
    if (text.empty())
        ShowAlertError(L"Nie zmieniono nazwy alertu ponieważ\npusta nazwa jest niedozwolona\n");
    else
        ShowAlertError(L"Nie zmieniono nazwy alertu ponieważ\nalert o nazwie \"" + text + L"\" już istnieje\n");
}
