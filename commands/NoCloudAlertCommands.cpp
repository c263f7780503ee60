/*
 * Asks the user to confirm the removal and reports true only for Yes; it deletes nothing itself.
 */
#include "commands/NoCloudAlertCommands.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/DialogStyles.h"

bool NoCloudAlertCommands::RemoveAllAlerts()
{
    const int answer =
        MessageBox(nullptr, L"Nastąpi usunięcie wszystkich alertów.\nKontynuować?", L"", MB_YESNO | MB_ICONQUESTION);
    return answer == static_cast<int>(IDYES);
}
