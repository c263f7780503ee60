/*
 * Exports the open desktop as a tree of files, working from the outside in. SaveDesktop hands
 * DesktopSave a writer that runs against a staged path; SavePanels and SavePanel then create a
 * folder, fill it and list its contents in a settings tree, and the tree goes to disk after the
 * files it names. A window that fails is dropped from that list, while a panel that fails makes
 * the whole save return false. OlderVersionFiles goes the other way and reads the lists back, so
 * the root, node and field names used for writing and reading have to stay the same.
 */
#include "app/DesktopV5Export.h"

#include "app/AppMediator.h"
#include "app/DesktopFolder.h"
#include "app/DesktopSave.h"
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

#include <set>
#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* kSource = L"Valmoro 4";
constexpr const wchar_t* kPanelExtension = L".v5p";

// Each `field` of the unnamed children of `node` in the file that passes
// the safe-name rule (with `extension`).
std::set<std::wstring> ListedNames(const std::wstring& path, const std::wstring& root, const std::wstring& node,
                                   const std::wstring& field, const std::wstring& extension)
{
    // A set, so a name listed twice counts once. A file that is missing or cannot be loaded gives
    // an empty set.
    std::set<std::wstring> entries;
    Settings tree;
    if (!OFiles::FileExists(path) || !tree.LoadFromFile(path, root))
        return entries;
    // A reference into `tree`, which has to outlive the iteration. An empty `node` means the
    // entries sit directly under the root, as in a panel file; the desktop file keeps them one
    // level down, under "Desktop".
    Settings& list = node.empty() ? tree : tree[node];
    SettingsIterator it = list.IteratorUnnamed();
    while (it.Iterate()) {
        const Settings& entry = it.Current();
        const std::wstring name(entry.Exists(field) ? std::wstring(entry[field]) : std::wstring());
        // The names come from a file on disk and end up in paths the save may replace or remove,
        // so one that fails the rule is dropped. The extension serves the check and is not added
        // to the result.
        if (OPath::IsSafePathComponent(name, extension))
            entries.insert(name);
    }
    return entries;
}

// Makes the folder beside `path`, in the save's own new folder (DesktopSave).
bool MakeFolder(const std::wstring& path, const wchar_t* function)
{
    if (OFiles::CreateFolders(DesktopFolder::FolderOf(path)))
        return true;
    Log::WriteError(L"Nie udało się utworzyć katalogu " + DesktopFolder::FolderOf(path), kSource, function, __LINE__);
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
    // Both names become parts of a path. The window name is checked with the extension because the
    // two together make the file name; the module name becomes a folder and is checked bare.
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
    // Reached once the window's file is written, so a non-empty result tells SavePanel to list the
    // window.
    return moduleName;
}

} // namespace

bool DesktopV5Export::SaveDesktop(PulpitFrame& frame, const std::wstring& path, SkippedWindows* skipped)
{
    constexpr const wchar_t* kFunction = L"PulpitFrame::SaveDesktopToV5Format";
    Log::WriteInfo(L"Zapisywanie sesji", kSource, kFunction, __LINE__);
    // Only what the last export wrote in the folder is replaced.
    std::vector<std::wstring> told;
    // The writer must use `stagedPath` and not `path`: what stands at `path` is the old desktop
    // until the save commits.
    const bool saved = DesktopSave::Save(
        path,
        [&](const std::wstring& stagedPath) {
            V5Settings tree;
            const bool written = SavePanels(frame, stagedPath, tree["Desktop"], skipped);
            if (AppMediator* mediator = AppMediator::Instance())
                mediator->SaveModulesStatesToV5Format(tree);
            // After a failed panel the desktop file is not written, and the false makes the save
            // keep the old desktop.
            return written && tree.SaveToFile(stagedPath, L"LastSession");
        },
        OlderVersionFiles, told);
    // Shown after a successful save too, since a file moved to the trash is also told.
    for (const std::wstring& text : told)
        if (AppMediator* mediator = AppMediator::Instance())
            mediator->ShowError(L"", text);
    return saved;
}

bool DesktopV5Export::SavePanels(PulpitFrame& frame, const std::wstring& path, V5Settings& node,
                                  SkippedWindows* skipped)
{
    constexpr const wchar_t* kFunction = L"PulpitFrame::SaveDesktopToV5Format";
    if (!MakeFolder(path, kFunction))
        return false;
    const std::wstring folder = DesktopFolder::FolderOf(path);
    // A failed panel does not end the loop: the others are still tried, so one run logs each panel
    // that fails, and the result is false all the same.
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
        // Added once the panel is written, so the list does not name a panel without a file.
        V5Settings& entry = node.AddUnnamed();
        entry["PanelName"] = TextHelper::ToUtf8(caption);
        // At most one panel is the top MDI window: with A, B and C open and B on top, the values
        // are 0, 1, 0.
        entry["Active"] = static_cast<unsigned>(frame.GetMdiClient().GetTopWindow() == panel ? 1 : 0);
    }
    return allSaved;
}

bool DesktopV5Export::SavePanel(PanelFrame& panel, const std::wstring& path, SkippedWindows* skipped)
{
    constexpr const wchar_t* kFunction = L"PanelFrame::SavePanelToV5Format";
    if (!MakeFolder(path, kFunction))
        return false;
    const std::wstring panelFolder = DesktopFolder::FolderOf(path);
    std::vector<std::pair<std::wstring, std::wstring>> saved;
    // A panel without an active view has no windows to write but still gets its file, with no
    // window entries.
    PanelView* view = panel.GetActiveView();
    for (ModuleWndBase* window : view ? view->GetModuleWindows() : std::vector<ModuleWndBase*>{}) {
        // Left out by choice and not by failure, so such a window is neither logged here nor added
        // to `skipped`.
        if (!window->GetModule() || !window->GetModule()->SerialiseInLastSession())
            continue;
        const std::wstring moduleName = SaveWindow(*window, panelFolder);
        if (!moduleName.empty())
            saved.emplace_back(moduleName, window->GetWindowName());
        else if (skipped)
            skipped->push_back(window->GetWindowName());
    }
    V5Settings tree;
    // "PanelSettings" is a named child, so ListedNames, which walks the unnamed ones, does not
    // take it for a window entry.
    if (const ChartConsumer* charts = GetChartConsumer(); charts && charts->CanSavePanelSettingsToV5Format())
        charts->SavePanelSettingsToV5Format(tree["PanelSettings"]);
    for (const auto& [moduleName, windowName] : saved) {
        V5Settings& entry = tree.AddUnnamed();
        entry["ModuleName"] = TextHelper::ToUtf8(moduleName);
        entry["WindowName"] = TextHelper::ToUtf8(windowName);
    }
    // Unlike a failed window, this fails the panel: without this file nothing would list the
    // windows just written.
    if (!tree.SaveToFile(path, L"Panel")) {
        Log::WriteError(L"Nie udało się zapisać pliku panelu " + path, kSource, kFunction, __LINE__);
        return false;
    }
    return true;
}

DesktopSave::Adopted DesktopV5Export::OlderVersionFiles(const std::wstring& desktopPath)
{
    // Its window files are not named: their extension is their module's
    // version-5 one. One in the way of a new file goes to the trash.
    DesktopSave::Adopted adopted;
    const std::wstring folder = DesktopFolder::FolderOf(desktopPath);
    // For a desktop that lists panel "A", whose file lists module "M", the result is the file
    // "A.v5p" and the folders "A" and "A/M", all relative to `folder`.
    for (const std::wstring& panel : ListedNames(desktopPath, L"LastSession", L"Desktop", L"PanelName", kPanelExtension)) {
        adopted.files.insert(panel + kPanelExtension);
        adopted.folders.insert(panel);
        // A panel file that is gone yields no modules, while the panel's own file and folder stay
        // named. Several windows of one module give one folder.
        for (const std::wstring& module :
             ListedNames(OPath::Combine(folder, panel + kPanelExtension), L"Panel", L"", L"ModuleName", L""))
            adopted.folders.insert(panel + L'/' + module);
    }
    return adopted;
}
