#include "app/DesktopV5Export.h"

#include "app/AppMediator.h"
#include "app/DesktopContent.h"
#include "app/OwnedDesktopSave.h"
#include "app/OwnedFolder.h"
#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "app/PulpitFrame.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/Settings.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/core/SettingsIterator.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/v5/V5Settings.h"

#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* kSource = L"Valmoro 4";
constexpr const wchar_t* kPanelExtension = L".v5p";

// Each `field` of the unnamed children of `node` in the file that passes
// the safe-name rule, with `extension` and without.
std::set<std::wstring> ListedNames(const std::wstring& path, const std::wstring& root, const std::wstring& node,
                                   const std::wstring& field, const std::wstring& extension)
{
    std::set<std::wstring> entries;
    Settings tree;
    if (!OFiles::FileExists(path) || !tree.LoadFromFile(path, root))
        return entries;
    Settings& list = node.empty() ? tree : tree[node];
    SettingsIterator it = list.IteratorUnnamed();
    while (it.Iterate()) {
        const Settings& entry = it.Current();
        if (!entry.Exists(field))
            continue;
        const std::wstring name(entry[field]);
        if (!OPath::IsSafePathComponent(name, extension))
            continue;
        entries.insert(name);
        if (!extension.empty())
            entries.insert(name + extension);
    }
    return entries;
}

// Replaces the folder beside `path` when the program wrote it.
bool RecreateFolder(const std::wstring& path, const std::set<std::wstring>& listed, const wchar_t* function)
{
    std::wstring error;
    if (OwnedFolder::Recreate(OwnedFolder::FolderOf(path), listed, error))
        return true;
    Log::WriteError(error, kSource, function, __LINE__);
    return false;
}

// Writes the window into its module's folder; the module's version-5 name
// on success, else empty (logged).
std::wstring SaveWindow(ModuleWndBase& window, const std::wstring& panelFolder)
{
    constexpr const wchar_t* kFunction = L"PanelFrame::SavePanelToV5Format";
    IGenericModule* module = window.GetModule();
    const std::wstring moduleName = module->GetV5ModuleName();
    const std::wstring windowName = window.GetWindowName();
    const std::wstring extension = module->GetV5FileExtension();
    if (moduleName.empty()) {
        Log::WriteError(L"Nie udało się zapisać okna \"" + windowName + L"\": moduł " + module->GetModuleName() +
                            L" nie zapisuje okien w formacie wersji 5",
                        kSource, kFunction, __LINE__);
        return {};
    }
    if (!OPath::IsSafePathComponent(moduleName) || !OPath::IsSafePathComponent(windowName, extension)) {
        Log::WriteError(L"Nie udało się zapisać stanu okna modułu " + moduleName + L": niedozwolona nazwa \"" +
                            windowName + L"\"",
                        kSource, kFunction, __LINE__);
        return {};
    }
    const std::wstring moduleFolder = OPath::Combine(panelFolder, moduleName);
    if (!OFiles::CreateFolders(moduleFolder)) {
        Log::WriteError(L"Nie udało się utworzyć katalogu dla modułu " + moduleName, kSource, kFunction, __LINE__);
        return {};
    }
    if (!module->SaveWindowToV5File(window.GetWnd(), OPath::Combine(moduleFolder, windowName + extension), 0, false)) {
        Log::WriteError(L"Nie udało się zapisać stanu okna modułu " + moduleName, kSource, kFunction, __LINE__);
        return {};
    }
    return moduleName;
}

} // namespace

bool DesktopV5Export::SaveDesktop(PulpitFrame& frame, const std::wstring& path, SkippedWindows* skipped)
{
    constexpr const wchar_t* kFunction = L"PulpitFrame::SaveDesktopToV5Format";
    Log::WriteInfo(L"Zapisywanie sesji", kSource, kFunction, __LINE__);
    // The program does not read version-5 panels back: each panel's file
    // and folder is replaced whole, anything else kept (and logged when it
    // had to take another name).
    std::vector<std::wstring> keptAside;
    return OwnedDesktopSave::Save(
        path, [](const std::wstring& desktopPath) { return DesktopContent::OfEntries(DesktopEntries(desktopPath)); },
        [&](const std::wstring& stagingPath) {
            V5Settings tree;
            const bool saved = SavePanels(frame, stagingPath, tree["Desktop"], skipped);
            if (AppMediator* mediator = AppMediator::Instance())
                mediator->SaveModulesStatesToV5Format(tree);
            return saved && tree.SaveToFile(stagingPath, L"LastSession");
        },
        kFunction, keptAside);
}

bool DesktopV5Export::SavePanels(PulpitFrame& frame, const std::wstring& path, V5Settings& node,
                                  SkippedWindows* skipped)
{
    constexpr const wchar_t* kFunction = L"PulpitFrame::SaveDesktopToV5Format";
    if (!RecreateFolder(path, DesktopEntries(path), kFunction))
        return false;
    const std::wstring folder = OwnedFolder::FolderOf(path);
    bool allSaved = true;
    for (PanelFrame* panel : frame.GetTabClient().GetItems()) {
        const std::wstring caption = panel->GetDocument().GetTitle();
        // A caption becomes a file name; a refused one fails the save.
        if (!OPath::IsSafePathComponent(caption, kPanelExtension) ||
            !SavePanel(*panel, OPath::Combine(folder, caption + kPanelExtension), skipped)) {
            Log::WriteError(L"Nie udało się zapisać panelu \"" + caption + L"\"", kSource, kFunction, __LINE__);
            allSaved = false;
            continue;
        }
        V5Settings& entry = node.AddUnnamed();
        entry["PanelName"] = TextHelper::ToUtf8(caption);
        entry["Active"] = static_cast<unsigned>(frame.GetMdiClient().GetTopWindow() == panel ? 1 : 0);
    }
    return allSaved;
}

bool DesktopV5Export::SavePanel(PanelFrame& panel, const std::wstring& path, SkippedWindows* skipped)
{
    constexpr const wchar_t* kFunction = L"PanelFrame::SavePanelToV5Format";
    if (!RecreateFolder(path, PanelEntries(path), kFunction))
        return false;
    const std::wstring panelFolder = OwnedFolder::FolderOf(path);
    std::vector<std::pair<std::wstring, std::wstring>> saved;
    PanelView* view = panel.GetActiveView();
    for (ModuleWndBase* window : view ? view->GetModuleWindows() : std::vector<ModuleWndBase*>{}) {
        if (!window->GetModule() || !window->GetModule()->SerialiseInLastSession())
            continue;
        const std::wstring moduleName = SaveWindow(*window, panelFolder);
        if (!moduleName.empty())
            saved.emplace_back(moduleName, window->GetWindowName());
        else if (skipped)
            skipped->push_back(window->GetWindowName());
    }
    V5Settings tree;
    if (const ChartConsumer* charts = GetChartConsumer(); charts && charts->CanSavePanelSettingsToV5Format())
        charts->SavePanelSettingsToV5Format(tree["PanelSettings"]);
    for (const auto& [moduleName, windowName] : saved) {
        V5Settings& entry = tree.AddUnnamed();
        entry["ModuleName"] = TextHelper::ToUtf8(moduleName);
        entry["WindowName"] = TextHelper::ToUtf8(windowName);
    }
    if (!tree.SaveToFile(path, L"Panel")) {
        Log::WriteError(L"Nie udało się zapisać pliku panelu " + path, kSource, kFunction, __LINE__);
        return false;
    }
    return true;
}

std::set<std::wstring> DesktopV5Export::DesktopEntries(const std::wstring& desktopPath)
{
    return ListedNames(desktopPath, L"LastSession", L"Desktop", L"PanelName", kPanelExtension);
}

std::set<std::wstring> DesktopV5Export::PanelEntries(const std::wstring& panelPath)
{
    return ListedNames(panelPath, L"Panel", L"", L"ModuleName", L"");
}
