#pragma once
#include "platform/core/Asset.h"
#include "platform/core/AssetsGroupId.h"
#include "platform/core/ConsumerBase.h"
#include "platform/core/NDateTime.h"
#include "platform/modules/filesgen/FilesGeneratorRow.h"
#include "platform/modules/filesgen/FilesGeneratorSettings.h"
#include "platform/modules/filesgen/FilesGeneratorState.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DataForConnectedWindow;
class FilesGeneratorWnd;
class HistoryDownloadThread;
class Wnd;

// The consumer of the files-generator module: one window (FilesGeneratorWnd)
// listing the chosen instruments and instrument groups, whose daily history
// it writes into text files (HistoryTextFile) in the output folder on a
// thread of its own. The window and its choices are saved in its window file
// (".v4fg", FilesGeneratorState) with the desktop. UI thread only.
class AppFilesGeneratorConsumer : public ConsumerBase {
public:
    static constexpr const wchar_t* kModuleName = L"Generator plików";
    static constexpr const wchar_t* kFileExtension = L".v4fg";
    static constexpr const wchar_t* kV5ModuleName = L"FilesGenerator";
    static constexpr const wchar_t* kV5FileExtension = L".v5fg";
    // Posted to the history popup when the download starts or ends.
    static constexpr unsigned kHistoryStateMessage = 0x4C9;
    // The folder inside the user's documents the files are written to.
    static constexpr const wchar_t* kOutputFolderName = L"Pliki tekstowe";

    AppFilesGeneratorConsumer();
    ~AppFilesGeneratorConsumer() override;

    std::wstring GetModuleName() const override { return kModuleName; }
    std::wstring GetFileExtension() const override { return kFileExtension; }
    std::wstring GetSaveFileFilter(bool forOpening) const override;
    std::wstring GetWindowFileName(const ModuleWndBase* window) const override;
    bool CanSaveWindow() const override { return true; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override;
    void AddAssetToWindow(Wnd* target, const Asset& asset) override;
    void StopWork() override;
    void Release() override;

    // Appends the data of the module's windows that tables can connect to
    // (the generator offers none).
    virtual void CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>& /*data*/) {}
    virtual void RedrawWindowAfterStyleChange();

    // Opens the window in the panel view, or brings the open one forward.
    virtual void ShowFilesGeneratorDlg(Wnd* parentView, const std::wstring& name, int flag);
    virtual bool IsWndOpened() const;

    // The settings the ribbon changes; ApplySettings(1) shows them.
    virtual FilesGeneratorSettings* GetMainSettings();
    virtual void ApplySettings(int what);

    virtual void GetAllAssetsAndAssetsGroupId(std::set<Asset>& assets, std::set<AssetsGroupId>& groups) const;
    virtual void SetAllAssetsAndAssetsGroupId(const std::set<Asset>& assets, const std::set<AssetsGroupId>& groups);
    // The instrument of the window's selected line; null for none or a group.
    virtual std::shared_ptr<Asset> GetSelectedAssetBL() const;
    virtual void RemoveSelectedAsset();
    virtual std::wstring GetOutputFolderPath() const;

    // History: the range of whole days, and the download of every chosen
    // instrument's daily bars into its file.
    virtual bool IsHistoryActionPossible() const;
    virtual void GetHistoryTimesRange(NDateTime& from, NDateTime& to) const;
    virtual void SetHistoryTimeFrom(const NDateTime& from);
    virtual void SetHistoryTimeTo(const NDateTime& to);
    virtual bool IfGettingHistoryPossible() const;
    virtual bool IfStopGettingHistoryPossible() const;
    virtual void GetHistoryToFiles();
    virtual void StopGettingHistory();
    // The history popup, told of state changes with kHistoryStateMessage.
    virtual void SetHistoryDlgPtr(std::shared_ptr<Wnd> dialog);

    // The window's lines.
    const std::vector<FilesGeneratorRow>& GetRows() const { return m_rows; }
    // Every instrument the choice stands for: the chosen ones its provider
    // lists and the members of the chosen groups, once each.
    std::vector<Asset> ResolveAssets() const;
    const FilesGeneratorState& GetState() const;

    // From the window.
    void OnWindowDestroyed(FilesGeneratorWnd* window);
    void OnDownloadProgress();

private:
    FilesGeneratorWnd* OpenWindow(Wnd& parentView);
    void RebuildRows();
    void NotifyHistoryDlg();
    void FinishDownload();

    FilesGeneratorState m_state;
    FilesGeneratorSettings m_settings;
    std::vector<FilesGeneratorRow> m_rows;
    // What the last download did with each instrument, by provider and ticker.
    std::map<FilesGeneratorState::Instrument, std::wstring> m_fileStates;
    FilesGeneratorWnd* m_window = nullptr;
    std::shared_ptr<Wnd> m_historyDlg;
    std::unique_ptr<HistoryDownloadThread> m_download;
};

// The files-generator module's one consumer.
AppFilesGeneratorConsumer* GetAppFilesGeneratorConsumer();
