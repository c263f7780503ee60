/*
 * Reads a settings file into one tree and answers nodes of it. Load and Salvage pass a root name
 * to LoadWithRoot and SalvageWithRoot, which derived readers can call with other roots; both clear
 * the tree first, so nothing of an earlier file remains.
 */
#include "platform/core/SessionStateReaderImpl_Ver0.h"

#include "platform/core/SettingsFile.h"
#include "platform/threading/Log.h"
#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"

SessionStateReaderImpl_Ver0::~SessionStateReaderImpl_Ver0() = default;

bool SessionStateReaderImpl_Ver0::Load(const std::wstring& path)
{
    if (LoadWithRoot(path, L"Desktop"))
        return true;
    LogFailure(path);
    return false;
}

bool SessionStateReaderImpl_Ver0::Salvage(const std::wstring& path, SettingsSalvage::Report& report)
{
    return SalvageWithRoot(path, L"Desktop", report);
}

Settings& SessionStateReaderImpl_Ver0::GetDesktopNode()
{
    // In this layout the root itself is the desktop node.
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

bool SessionStateReaderImpl_Ver0::SalvageWithRoot(const std::wstring& path, const std::wstring& rootName,
                                                  SettingsSalvage::Report& report)
{
    std::string bytes;
    m_settings.Clear();
    // A file that cannot be read stops here, with the tree empty and `report` untouched; this path
    // does not set m_error.
    return OFiles::ReadFile(path, bytes, Markup::kMaxDocumentBytes) &&
           SettingsSalvage::Read(m_settings, bytes, rootName, report);
}

void SessionStateReaderImpl_Ver0::LogFailure(const std::wstring& path) const
{
    // Load still returns false for a missing file, just without a log entry.
    if (OFiles::FileExists(path))
        Log::WriteError(L"Nie udało się wczytać pulpitu z pliku " + path + L": " + m_error, L"Valmoro 4",
                        L"SessionStateReader::Load", __LINE__);
}

Settings& SessionStateReaderImpl_Ver0::FindChild(Settings& node, const std::wstring& name)
{
    // Exists is asked first, so operator[] is used just for a child that is there.
    return node.IsValid() && node.Exists(name) ? node[name] : m_missing;
}
