#pragma once
#include "platform/core/SessionStateReader.h"
#include "platform/core/Settings.h"

#include <string>

// A last session file that does not load: what of it still reads
// (SessionStateReader::Salvage), with the screens of its folder that it no
// longer names, and what the user is told of what was lost. The screens
// keep the file's order and active screen where it still names them; an
// entry whose name a bad byte spoilt gives way to the folder's own file.
class RecoveredSession {
public:
    // Reads what it can of `path`; call before the file is moved aside.
    explicit RecoveredSession(const std::wstring& path);

    // The panel entries to open; none when neither the file nor the folder
    // gives a screen.
    Settings& GetDesktop() { return m_desktop; }
    // The reader of what the file still gave, for the modules' states; null
    // when nothing of it reads.
    SessionStateReader* GetReader() { return m_salvaged ? &m_reader : nullptr; }
    bool HasAnything() const { return m_salvaged || m_desktop.ChildCount() != 0; }
    // What the user is told after the load: why the file did not load
    // (`error`), where it was kept (`kept`, empty when it could not be), what
    // was read of it and what was lost.
    std::wstring Describe(const std::wstring& error, const std::wstring& kept);
    // Whether something of the file itself reads.
    bool IsSalvaged() const { return m_salvaged; }
    // What was read of the file and what was lost, from a leading space.
    std::wstring DescribeSalvaged();

private:
    std::wstring m_path;
    SessionStateReader m_reader;
    SettingsSalvage::Report m_report;
    bool m_salvaged = false;
    Settings m_desktop;
    // The screens taken from the folder alone, by commas.
    std::wstring m_fromFolder;

    void CollectPanels();
};
