/*
 * Reads the newer layout and falls back on the older one, for loading, for salvage and for finding
 * nodes.
 */
#include "platform/core/SessionStateReaderImpl_Ver2.h"

#include "platform/core/SettingsFile.h"

bool SessionStateReaderImpl_Ver2::Load(const std::wstring& path)
{
    if (LoadWithRoot(path, L"LastSession"))
        return true;
    // The second attempt clears m_error, so the first reason is kept here. A damaged file with
    // root "LastSession" fails that attempt with the other-root error, and the kept reason is then
    // the one reported.
    const std::wstring newestLayoutError = m_error;
    if (LoadWithRoot(path, L"Desktop"))
        return true;
    // The reason of the layout whose root the file has; neither: no desktop.
    if (m_error == SettingsFile::OtherRootError(L"Desktop"))
        m_error = newestLayoutError == SettingsFile::OtherRootError(L"LastSession") ? L"to nie jest plik pulpitu"
                                                                                : newestLayoutError;
    LogFailure(path);
    return false;
}

bool SessionStateReaderImpl_Ver2::Salvage(const std::wstring& path, SettingsSalvage::Report& report)
{
    // SalvageWithRoot clears the tree, so nothing from a failed first try is mixed into the
    // second.
    return SalvageWithRoot(path, L"LastSession", report) || SalvageWithRoot(path, L"Desktop", report);
}

Settings& SessionStateReaderImpl_Ver2::GetDesktopNode()
{
    Settings& desktop = FindChild(m_settings, L"Desktop");
    // A file whose root is the desktop itself has no such child, and the root is answered instead.
    return desktop.IsValid() ? desktop : m_settings;
}

Settings& SessionStateReaderImpl_Ver2::GetConsumersNode()
{
    Settings& states = GetModulesStatesNode();
    return FindChild(states.IsValid() ? states : m_settings, L"Consumers");
}

Settings& SessionStateReaderImpl_Ver2::GetModulesStatesNode()
{
    return FindChild(m_settings, L"ModulesStates");
}
