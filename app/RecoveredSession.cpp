/*
 * Rebuilds a desktop from a session file that failed to load, using what can be salvaged from the
 * file and the screen names found in its desktop folder. The constructor does all the work: it
 * salvages first, then CollectPanels merges both sources into m_desktop and notes in m_fromFolder
 * the names taken from the folder. Describe and DescribeSalvaged afterwards turn that state into
 * the Polish message for the user.
 */
#include "app/RecoveredSession.h"

#include "app/AlertFrameHooks.h"
#include "app/DesktopFolder.h"
#include "platform/core/SettingsIterator.h"
#include "platform/util/OPath.h"

#include <algorithm>
#include <set>
#include <vector>

RecoveredSession::RecoveredSession(const std::wstring& path) : m_path(path)
{
    m_salvaged = m_reader.Salvage(path, m_report);
    CollectPanels();
}

void RecoveredSession::CollectPanels()
{
    const std::vector<std::wstring> panels = DesktopFolder::Panels(DesktopFolder::FolderOf(m_path));
    // Holds the folder's screens that no entry has claimed yet; each match removes its name, so a
    // screen is not handed out twice.
    std::set<std::wstring> unnamed(panels.begin(), panels.end());
    // The entries in the file's order; one whose name a bad byte spoilt
    // waits for the screen of the folder it stands for.
    std::vector<Settings> entries;
    if (m_salvaged) {
        Settings& read = m_reader.GetDesktopNode();
        SettingsIterator it = read.IteratorUnnamed();
        while (it.Iterate()) {
            entries.push_back(it.Current());
            unnamed.erase(std::wstring(it.Current()[L"PanelName"]));
        }
        // Copied only when present, so that a missing value stays missing instead of becoming a
        // stored number.
        if (read.Exists(L"ShowHideRibbon"))
            m_desktop[L"ShowHideRibbon"] = static_cast<int>(read[L"ShowHideRibbon"]);
    }
    // Points into entries, which must not grow or be reordered from here on.
    std::vector<Settings*> spoilt;
    for (Settings& entry : entries)
        if (std::wstring(entry[L"PanelName"]).find(L'\xFFFD') != std::wstring::npos)
            spoilt.push_back(&entry);
    const auto takeFromFolder = [&](Settings& entry, const std::wstring& name) {
        entry[L"PanelName"] = name;
        unnamed.erase(name);
        m_fromFolder += (m_fromFolder.empty() ? L"" : L", ") + name;
    };
    // A screen of the folder the spoilt name still fits; else, when one name
    // is spoilt and one screen left, that one.
    for (Settings* entry : spoilt) {
        std::vector<std::wstring> fitting;
        for (const std::wstring& name : unnamed)
            if (FitsSpoiltName(std::wstring((*entry)[L"PanelName"]), name))
                fitting.push_back(name);
        // Two or more fitting names are ambiguous, so the entry stays spoilt. A name taken here is
        // no longer offered to later entries.
        if (fitting.size() == 1)
            takeFromFolder(*entry, fitting.front());
    }
    const auto stillSpoilt = [](const Settings* entry) {
        return std::wstring((*entry)[L"PanelName"]).find(L'\xFFFD') != std::wstring::npos;
    };
    if (std::count_if(spoilt.begin(), spoilt.end(), stillSpoilt) == 1 && unnamed.size() == 1)
        takeFromFolder(**std::find_if(spoilt.begin(), spoilt.end(), stillSpoilt), *unnamed.begin());
    // Entries still spoilt are left out, and with them their other settings; the loop below adds
    // the unclaimed screens by name alone.
    for (Settings& entry : entries)
        if (std::wstring(entry[L"PanelName"]).find(L'\xFFFD') == std::wstring::npos)
            m_desktop.AddUnnamed() = entry;
    // Runs over a copy because takeFromFolder erases from unnamed. When nothing was salvaged, this
    // loop supplies all the screens.
    for (const std::wstring& name : std::set<std::wstring>(unnamed)) {
        Settings entry;
        takeFromFolder(entry, name);
        m_desktop.AddUnnamed() = entry;
    }
}

bool RecoveredSession::FitsSpoiltName(const std::wstring& spoilt, const std::wstring& name)
{
    // Each run of replacement characters stands for at least one character
    // of the name; the rest must be the name's own, in order.
    std::vector<std::wstring> parts{{}};
    // Splits the name at each run of replacement characters. A run at the start or end leaves an
    // empty first or last part, which fits anything.
    for (std::size_t i = 0; i < spoilt.size(); ++i) {
        if (spoilt[i] != L'\xFFFD')
            parts.back() += spoilt[i];
        else if (i == 0 || spoilt[i - 1] != L'\xFFFD')
            parts.emplace_back();
    }
    if (parts.size() == 1)
        return spoilt == name;
    if (!name.starts_with(parts.front()))
        return false;
    std::size_t at = parts.front().size();
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        // The search starts at at + 1 to leave one character for the run, and taking the earliest
        // match leaves the most room for the remaining parts. With parts "P", "n", "l" and the
        // name "Panel", "n" is found at 2 and at becomes 3.
        const std::size_t found = name.find(parts[i], at + 1);
        if (found == std::wstring::npos)
            return false;
        at = found + parts[i].size();
    }
    // The size check keeps the last part from overlapping what is already matched: "Panel" needs 3
    // + 1 + 1 = 5 characters and has them, while "Panl" is too short.
    return name.size() >= at + 1 + parts.back().size() && name.ends_with(parts.back());
}

std::wstring RecoveredSession::Describe(const std::wstring& error, const std::wstring& kept)
{
    // An empty kept means the file could not be set aside, and the user is told it will be
    // replaced on closing.
    std::wstring told = L"Nie udało się wczytać ostatniej sesji (" + error + L"). " +
                        (kept.empty() ? L"Nie udało się jej odłożyć; przy zamknięciu zostanie zastąpiona."
                                      : L"Zachowano ją jako " + kept + L".");
    if (!HasAnything())
        return told + L" Otwarto pusty pulpit.";
    if (!m_salvaged)
        return told + L" Ekrany odtworzono z folderu " + DesktopFolder::FolderOf(m_path) +
               L"; ustawienia modułów (alerty, arkusz zleceń) zapisane w pliku sesji nie zostały wczytane.";
    return told + DescribeSalvaged();
}

std::wstring RecoveredSession::DescribeSalvaged()
{
    // Describe returns before reaching this branch, as it words the unsalvaged case itself.
    if (!m_salvaged)
        return L" Ekrany odtworzono z folderu " + DesktopFolder::FolderOf(m_path) +
               L"; ustawienia modułów (alerty, arkusz zleceń) zapisane w pliku nie zostały wczytane.";
    const std::wstring lost = m_report.Describe();
    std::wstring told = L" Z pliku wczytano to, co dało się odczytać" + (lost.empty() ? L"." : L"; " + lost + L".");
    // Covers both spoilt entries that got their name back and screens known only from the folder.
    if (!m_fromFolder.empty())
        told += L" Ekrany odtworzono z folderu " + DesktopFolder::FolderOf(m_path) + L": " + m_fromFolder + L".";
    if (const std::wstring alerts = AlertFrameHooks::DescribeSalvagedAlerts(m_report, m_reader.GetModulesStatesNode());
        !alerts.empty())
        told += L" " + alerts;
    return told;
}
