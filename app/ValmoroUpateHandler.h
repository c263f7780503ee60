#pragma once
#include "app/IUpdatesHandler.h"

#include <string>

// Starts the program "Updater" beside the terminal with one switch, without
// waiting for it.
class ValmoroUpateHandler : public IUpdatesHandler {
public:
    static constexpr wchar_t kUpdaterProgram[] = L"Updater";

    void AskToUpdate() override;   // "/asktoupdate"
    void RunHidden() override;     // "/hidden"
    void Check() override;         // "/check"

private:
    static void RunUpdater(const std::wstring& switchText);
};
