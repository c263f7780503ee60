/*
 * Runs a panel's frame window and its view, and saves and loads the module windows lying in that
 * view. A save writes each window to its own file in a folder per module, then the panel file that
 * lists them with their places. A load opens them again and sorts the failures into windows kept
 * for the next save and windows reported as missing. The kept ones live in the frame between
 * LoadPanel and SavePanel, so a window that could not be opened once is not dropped by the next
 * save.
 */
#include "app/PanelFrame.h"

#include "app/IPanelHost.h"
#include "app/DesktopFolder.h"
#include "app/PanelView.h"
#include "app/VersionInfoManager.h"
#include "app/VersionInfoView.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/PanelStateReader.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsValue.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "styles/StyleEditModeHandler.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* kSource = L"Valmoro 4";

std::wstring FormatName(const wchar_t* text, const std::wstring& name)
{
    std::wstring result = text;
    TextHelper::ReplaceFirst(result, L"%s", name);
    return result;
}

// Why a window that did not open left no file to keep, for the user.
std::wstring MissingWindowReason(const std::wstring& panelFolder, const std::wstring& file)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(OPath::ToFsPath(panelFolder), ec))
        return L"brak folderu ekranu " + panelFolder;
    // Looks at the link itself, so that a link leading nowhere is not reported as a file that is
    // not there.
    const std::filesystem::file_status status = std::filesystem::symlink_status(OPath::ToFsPath(file), ec);
    if (std::filesystem::is_symlink(status))
        return L"plik okna jest dowiązaniem, które nie prowadzi do pliku okna";
    if (std::filesystem::is_directory(status))
        return L"w miejscu pliku okna jest folder";
    if (!std::filesystem::exists(status))
        return L"brak pliku okna";
    return L"plik okna nie jest zwykłym plikiem";
}

// A name a bad byte spoilt as the file was read.
bool IsSpoilt(const std::wstring& name)
{
    // U+FFFD is the character that decoders put in place of bytes they cannot read.
    return name.find(L'\xFFFD') != std::wstring::npos;
}

// The window a recorded window file is of: its name without the module's
// extension, or without its last extension when the module is not loaded.
std::wstring WindowOfFile(IPanelHost& host, const std::wstring& moduleName, const std::wstring& fileName)
{
    const IGenericModule* module = host.FindModuleByName(moduleName);
    const std::wstring extension = module ? module->GetFileExtension() : std::wstring();
    // The whole extension is cut, even one with two dots: with .a.b, the file x.a.b is window x,
    // where the fallback would say x.a. The name must be longer than the extension, or the
    // window's name would come out empty.
    if (module && !extension.empty() && fileName.size() > extension.size() && fileName.ends_with(extension))
        return fileName.substr(0, fileName.size() - extension.size());
    return OPath::GetFileNameWithoutExtension(fileName);
}

// The windows whose files the record names, one per window.
std::vector<KeptPanelWindows::WindowKey> RecordedWindows(IPanelHost& host, const PanelFrame::RecordedFiles& recorded)
{
    // One window can have several files: for a module not loaded, x.a and x.b both belong to
    // window x and give one key.
    std::set<KeptPanelWindows::WindowKey> windows;
    for (const auto& [moduleName, fileName] : recorded)
        windows.emplace(moduleName, WindowOfFile(host, moduleName, fileName));
    return {windows.begin(), windows.end()};
}

// The recorded files of one window of a module.
std::vector<std::wstring> RecordedFilesOf(IPanelHost& host, const PanelFrame::RecordedFiles& recorded,
                                          const std::wstring& moduleName, const std::wstring& windowName)
{
    std::vector<std::wstring> files;
    for (const auto& [module, fileName] : recorded)
        if (module == moduleName && WindowOfFile(host, module, fileName) == windowName)
            files.push_back(fileName);
    return files;
}

} // namespace

PanelFrame::PanelFrame(IPanelHost& host) : m_host(host) {}

PanelFrame::~PanelFrame()
{
    // Done in the body, while m_host, m_view and this class's own handlers still exist for
    // OnDestroy to use.
    DestroyWindow();
}

bool PanelFrame::CreatePanel(Wnd& mdiClient, bool visible)
{
    const unsigned style = WS_CHILD | WS_CLIPCHILDREN | WS_MAXIMIZE | (visible ? WS_VISIBLE : 0u);
    return Create(L"", style, mdiClient.GetClientRect(), &mdiClient);
}

void PanelFrame::ActivateFrame()
{
    VersionInfoManager::Instance().newsViewActive = false;
    // The parent may have changed size since the panel was created, so the frame is fitted to it
    // again before it is shown.
    if (GetParent())
        MoveWindow(GetParent()->GetClientRect());
    ShowWindow(SW_SHOWMAXIMIZED);
    BringWindowToTop();
}

int PanelFrame::OnCreate()
{
    VersionInfoManager& news = VersionInfoManager::Instance();
    const bool newsPanel = news.newsPanelRequested;
    // At most one news panel in a run.
    if (newsPanel && news.newsPanelOpened)
        return -1;
    // Asked at creation as the window system asks.
    GetMinMaxInfo(*this);
    // The view comes first because the news view is created as its child.
    m_view = std::make_unique<PanelView>(m_host);
    if (!m_view->Create(L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, GetClientRect(), this, kViewId))
        return -1;
    if (newsPanel) {
        // Cleared only once the view exists, so a failure before this point leaves the request
        // standing; a failure of the news view below uses it up.
        news.newsPanelRequested = false;
        // Maximised: it follows the view's size as it changes.
        m_newsView = std::make_unique<VersionInfoView>(m_host.GetNewsPanelHost());
        if (!m_newsView->Create(L"", WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_BORDER, m_view->GetClientRect(),
                                m_view.get(), kViewId))
            return -1;
    }
    // The host is told last, when the document already leads to a working view. The failures above
    // return -1 before that, so the host does not hear of a half-made panel.
    m_document.SetView(m_view.get());
    m_host.OnPanelCreated(*this);
    return 0;
}

void PanelFrame::OnDestroy()
{
    // Its module windows go with it; the edited one must be back first.
    StyleEditModeHandler::Instance().LeaveEditStyleMode();
    m_host.OnPanelDestroyed(*this);
}

void PanelFrame::UpdateFrameTitle()
{
    const StyleEditModeHandler& handler = StyleEditModeHandler::Instance();
    const Wnd* edited = handler.GetEditedWindow();
    // Only the frame whose view is the direct parent of the edited window shows the edit title;
    // other frames show their document's title.
    const bool editedHere = edited && m_view && edited->GetParent() == m_view.get();
    SetWindowText(editedHere ? handler.GetTitle() : m_document.GetTitle());
}

void PanelFrame::OnSize(unsigned /*type*/, int cx, int cy)
{
    // A size message can come before OnCreate has made the view, or when the view's window is
    // already gone.
    if (m_view && IsWindow(m_view->GetSafeHwnd()))
        m_view->MoveWindow(0, 0, cx, cy);
}

LResult PanelFrame::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // The last panel cannot be closed.
    if (message == WM_CLOSE && m_host.GetPanelCount() <= 1)
        return 1;
    // How far module windows may lie: BringModuleWindowsIntoView.
    if (message == WM_GETMINMAXINFO && lParam != 0) {
        // Taken as the message arrives, before the base class handles it. OnCreate asks for it
        // once, so a limit can be known before windows are loaded.
        const auto* info = reinterpret_cast<const MINMAXINFO*>(lParam);
        SetMaxTrackSize({info->ptMaxTrackSize.x, info->ptMaxTrackSize.y});
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

// Writes the panel file at the path and the window files in the folder beside it. False means that
// the folder or the panel file could not be written. A single window that fails is logged and left
// out of the list, and the rest are still saved, so true does not promise that every window was.
bool PanelFrame::SavePanel(PanelFrame& panel, const std::wstring& path, bool embedStyles)
{
    constexpr const wchar_t* kFunction = L"PanelFrame::SavePanel";
    // Into the save's own new folder (DesktopSave): nothing is there to replace.
    const std::wstring panelFolder = DesktopFolder::FolderOf(path);
    if (!OFiles::CreateFolders(panelFolder)) {
        Log::WriteError(L"Nie udało się utworzyć katalogu dla panelu " + panelFolder, kSource, kFunction, __LINE__);
        return false;
    }
    struct SavedWindow {
        std::wstring moduleName;
        std::wstring windowName;
        SavedWindowPlacement placement;
    };
    std::vector<SavedWindow> saved;
    std::set<ModuleWndBase*> done;
    PanelView* view = panel.GetActiveView();
    for (ModuleWndBase* window : view ? view->GetModuleWindows() : std::vector<ModuleWndBase*>{}) {
        IGenericModule* module = window->GetModule();
        // A window listed twice is saved once. Windows without a module, or whose module declines
        // to be part of a session, are passed over without a message.
        if (!done.insert(window).second || !module || !module->SerialiseInLastSession())
            continue;
        const std::wstring extension = module->GetFileExtension();
        const std::wstring windowName = window->GetWindowName();
        const std::wstring moduleName = module->GetModuleName();
        // Names become paths: a refused one fails this window's save.
        if (!OPath::IsSafePathComponent(moduleName) || !OPath::IsSafePathComponent(windowName, extension)) {
            Log::WriteError(FormatName(L"Nie udało się zapisać stanu okna modułu %s", moduleName) +
                                L": niedozwolona nazwa \"" + windowName + L"\"",
                            kSource, kFunction, __LINE__);
            continue;
        }
        const std::wstring moduleFolder = OPath::Combine(panelFolder, moduleName);
        if (!OFiles::CreateFolders(moduleFolder)) {
            Log::WriteError(FormatName(L"Nie udało się utworzyć katalogu dla modułu %s", moduleName), kSource,
                            kFunction, __LINE__);
            continue;
        }
        // Window W of module M with extension .x goes to M/W.x in the panel's folder; LoadPanel
        // puts the path together in the same way.
        const std::wstring file = OPath::Combine(moduleFolder, windowName + extension);
        if (module->SaveWindowToFile(window->GetWnd(), file, 0, embedStyles)) {
            // Listed only after its file was written, so the panel file does not point to a window
            // whose save failed. The normal rectangle is stored beside the maximised and minimised
            // flags, so the window still has a place to be restored to.
            Wnd& wnd = *window->GetWnd();
            saved.push_back({moduleName, windowName, {PanelView::GetNormalRect(wnd), wnd.IsZoomed(), wnd.IsIconic()}});
        } else
            Log::WriteError(FormatName(L"Nie udało się zapisać stanu okna modułu %s", moduleName), kSource,
                            kFunction, __LINE__);
    }
    Settings tree;
    std::set<KeptPanelWindows::WindowKey> taken;
    // The order of the view's windows is kept in the file, as LoadPanel takes the first entry for
    // the topmost window.
    for (const SavedWindow& window : saved) {
        taken.insert({window.moduleName, window.windowName});
        KeptPanelWindows::AddEntry(tree, window.moduleName, window.windowName, window.placement);
    }
    // Below the shown windows: the ones that did not open last time.
    panel.m_keptWindows.Save(panelFolder, tree, std::move(taken));
    // Written last, when the window files and the kept windows are settled, since it lists them.
    if (!tree.SaveToFile(path, L"Panel")) {
        Log::WriteError(FormatName(L"Nie udało się zapisać pliku panelu %s", path), kSource, kFunction, __LINE__);
        return false;
    }
    return true;
}

// Opens the windows a panel file lists. The result tells whether the file itself was read: windows
// that did not open do not make it false, and after false some may still have been opened from
// `recorded`, the module and file names of the last save.
bool PanelFrame::LoadPanel(PanelView& view, const std::wstring& path, PanelFrame& panel, const RecordedFiles& recorded)
{
    constexpr const wchar_t* kFunction = L"PanelFrame::LoadPanel";
    const std::wstring panelFolder = DesktopFolder::FolderOf(path);
    // What an earlier load left in the frame is cleared, or the next save would write out windows
    // of another panel file.
    panel.m_keptWindows = KeptPanelWindows();
    panel.m_lostPlaces.clear();
    panel.m_missingWindows.clear();
    struct Entry {
        std::wstring moduleName;
        std::wstring windowName;
        std::optional<SavedWindowPlacement> placement;
        std::optional<CRect> refusedRect;
    };
    // Entries from the panel file and from the record go through the same loop below; those from
    // the record have no place and are shown maximised.
    std::vector<Entry> entries;
    PanelStateReader reader(path);
    const bool loaded = reader.IsLoaded();
    if (loaded) {
        while (reader.Iterate())
            entries.push_back(
                {reader.GetModuleName(), reader.GetWindowName(), reader.GetWindowPlacement(), reader.GetRefusedRect()});
    } else {
        // A panel file that does not read: the windows its last save wrote.
        for (const auto& [moduleName, windowName] : RecordedWindows(panel.m_host, recorded))
            entries.push_back({moduleName, windowName, std::nullopt, std::nullopt});
    }
    std::vector<WndHandle> opened;
    // The windows the entries name: a second entry of one is a copy.
    std::set<KeptPanelWindows::WindowKey> claimed;
    for (const Entry& entry : entries) {
        // The key is claimed before it is known whether the window opens. A window that fails is
        // thus dealt with in this loop alone and is not taken up again by the pass over the record
        // at the end.
        if (!claimed.insert({entry.moduleName, entry.windowName}).second) {
            Log::WriteWarning(L"Pominięto powtórzone okno \"" + entry.windowName + L"\" modułu " + entry.moduleName +
                                  L" w pliku " + path,
                              kSource, kFunction, __LINE__);
            continue;
        }
        IGenericModule* module = panel.m_host.FindModuleByName(entry.moduleName);
        const std::wstring extension = module ? module->GetFileExtension() : std::wstring();
        // The names come from a file that may have been edited, and they are about to become parts
        // of a path. For a module not loaded the extension is empty, so the window's name is
        // checked without one.
        if (!OPath::IsSafePathComponent(entry.moduleName) || !OPath::IsSafePathComponent(entry.windowName, extension)) {
            Log::WriteError(L"Pominięto okno o niedozwolonej nazwie \"" + entry.windowName + L"\" w pliku " + path,
                            kSource, kFunction, __LINE__);
            continue;
        }
        const std::wstring moduleFolder = OPath::Combine(panelFolder, entry.moduleName);
        // The result of OpenWindowFromFile is not used: the new windows are those in the view
        // afterwards that are not in this list. If one file brings up several, each gets the
        // entry's place.
        const std::vector<ModuleWndBase*> before = view.GetModuleWindows();
        if (module)
            module->OpenWindowFromFile(&view, OPath::Combine(moduleFolder, entry.windowName + extension), 1);
        bool shown = false;
        for (ModuleWndBase* window : view.GetModuleWindows()) {
            if (std::find(before.begin(), before.end(), window) != before.end() || !window->GetWnd())
                continue;
            Wnd& wnd = *window->GetWnd();
            // Files from before windows had places: maximised, as they were.
            if (entry.placement)
                view.RestoreWindowPlacement(wnd, entry.placement->rect, entry.placement->maximized,
                                            entry.placement->minimized);
            else
                view.RestoreWindowPlacement(wnd, PanelView::GetNormalRect(wnd), true, false);
            // Handles are stored instead of pointers, so a window that has gone by the time the
            // order is restored can be recognised and skipped.
            opened.push_back(wnd.GetSafeHwnd());
            shown = true;
        }
        // The window opened but its recorded rectangle was refused, so the place is noted in words
        // for the user.
        if (shown && entry.refusedRect)
            panel.m_lostPlaces.push_back(L"\"" + entry.windowName + L"\" (" +
                                         SettingsValue::ToText(Settings::Value(*entry.refusedRect)) + L")");
        if (shown)
            continue;
        // The file the entry names; for a module not loaded, whose
        // extension is not known, those the last save wrote for the window.
        const std::vector<std::wstring> files =
            module ? std::vector<std::wstring>{entry.windowName + extension}
                   : RecordedFilesOf(panel.m_host, recorded, entry.moduleName, entry.windowName);
        // Without a loaded module there is no extension to build a file name from, hence the names
        // from the record. If that has none either, the list is empty and the case below may still
        // save the entry.
        bool kept = panel.m_keptWindows.Keep(moduleFolder, entry.moduleName, entry.windowName, entry.placement, files);
        // A module not loaded whose folder is there: the entry stays, and its
        // files where they are. A name a bad byte spoilt names no window.
        if (!kept && !module && !IsSpoilt(entry.moduleName) && !IsSpoilt(entry.windowName) &&
            OFiles::FolderExists(moduleFolder)) {
            panel.m_keptWindows.KeepEntry(entry.moduleName, entry.windowName, entry.placement);
            kept = true;
        }
        if (kept) {
            Log::WriteWarning(L"Okno \"" + entry.windowName + L"\" modułu " + entry.moduleName +
                                  L" nie zostało otwarte; jego pliki zostaną zachowane przy zapisie pulpitu",
                              kSource, kFunction, __LINE__);
            continue;
        }
        // Neither opened nor kept: the window is only reported, and the next save writes no entry
        // for it.
        MissingWindow missing{L"\"" + entry.windowName + L"\" (" + entry.moduleName + L")",
                              MissingWindowReason(panelFolder, OPath::Combine(moduleFolder, entry.windowName + extension))};
        Log::WriteWarning(L"Nie otwarto okna " + missing.first + L" z pliku " + path + L": " + missing.second, kSource,
                          kFunction, __LINE__);
        // Moved only after the message above has used both texts.
        panel.m_missingWindows.push_back(std::move(missing));
    }
    // A window file of the last save that no entry names any more (an entry
    // edited, or overwritten by a copy of another) would go with the next
    // save: it is kept as well. Nothing else in the folder is a window.
    for (const auto& [moduleName, windowName] : RecordedWindows(panel.m_host, recorded)) {
        // Say the last save wrote windows A and B, and B's entry was overwritten by a copy of A's.
        // A opens, the copy is skipped as repeated, and B, claimed by no entry, is kept here. When
        // the panel file did not read, the entries were made from this same record, so all of it
        // is claimed and nothing is left to do.
        const std::wstring moduleFolder = OPath::Combine(panelFolder, moduleName);
        if (!claimed.contains({moduleName, windowName}) &&
            panel.m_keptWindows.Keep(moduleFolder, moduleName, windowName, std::nullopt,
                                     RecordedFilesOf(panel.m_host, recorded, moduleName, windowName)))
            Log::WriteWarning(L"Plik okna \"" + windowName + L"\" modułu " + moduleName +
                                  L" nie jest wymieniony w pliku " + path + L"; zostanie zachowany przy zapisie pulpitu",
                              kSource, kFunction, __LINE__);
    }
    // The file lists the windows topmost first.
    for (auto handle = opened.rbegin(); handle != opened.rend(); ++handle) {
        // Going backwards raises the first entry last: for A, B, C the calls go C, B, A, and A
        // ends on top.
        if (Wnd* window = Wnd::FromHandle(*handle))
            window->BringWindowToTop();
    }
    // Comes after the places are restored, since it corrects the positions they gave.
    BringModuleWindowsIntoView(view, panel, panel.m_host.GetMainWindowRect());
    return loaded;
}

// Pulls back module windows that start too far right or down of the main window's corner, for
// example after a save on a larger screen. Windows too far left or up are not moved, and sizes
// stay as they are.
void PanelFrame::BringModuleWindowsIntoView(PanelView& view, const PanelFrame& panel, const CRect& mainWindow)
{
    // WindowProc stores this limit from WM_GETMINMAXINFO. Zero in both directions is taken as no
    // limit known, and nothing is moved.
    const CSize limit = panel.GetMaxTrackSize();
    if (limit.cx == 0 && limit.cy == 0)
        return;
    const auto overshoot = [](int offset, int size) {
        // The margin is the strip of a window that has to stay within reach. If it were 100 and
        // the size 1000, the reach would be 900: an offset of 950 gives 50 to take back, while 900
        // or less gives 0.
        const int reach = size - kReachMargin;
        return offset > reach ? offset - reach : 0;
    };
    for (ModuleWndBase* window : view.GetModuleWindows()) {
        Wnd* wnd = window->GetWnd();
        if (!wnd)
            continue;
        const CRect rect = wnd->GetWindowRect();
        // Both rectangles are in screen coordinates, so the difference is the offset from the main
        // window's corner.
        const int dx = overshoot(rect.left - mainWindow.left, limit.cx);
        const int dy = overshoot(rect.top - mainWindow.top, limit.cy);
        if (dx == 0 && dy == 0)
            continue;
        // MoveWindow wants a child's position in its parent's client coordinates, so the rectangle
        // is converted first. The shift is a distance and holds in both systems.
        CRect moved = rect;
        view.ScreenToClient(moved);
        wnd->MoveWindow(moved.left - dx, moved.top - dy, moved.Width(), moved.Height(), true);
    }
}
