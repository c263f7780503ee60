#include "platform/core/SessionStateReaderImpl_Ver2.h"

bool SessionStateReaderImpl_Ver2::Load(const std::wstring& path)
{
    return LoadWithRoot(path, L"LastSession", true) || SessionStateReaderImpl_Ver1::Load(path);
}

Settings& SessionStateReaderImpl_Ver2::GetDesktopNode()
{
    Settings& desktop = FindChild(m_settings, L"Desktop");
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
