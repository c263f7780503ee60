#include "platform/core/SessionStateReaderImpl_Ver0.h"

#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"

SessionStateReaderImpl_Ver0::~SessionStateReaderImpl_Ver0() = default;

bool SessionStateReaderImpl_Ver0::Load(const std::wstring& path)
{
    return LoadWithRoot(path, L"Desktop");
}

Settings& SessionStateReaderImpl_Ver0::GetDesktopNode()
{
    return m_settings;
}

Settings& SessionStateReaderImpl_Ver0::GetConsumersNode()
{
    return FindChild(m_settings, L"Consumers");
}

bool SessionStateReaderImpl_Ver0::LoadWithRoot(const std::wstring& path, const std::wstring& rootName, bool quiet)
{
    m_settings.Clear();
    if (!quiet)
        return m_settings.LoadFromFile(path, rootName);
    std::string bytes;
    std::wstring error;
    return OFiles::ReadFile(path, bytes, Markup::kMaxDocumentBytes) && m_settings.LoadFromUtf8(bytes, rootName, error);
}

Settings& SessionStateReaderImpl_Ver0::FindChild(Settings& node, const std::wstring& name)
{
    return node.IsValid() && node.Exists(name) ? node[name] : m_missing;
}
