#include "app/ValmoroUpateHandler.h"

#include "app/ExternalProgram.h"

bool ValmoroUpateHandler::AskToUpdate()
{
    return RunUpdater(L"/asktoupdate");
}

bool ValmoroUpateHandler::RunHidden()
{
    return RunUpdater(L"/hidden");
}

bool ValmoroUpateHandler::Check()
{
    return RunUpdater(L"/check");
}

bool ValmoroUpateHandler::RunUpdater(const std::wstring& switchText)
{
    // Not waited for: the updater runs on its own; a missing one is logged.
    return ExternalProgram::StartFromProgramFolder(kUpdaterProgram, {switchText});
}
