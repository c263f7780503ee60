#include "app/RecoveredSession.h"

#include "app/AlertFrameHooks.h"
#include "app/OwnedFolder.h"
#include "platform/core/SettingsIterator.h"
#include "platform/util/OPath.h"

#include <set>

RecoveredSession::RecoveredSession(const std::wstring& path) : m_path(path)
{
    m_salvaged = m_reader.Salvage(path, m_report);
    CollectPanels();
}

void RecoveredSession::CollectPanels()
{
    const std::vector<std::wstring> panels = OwnedFolder::PanelsInFolder(OwnedFolder::FolderOf(m_path));
    std::set<std::wstring> inFolder(panels.begin(), panels.end());
    if (m_salvaged) {
        Settings& read = m_reader.GetDesktopNode();
        SettingsIterator it = read.IteratorUnnamed();
        while (it.Iterate()) {
            const std::wstring name(it.Current()[L"PanelName"]);
            if (name.find(L'\xFFFD') != std::wstring::npos)
                continue;
            m_desktop.AddUnnamed() = it.Current();
            inFolder.erase(name);
        }
        if (read.Exists(L"ShowHideRibbon"))
            m_desktop[L"ShowHideRibbon"] = static_cast<int>(read[L"ShowHideRibbon"]);
    }
    for (const std::wstring& name : inFolder) {
        m_desktop.AddUnnamed()[L"PanelName"] = name;
        m_fromFolder += (m_fromFolder.empty() ? L"" : L", ") + name;
    }
}

std::wstring RecoveredSession::Describe(const std::wstring& error, const std::wstring& kept)
{
    std::wstring told = L"Nie udało się wczytać ostatniej sesji (" + error + L"). " +
                        (kept.empty() ? L"Nie udało się jej odłożyć; przy zamknięciu zostanie zastąpiona."
                                      : L"Zachowano ją jako " + kept + L".");
    if (!HasAnything())
        return told + L" Otwarto pusty pulpit.";
    if (!m_salvaged)
        return told + L" Ekrany odtworzono z folderu " + OwnedFolder::FolderOf(m_path) +
               L"; ustawienia modułów (alerty, arkusz zleceń) zapisane w pliku sesji nie zostały wczytane.";
    return told + DescribeSalvaged();
}

std::wstring RecoveredSession::DescribeSalvaged()
{
    const std::wstring lost = m_report.Describe();
    std::wstring told = L" Z pliku wczytano to, co dało się odczytać" + (lost.empty() ? L"." : L"; " + lost + L".");
    if (!m_fromFolder.empty())
        told += L" Ekrany odtworzono z folderu " + OwnedFolder::FolderOf(m_path) + L": " + m_fromFolder + L".";
    if (const std::wstring alerts = AlertFrameHooks::DescribeSalvagedAlerts(m_report, m_reader.GetModulesStatesNode());
        !alerts.empty())
        told += L" " + alerts;
    return told;
}
