#include "platform/core/PanelStateReaderImpl_Ver0.h"

PanelStateReaderImpl_Ver0::PanelStateReaderImpl_Ver0(const std::wstring& path)
    : m_loaded(m_settings.LoadFromFile(path, L"Panel"))
{
    if (m_loaded)
        m_iterator = m_settings.IteratorUnnamed();
}

PanelStateReaderImpl_Ver0::~PanelStateReaderImpl_Ver0() = default;

std::wstring PanelStateReaderImpl_Ver0::GetModuleName() const
{
    return ReadCurrent(L"ConsumerName");
}

std::wstring PanelStateReaderImpl_Ver0::GetWindowName() const
{
    return ReadCurrent(L"WindowName");
}

bool PanelStateReaderImpl_Ver0::IsLoaded() const
{
    return m_loaded;
}

bool PanelStateReaderImpl_Ver0::Iterate()
{
    m_onEntry = m_iterator && m_iterator->Iterate();
    return m_onEntry;
}

std::wstring PanelStateReaderImpl_Ver0::ReadCurrent(const std::wstring& key) const
{
    if (!m_onEntry)
        return {};
    const Settings& entry = m_iterator->Current();
    return static_cast<std::wstring>(entry[key]);
}
