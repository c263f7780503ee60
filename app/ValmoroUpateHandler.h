#pragma once
#include "app/IUpdatesHandler.h"

#include <string>

// Starts the program "Updater" beside the terminal with one switch, without
// waiting for it.
class ValmoroUpateHandler : public IUpdatesHandler {
public:
    static constexpr wchar_t kUpdaterProgram[] = L"Updater";

    bool AskToUpdate() override;   // "/asktoupdate"
    bool RunHidden() override;     // "/hidden"
    bool Check() override;         // "/check"

private:
    static bool RunUpdater(const std::wstring& switchText);
};
