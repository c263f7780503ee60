#pragma once
#include "platform/core/Settings.h"
#include "platform/core/SettingsSalvage.h"

#include <string>

// Reader of the older desktop layout: root "Desktop" holds the panel entries
// and "Consumers" directly.
//
// The names the desktop holds (panel names, module names) are answered as
// the file holds them; whoever turns one into a path checks it with
// OPath::IsSafePathComponent.
class SessionStateReaderImpl_Ver0 {
public:
    SessionStateReaderImpl_Ver0() = default;
    virtual ~SessionStateReaderImpl_Ver0();

    virtual bool Load(const std::wstring& path);
    // For a file that does not load: reads what still reads of it
    // (SettingsSalvage), `report` saying what was lost.
    virtual bool Salvage(const std::wstring& path, SettingsSalvage::Report& report);
    // The node whose unnamed children are the panel entries.
    virtual Settings& GetDesktopNode();
    // The consumers' states; an invalid node when the file has none.
    virtual Settings& GetConsumersNode();
    // Why the last load failed, in words for the user.
    const std::wstring& GetError() const { return m_error; }

protected:
    // Loads the tree with that root; on failure the tree is left empty and
    // m_error says why. Nothing is logged: a newer layout tries the older one
    // first, and logs the reason it tells the user (LogFailure).
    bool LoadWithRoot(const std::wstring& path, const std::wstring& rootName);
    bool SalvageWithRoot(const std::wstring& path, const std::wstring& rootName, SettingsSalvage::Report& report);
    // Logs m_error for a file that exists.
    void LogFailure(const std::wstring& path) const;
    // The named child, or an invalid node when there is none.
    Settings& FindChild(Settings& node, const std::wstring& name);

    Settings m_settings;
    std::wstring m_error;
    // Answered for nodes the file lacks.
    Settings m_missing{Settings::InvalidVariable};
};
