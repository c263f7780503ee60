#pragma once
#include "platform/core/SessionStateReader.h"
#include "platform/core/Settings.h"

#include <string>

// A last session file that does not load: what of it still reads
// (SessionStateReader::Salvage), with the screens of its folder that it no
// longer names, and what the user is told of what was lost. The screens
// keep the file's order and active screen where it still names them; an
// entry whose name a bad byte spoilt takes the name of the folder's screen
// it stands for, where the folder tells which (the rest of the name fits
// it, or it is the one screen left), and keeps its place.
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
    // What was read of the file (or of its folder alone) and what was
    // lost, from a leading space.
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
    // Whether `name` may be what `spoilt` said before bad bytes turned parts
    // of it into replacement characters.
    static bool FitsSpoiltName(const std::wstring& spoilt, const std::wstring& name);
};
