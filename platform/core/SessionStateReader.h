#pragma once
#include "platform/core/SessionStateReaderImpl_Ver2.h"

#include <memory>
#include <string>

// Reads a desktop or last-session file of any layout through the newest
// reader. Nodes that the file lacks are answered as an invalid node
// (Settings::IsValid is false).
//
// Names are answered as the file holds them; whoever turns one into a path
// checks it with OPath::IsSafePathComponent.
class SessionStateReader {
public:
    SessionStateReader();

    bool Load(const std::wstring& path);
    // For a file that does not load: reads what still reads of it, so that
    // a spoilt byte or a cut costs only what it touches; `report` says what
    // was lost. False when nothing reads.
    bool Salvage(const std::wstring& path, SettingsSalvage::Report& report);
    // Why the last load failed, in words for the user.
    const std::wstring& GetError() const;
    Settings& GetDesktopNode();
    Settings& GetConsumersNode();
    Settings& GetModulesStatesNode();

private:
    std::shared_ptr<SessionStateReaderImpl_Ver2> m_impl;
};
