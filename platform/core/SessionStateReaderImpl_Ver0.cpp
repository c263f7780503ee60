#include "platform/core/SessionStateReaderImpl_Ver0.h"

#include "platform/core/SettingsFile.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"

SessionStateReaderImpl_Ver0::~SessionStateReaderImpl_Ver0() = default;

bool SessionStateReaderImpl_Ver0::Load(const std::wstring& path)
{
    if (LoadWithRoot(path, L"Desktop"))
        return true;
    LogFailure(path);
    return false;
}

Settings& SessionStateReaderImpl_Ver0::GetDesktopNode()
{
    return m_settings;
}

Settings& SessionStateReaderImpl_Ver0::GetConsumersNode()
{
    return FindChild(m_settings, L"Consumers");
}

bool SessionStateReaderImpl_Ver0::LoadWithRoot(const std::wstring& path, const std::wstring& rootName)
{
    m_settings.Clear();
    m_error.clear();
    return SettingsFile::Read(m_settings, path, rootName, m_error);
}

void SessionStateReaderImpl_Ver0::LogFailure(const std::wstring& path) const
{
    if (OFiles::FileExists(path))
        Log::WriteError(L"Nie udało się wczytać pulpitu z pliku " + path + L": " + m_error, L"Valmoro 4",
                        L"SessionStateReader::Load", __LINE__);
}

Settings& SessionStateReaderImpl_Ver0::FindChild(Settings& node, const std::wstring& name)
{
    return node.IsValid() && node.Exists(name) ? node[name] : m_missing;
}
