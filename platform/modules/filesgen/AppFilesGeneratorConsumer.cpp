/*
 * Keeps the files generator's choice in m_state, shows it as rows in one window and writes the
 * chosen instruments' daily history to files on a worker thread. Edits to the instruments or
 * groups end in RebuildRows, which looks the instruments up at their providers and refreshes an
 * open window. GetHistoryToFiles starts m_download, whose callback posts a message to the window;
 * OnDownloadProgress moves the results into m_fileStates, and FinishDownload releases the thread
 * object. A non-null m_download means a download is in progress, and this decides which history
 * actions are possible.
 */
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"

#include "platform/core/AssetLookup.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/IGlobalSettings.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/modules/filesgen/FilesGeneratorWnd.h"
#include "platform/modules/filesgen/HistoryDownloadThread.h"
#include "platform/modules/filesgen/HistoryTextFile.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OPath.h"
#include "platform/v5/V5ModuleWindowState.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kSource = AppFilesGeneratorConsumer::kModuleName;
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int kDefaultDays = 365;
constexpr const wchar_t* kWaiting = L"Oczekuje";
constexpr const wchar_t* kStopped = L"Przerwano";

using Instrument = FilesGeneratorState::Instrument;

// The key under which an instrument is kept in m_state and m_fileStates. It holds names rather
// than an Asset, so it stays usable when the provider no longer lists the instrument. Without a
// provider the first part is empty.
Instrument KeyOf(const Asset& asset)
{
    return {asset.GetProvider() ? asset.GetProvider()->GetName() : std::wstring(), asset.GetShortName()};
}

std::optional<Asset> FindAsset(const Instrument& instrument)
{
    return AssetLookup::Find(instrument.provider, instrument.ticker);
}

// Drops the time of day, so the default end of the range is the start of the current day.
NDateTime Today()
{
    const NDateTime now = NDateTime::Now();
    return NDateTime(now.GetYear(), now.GetMonth(), now.GetDay());
}

std::wstring ResultText(const HistoryDownloadThread::Result& result)
{
    if (!result.written)
        return L"Błąd: " + result.error;
    return L"Zapisano, sesji: " + std::to_wstring(result.bars);
}

// The user's "Separator CSV" of the general options.
char CsvSeparator()
{
    const IAppMediator* mediator = PluginBase::GetAppMediator();
    const IGlobalSettings* settings = mediator ? mediator->GetGlobalSettings() : nullptr;
    return HistoryTextFile::SeparatorOf(settings ? settings->GetValuesListSeparatorCSV() : L',');
}

}   // namespace

AppFilesGeneratorConsumer::AppFilesGeneratorConsumer()
{
    SetV5ModuleName(kV5ModuleName);
    SetV5FileExtension(kV5FileExtension);
}

// Defined here because the header only forward-declares HistoryDownloadThread, and destroying the
// unique_ptr needs the complete type.
AppFilesGeneratorConsumer::~AppFilesGeneratorConsumer() = default;

std::wstring AppFilesGeneratorConsumer::GetSaveFileFilter(bool) const
{
    return L"Pliki generatora plików (*.v4fg)|*.v4fg||";
}

std::wstring AppFilesGeneratorConsumer::GetWindowFileName(const ModuleWndBase* window) const
{
    return window ? window->GetWindowName() : std::wstring();
}

bool AppFilesGeneratorConsumer::SaveWindowToFile(Wnd* window, const std::wstring& path, int, bool)
{
    return m_window && window == m_window && m_state.SaveToFile(path);
}

bool AppFilesGeneratorConsumer::SaveWindowToV5File(Wnd* window, const std::wstring& path, int, bool)
{
    if (!m_window || window != m_window)
        return false;
    Settings state;
    m_state.Save(state);
    return SaveModuleWindowToV5File(path, GetV5ModuleName(), *window, state);
}

bool AppFilesGeneratorConsumer::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int)
{
    // Reads into a local state first, so a file that cannot be loaded leaves the current choice,
    // rows and running download untouched.
    FilesGeneratorState state;
    std::wstring error;
    if (!parentView || !state.LoadFromFile(path, error)) {
        LogError(kSource, L"AppFilesGeneratorConsumer::OpenWindowFromFile", __LINE__,
                 L"Nie udało się otworzyć generatora plików z pliku " + path + L": " + error);
        return false;
    }
    // The download belongs to the old choice, so it ends before m_state is replaced and its
    // results are cleared.
    StopGettingHistory();
    m_state = std::move(state);
    // Must precede ApplySettings, which copies the lock from m_settings back into m_state and
    // would otherwise overwrite the value just loaded.
    m_settings.SetColumnsLocked(m_state.columnsLocked);
    m_fileStates.clear();
    if (m_window) {
        ApplySettings(1);
        RebuildRows();
        m_window->ForceActivate();
        return true;
    }
    RebuildRows();
    return OpenWindow(*parentView) != nullptr;
}

void AppFilesGeneratorConsumer::ShowFilesGeneratorDlg(Wnd* parentView, const std::wstring&, int)
{
    if (m_window)
        m_window->ForceActivate();
    else if (parentView)
        OpenWindow(*parentView);
}

bool AppFilesGeneratorConsumer::IsWndOpened() const
{
    return m_window != nullptr;
}

FilesGeneratorWnd* AppFilesGeneratorConsumer::OpenWindow(Wnd& parentView)
{
    auto* window = new FilesGeneratorWnd(*this);
    // Set before CreateIn so that OnWindowDestroyed recognises this window if it is destroyed
    // during creation. That call clears m_window, which is how the failure branch knows not to
    // delete the window a second time.
    m_window = window;
    if (!window->CreateIn(parentView)) {
        // A window destroyed while it was being made has deleted itself.
        if (m_window == window)
            delete window;
        m_window = nullptr;
        LogError(kSource, L"AppFilesGeneratorConsumer::OpenWindow", __LINE__,
                 L"Nie udało się utworzyć okna generatora plików.");
        return nullptr;
    }
    RebuildRows();
    window->ForceActivate();
    return window;
}

void AppFilesGeneratorConsumer::OnWindowDestroyed(FilesGeneratorWnd* window)
{
    if (window != m_window)
        return;
    // Cleared before the download is stopped, because stopping it leads to RebuildRows, which
    // would otherwise refresh a window that is being destroyed.
    m_window = nullptr;
    // Nobody would see how it ends.
    StopGettingHistory();
}

void AppFilesGeneratorConsumer::RedrawWindowAfterStyleChange()
{
    if (m_window)
        m_window->Invalidate();
}

void AppFilesGeneratorConsumer::AddAssetToWindow(Wnd*, const Asset& asset)
{
    if (!asset.IsProviderSet() || asset.IsEmpty())
        return;
    m_state.instruments.insert(KeyOf(asset));
    RebuildRows();
}

FilesGeneratorSettings* AppFilesGeneratorConsumer::GetMainSettings()
{
    return &m_settings;
}

// Takes the lock from m_settings into m_state, so that it is saved with the window, and shows it
// in an open window. Values other than 1 are ignored.
void AppFilesGeneratorConsumer::ApplySettings(int what)
{
    if (what != 1)
        return;
    m_state.columnsLocked = m_settings.AreColumnsLocked();
    if (m_window)
        m_window->LockColumns(m_state.columnsLocked);
}

// Instruments come from the rows, so one that its provider does not list has no asset and is left
// out; groups come straight from the state.
void AppFilesGeneratorConsumer::GetAllAssetsAndAssetsGroupId(std::set<Asset>& assets,
                                                             std::set<AssetsGroupId>& groups) const
{
    for (const FilesGeneratorRow& row : m_rows)
        if (row.asset)
            assets.insert(*row.asset);
    groups.insert(m_state.groups.begin(), m_state.groups.end());
}

// Replaces the whole choice. Assets that are empty or have no provider are skipped, as in
// AddAssetToWindow.
void AppFilesGeneratorConsumer::SetAllAssetsAndAssetsGroupId(const std::set<Asset>& assets,
                                                             const std::set<AssetsGroupId>& groups)
{
    m_state.instruments.clear();
    for (const Asset& asset : assets)
        if (asset.IsProviderSet() && !asset.IsEmpty())
            m_state.instruments.insert(KeyOf(asset));
    m_state.groups = groups;
    RebuildRows();
}

std::shared_ptr<Asset> AppFilesGeneratorConsumer::GetSelectedAssetBL() const
{
    const int row = m_window ? m_window->GetSelectedRow() : -1;
    // The selected line indexes m_rows directly, so the window has to show the rows in the same
    // order. The bounds are checked before the group test reads the row.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size() || m_rows[static_cast<std::size_t>(row)].group)
        return nullptr;
    const FilesGeneratorRow& line = m_rows[static_cast<std::size_t>(row)];
    // An instrument its provider no longer lists can still be removed.
    return std::make_shared<Asset>(line.asset ? *line.asset : Asset(nullptr, line.ticker, line.name));
}

void AppFilesGeneratorConsumer::RemoveSelectedAsset()
{
    const int row = m_window ? m_window->GetSelectedRow() : -1;
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size() || m_rows[static_cast<std::size_t>(row)].group)
        return;
    const FilesGeneratorRow& line = m_rows[static_cast<std::size_t>(row)];
    // The key is a copy, as RebuildRows clears the row it was taken from.
    const Instrument key{line.provider, line.ticker};
    m_state.instruments.erase(key);
    // Without this, adding the instrument again would show the result of an earlier download.
    m_fileStates.erase(key);
    RebuildRows();
}

std::wstring AppFilesGeneratorConsumer::GetOutputFolderPath() const
{
    return OPath::Combine(OPath::GetDocumentsFolder(), kOutputFolderName);
}

// The set merges an instrument chosen directly with the same one found through a group, so its
// history is downloaded once. Instruments that cannot be found are dropped without a message.
std::vector<Asset> AppFilesGeneratorConsumer::ResolveAssets() const
{
    std::set<Asset> assets;
    for (const Instrument& instrument : m_state.instruments)
        if (std::optional<Asset> asset = FindAsset(instrument))
            assets.insert(std::move(*asset));
    for (const AssetsGroupId& group : m_state.groups)
        for (Asset& asset : AssetLookup::AssetsOf(group.provider))
            if (group.Contains(asset))
                assets.insert(std::move(asset));
    return {assets.begin(), assets.end()};
}

const FilesGeneratorState& AppFilesGeneratorConsumer::GetState() const
{
    return m_state;
}

// Makes the instrument rows first, in the order of the set, then the group rows. It must follow a
// change to the instruments, the groups or m_fileStates for the window to show it.
void AppFilesGeneratorConsumer::RebuildRows()
{
    m_rows.clear();
    for (const Instrument& instrument : m_state.instruments) {
        FilesGeneratorRow row{FindAsset(instrument), std::nullopt, instrument.ticker, {}, instrument.provider, {}};
        if (row.asset)
            row.name = row.asset->GetLongName();
        const auto state = m_fileStates.find(instrument);
        // A download result takes precedence over the notice that the provider does not list the
        // instrument; a listed instrument without a result has an empty status.
        row.status = state != m_fileStates.end() ? state->second
                     : row.asset                 ? std::wstring()
                                                 : L"Dostawca nie podaje tego instrumentu";
        m_rows.push_back(std::move(row));
    }
    for (const AssetsGroupId& group : m_state.groups)
        m_rows.push_back({std::nullopt, group, L"[" + group.market + L"]",
                          L"Wszystkie instrumenty rynku " + group.market, group.provider, {}});
    if (m_window)
        m_window->RefreshRows();
}

bool AppFilesGeneratorConsumer::IsHistoryActionPossible() const
{
    return m_window && (IfGettingHistoryPossible() || IfStopGettingHistoryPossible());
}

void AppFilesGeneratorConsumer::GetHistoryTimesRange(NDateTime& from, NDateTime& to) const
{
    to = m_state.to.IsValid() ? m_state.to : Today();
    // The default start counts back from the chosen end, not from today. 365 days are
    // 31,536,000,000 ms, more than 32 bits hold, so kDayMs has to be a 64-bit value.
    from = m_state.from.IsValid() ? m_state.from : to.AddMilliseconds(-kDefaultDays * kDayMs);
}

// An invalid date is accepted and brings back the default start in GetHistoryTimesRange.
void AppFilesGeneratorConsumer::SetHistoryTimeFrom(const NDateTime& from)
{
    m_state.from = from;
}

void AppFilesGeneratorConsumer::SetHistoryTimeTo(const NDateTime& to)
{
    m_state.to = to;
}

bool AppFilesGeneratorConsumer::IfGettingHistoryPossible() const
{
    return !m_download && (!m_state.instruments.empty() || !m_state.groups.empty());
}

bool AppFilesGeneratorConsumer::IfStopGettingHistoryPossible() const
{
    return m_download != nullptr;
}

void AppFilesGeneratorConsumer::GetHistoryToFiles()
{
    const wchar_t* function = L"AppFilesGeneratorConsumer::GetHistoryToFiles";
    if (!m_window || !IfGettingHistoryPossible())
        return;
    NDateTime from;
    NDateTime to;
    GetHistoryTimesRange(from, to);
    std::vector<Asset> assets = ResolveAssets();
    // Chosen groups may have no members and chosen instruments may be unlisted, so the list can be
    // empty although IfGettingHistoryPossible agreed. The start must be strictly earlier: equal
    // dates are refused.
    if (!(from < to) || assets.empty()) {
        LogWarning(kSource, function, __LINE__,
                   assets.empty() ? L"Żaden z wybranych instrumentów nie jest dostępny."
                                  : L"Niepoprawny zakres dat historii: " + from.FormatDate() + L" - " + to.FormatDate());
        return;
    }
    // Has to run before assets is moved into the thread. Members of groups get a state too, though
    // a group row does not show it.
    for (const Asset& asset : assets)
        m_fileStates[KeyOf(asset)] = kWaiting;
    // The callback captures the handle by value, not the window pointer, so it does not depend on
    // the window object still existing.
    const WndHandle window = m_window->GetSafeHwnd();
    // The loop drops the post when the window is gone meanwhile.
    m_download = std::make_unique<HistoryDownloadThread>(std::move(assets), from, to, GetOutputFolderPath(),
                                                         CsvSeparator(), [window] {
        if (UILoop* loop = UILoop::Current())
            loop->PostMessage(window, FilesGeneratorWnd::kDownloadMessage, 0, 0);
    });
    if (!m_download->Run()) {
        m_download.reset();
        return;
    }
    m_download->ResumeThread();
    LogInfo(kSource, function, __LINE__, L"Zapis historii do folderu " + GetOutputFolderPath());
    RebuildRows();
    NotifyHistoryDlg();
}

void AppFilesGeneratorConsumer::OnDownloadProgress()
{
    if (!m_download)
        return;
    for (const HistoryDownloadThread::Result& result : m_download->TakeResults()) {
        m_fileStates[KeyOf(result.asset)] = ResultText(result);
        // The row says it while the window is open; the log keeps it.
        if (!result.written)
            LogError(kSource, L"AppFilesGeneratorConsumer::OnDownloadProgress", __LINE__,
                     L"Nie zapisano historii " + result.asset.GetShortName() + L": " + result.error + L" (folder " +
                         GetOutputFolderPath() + L")");
    }
    if (m_download->IsFinished())
        FinishDownload();
    RebuildRows();
}

void AppFilesGeneratorConsumer::StopGettingHistory()
{
    // The early return lets callers such as StopWork and OnWindowDestroyed call this without
    // checking for a download.
    if (!m_download)
        return;
    // Ends after the instrument being written.
    m_download->Stop();
    OnDownloadProgress();
    // OnDownloadProgress may already have finished the download and reset m_download, hence the
    // second check.
    if (m_download)
        FinishDownload();
}

void AppFilesGeneratorConsumer::FinishDownload()
{
    // Instruments still waiting got no result, so they are marked as interrupted. The test
    // compares texts, so ResultText must not return the same text as kWaiting.
    for (auto& [instrument, state] : m_fileStates)
        if (state == kWaiting)
            state = kStopped;
    // Reset before the popup is notified, so that when it asks, a new download is possible and
    // stopping is not.
    m_download.reset();
    NotifyHistoryDlg();
}

void AppFilesGeneratorConsumer::SetHistoryDlgPtr(std::shared_ptr<Wnd> dialog)
{
    m_historyDlg = std::move(dialog);
}

void AppFilesGeneratorConsumer::NotifyHistoryDlg()
{
    // The popup's window may be gone while the shared pointer still holds the object, so the
    // handle is checked as well.
    if (m_historyDlg && Wnd::IsWindow(m_historyDlg->GetSafeHwnd()))
        m_historyDlg->PostMessage(kHistoryStateMessage);
}

void AppFilesGeneratorConsumer::StopWork()
{
    StopGettingHistory();
    ConsumerBase::StopWork();
}

void AppFilesGeneratorConsumer::Release()
{
    // Ends the download while m_historyDlg is still set, so the popup can be told. The consumer is
    // a function-local static destroyed at program exit, so its resources are released here
    // instead.
    StopWork();
    // The popup goes with the ribbon; nothing of it may outlive the window layer.
    m_historyDlg.reset();
}

AppFilesGeneratorConsumer* GetAppFilesGeneratorConsumer()
{
    static AppFilesGeneratorConsumer consumer;
    return &consumer;
}
