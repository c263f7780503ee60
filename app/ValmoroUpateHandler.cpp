#include "app/ValmoroUpateHandler.h"

#include "app/ExternalProgram.h"

void ValmoroUpateHandler::AskToUpdate()
{
    RunUpdater(L"/asktoupdate");
}

void ValmoroUpateHandler::RunHidden()
{
    RunUpdater(L"/hidden");
}

void ValmoroUpateHandler::Check()
{
    RunUpdater(L"/check");
}

void ValmoroUpateHandler::RunUpdater(const std::wstring& switchText)
{
    // Not waited for: the updater runs on its own; a missing one is logged.
    ExternalProgram::StartFromProgramFolder(kUpdaterProgram, {switchText});
}
