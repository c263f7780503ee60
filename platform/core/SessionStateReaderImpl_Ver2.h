#pragma once
#include "platform/core/SessionStateReaderImpl_Ver1.h"

// Reader of the current desktop layout (root "LastSession" with "Desktop" and
// "ModulesStates"); it falls back on the older layout node by node, so a file
// with root "Desktop" still gives its panels and consumers' states.
class SessionStateReaderImpl_Ver2 : public SessionStateReaderImpl_Ver1 {
public:
    bool Load(const std::wstring& path) override;
    bool Salvage(const std::wstring& path, SettingsSalvage::Report& report) override;
    Settings& GetDesktopNode() override;
    Settings& GetConsumersNode() override;
    // The states of the program's own modules; invalid in the older layout.
    virtual Settings& GetModulesStatesNode();
};
