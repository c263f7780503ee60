/*
 * Forwards each call to one SessionStateReaderImpl_Ver2, which holds the loaded tree and the error
 * text. The nodes are references into that object, so they must not outlive it or be kept across
 * another Load or Salvage.
 */
#include "platform/core/SessionStateReader.h"

SessionStateReader::SessionStateReader()
    : m_impl(std::make_shared<SessionStateReaderImpl_Ver2>())
{
}

bool SessionStateReader::Load(const std::wstring& path)
{
    return m_impl->Load(path);
}

bool SessionStateReader::Salvage(const std::wstring& path, SettingsSalvage::Report& report)
{
    return m_impl->Salvage(path, report);
}

const std::wstring& SessionStateReader::GetError() const
{
    return m_impl->GetError();
}

Settings& SessionStateReader::GetDesktopNode()
{
    return m_impl->GetDesktopNode();
}

Settings& SessionStateReader::GetConsumersNode()
{
    return m_impl->GetConsumersNode();
}

Settings& SessionStateReader::GetModulesStatesNode()
{
    return m_impl->GetModulesStatesNode();
}
