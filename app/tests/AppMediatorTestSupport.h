#pragma once
#include "app/IMessagePopupManager.h"
#include "app/IPulpitFrame.h"
#include "platform/core/DSProp.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/threading/Log.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>


#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A fresh folder per test for the user folders, the program folder and the
// log, removed afterwards.
class MediatorTestFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = UniqueTestFolder("mediator");
        // Clears anything left under this name by an earlier run before the folders are made.
        std::filesystem::remove_all(root);
        // Creating the program folder also creates root, which must exist before the log file is
        // opened in it.
        std::filesystem::create_directories(root / "program");
        OPath::SetTestRoot(OPath::FromFsPath(root / "user"));
        OPath::SetProgramFolderOverride(OPath::FromFsPath(root / "program"));
        // A failure here is fatal, so the test body is skipped, but TearDown still runs and
        // removes the folder.
        ASSERT_TRUE(Log::Init(LogPath()));
    }
    void TearDown() override
    {
        // The log must be closed before the folder is deleted, because Windows does not normally
        // delete a file that is still open.
        Log::Close();
        OPath::SetTestRoot(L"");
        OPath::SetProgramFolderOverride(L"");
        std::filesystem::remove_all(root);
    }

    std::wstring LogPath() const { return OPath::FromFsPath(root / "Log.txt"); }
    std::string ReadLog() const
    {
        // Binary mode keeps the bytes as written, without line-end translation. If the file cannot
        // be opened, the result is an empty string.
        std::ifstream in(root / "Log.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path root;
};

// The main frame without a window system: posted messages wait in a queue
// until the test, playing the UI thread, pumps them; every UI call is
// recorded as a line of text.
class FakePulpitFrame : public IPulpitFrame {
public:
    struct Posted {
        unsigned message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };

    bool HasWindow() const override { return hasWindow; }
    bool PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::wstring& error) override
    {
        // Posts can come from worker threads, so the queue and both counters are changed under the
        // lock.
        std::lock_guard lock(m_postedLock);
        // Counted before the outcome is decided, so failed attempts are included: with
        // failingPosts = 1, a post and its repeat make 2 attempts but one queued message.
        ++postAttempts;
        if (failingPosts > 0) {
            --failingPosts;
            // Tests look for this text in the log, where the link writes the reason for a failed
            // post.
            error = L"kolejka pełna";
            return false;
        }
        m_posted.push_back({message, wParam, lParam});
        return true;
    }
    // Hands every queued message, oldest first, to `handle` (the UI side).
    void Pump(const std::function<void(const Posted&)>& handle)
    {
        for (;;) {
            Posted next{};
            {
                // The lock covers just the removal and is released before handle runs. A handler
                // may therefore post again without deadlocking on this non-recursive mutex, and
                // its new message is delivered by this same call, which returns once the queue is
                // empty.
                std::lock_guard lock(m_postedLock);
                if (m_posted.empty())
                    return;
                next = m_posted.front();
                m_posted.pop_front();
            }
            handle(next);
        }
    }
    // Returns the waiting messages without handling them and empties the queue, so they can no
    // longer be pumped.
    std::vector<Posted> TakePosted()
    {
        std::lock_guard lock(m_postedLock);
        std::vector<Posted> posted(m_posted.begin(), m_posted.end());
        m_posted.clear();
        return posted;
    }

    bool IsSessionLoaded() const override { return sessionLoaded; }
    int LoadDesktopFile(const std::wstring& path) override
    {
        // The path goes into the record, while the result comes from desktopLoadResult, so a test
        // can play a failing load.
        Record(L"LoadDesktopFile " + path);
        return desktopLoadResult;
    }
    void ShowProgress(bool show) override { Record(std::wstring(L"ShowProgress ") + (show ? L"1" : L"0")); }
    void SetProgressPosition(int percent) override { Record(L"SetProgressPosition " + std::to_wstring(percent)); }
    void RepaintStatusBar() override { Record(L"RepaintStatusBar"); }
    void UpdateProviderTimePane(ProviderBase*) override { Record(L"UpdateProviderTimePane"); }
    void ShowProviderStatusPane(ProviderBase*, bool show) override
    {
        Record(std::wstring(L"ShowProviderStatusPane ") + (show ? L"1" : L"0"));
    }
    void ClearStatusBarText() override { Record(L"ClearStatusBarText"); }
    void ReapplyApplicationSkin() override { Record(L"ReapplyApplicationSkin"); }
    void MoveScreenTabs(unsigned position) override { Record(L"MoveScreenTabs " + std::to_wstring(position)); }
    void UpdateRibbonContext(const ::UpdateRibbonContext& context) override
    {
        Record(L"UpdateRibbonContext " + context.ContextText());
    }
    void UpdateRibbonCaption() override { Record(L"UpdateRibbonCaption"); }
    // Gives each index its own colour, so a test can tell which one was asked for: index 5 yields
    // 0x010005.
    std::uint32_t GetThemeColor(int index) const override { return 0x010000u + static_cast<std::uint32_t>(index); }
    ModuleWndBase* GetActiveModuleWnd() const override { return activeModuleWnd; }
    void SetActiveModuleWnd(bool activate, ModuleWndBase*, bool keep) override
    {
        // The first digit is activate and the second is keep; the window itself is not recorded.
        Record(std::wstring(L"SetActiveModuleWnd ") + (activate ? L"1 " : L"0 ") + (keep ? L"1" : L"0"));
    }
    // Adds one for the panel that otherPanels leaves out, so the count is 1 when that list is
    // empty.
    int GetPanelCount() const override { return static_cast<int>(otherPanels.size()) + 1; }
    std::vector<PanelEntry> GetOtherPanels() const override { return otherPanels; }
    Wnd* FindPanelViewByName(const std::wstring&) const override { return nullptr; }
    Wnd* GetActivePanelView() const override { return activeView; }
    Wnd* GetLastActivePanelView() const override { return lastActiveView; }
    CRect GetClientScreenRect(const Wnd*) const override { return viewRect; }
    CRect GetWindowRect() const override { return frameRect; }
    int ShowMessageBox(const std::wstring& caption, const std::wstring& text, int type) override
    {
        // Fields are joined by bars, as in "MessageBox caption|text|type", and the answer is
        // whatever the test put in messageBoxAnswer.
        Record(L"MessageBox " + caption + L"|" + text + L"|" + std::to_wstring(type));
        return messageBoxAnswer;
    }
    void SetAppIcons(Wnd*) override { Record(L"SetAppIcons"); }
    bool LoadPngResource(int resourceId, Image&) override
    {
        // Reports success but leaves the image as the caller passed it.
        Record(L"LoadPng " + std::to_wstring(resourceId));
        return true;
    }
    void EnterPrintLayout(CSize size) override
    {
        Record(L"EnterPrintLayout " + std::to_wstring(size.cx) + L"x" + std::to_wstring(size.cy));
    }
    void LeavePrintLayout() override { Record(L"LeavePrintLayout"); }

    std::vector<std::wstring> TakeCalls()
    {
        std::vector<std::wstring> calls;
        // Swapping with an empty vector hands over the lines and clears the record in one step.
        calls.swap(m_calls);
        return calls;
    }

    bool hasWindow = true;
    bool sessionLoaded = true;
    int desktopLoadResult = 1;
    int messageBoxAnswer = 6;
    int failingPosts = 0;   // the next posts that fail
    int postAttempts = 0;
    ModuleWndBase* activeModuleWnd = nullptr;
    Wnd* activeView = nullptr;
    Wnd* lastActiveView = nullptr;
    CRect viewRect{10, 20, 110, 220};
    CRect frameRect{0, 0, 800, 600};
    std::vector<PanelEntry> otherPanels;

private:
    void Record(std::wstring call) { m_calls.push_back(std::move(call)); }

    // Guards m_posted, and within PostMessage also failingPosts and postAttempts. Tests use those
    // two fields without it, so they must do so while no worker is posting.
    std::mutex m_postedLock;
    std::deque<Posted> m_posted;
    std::vector<std::wstring> m_calls;   // UI thread only
};

// Popups as records: "parent|x,y|caption|text".
class RecordingPopupManager : public IMessagePopupManager {
public:
    void ShowPopup(Wnd* parent, CPoint anchor, const std::wstring& caption, const std::wstring& text) override
    {
        // The parent is reduced to whether there was one: a popup at 10, 20 over a view reads
        // "view|10,20|caption|text".
        popups.push_back(std::wstring(parent ? L"view" : L"none") + L"|" + std::to_wstring(anchor.x) + L"," +
                         std::to_wstring(anchor.y) + L"|" + caption + L"|" + text);
    }
    void CloseAll() override { ++closeAllCalls; }

    std::vector<std::wstring> popups;
    int closeAllCalls = 0;
};

// A provider that offers a fixed set of series and nothing else.
class SeriesProvider : public ProviderBase {
public:
    SeriesProvider(std::wstring name, std::set<DSProp> series) : m_name(std::move(name)), m_series(std::move(series))
    {
        // Starts out running; the public using-declaration below lets a test change that.
        SetRunning(true);
    }

    std::wstring GetModuleName() const override { return m_name; }
    void Release() override {}
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    // Replaces whatever the caller's set held instead of adding to it, so merging several
    // providers is up to the caller. The asset is ignored.
    void GetAssetSeries(const Asset&, std::set<DSProp>& series) const override { series = m_series; }
    void GetOwnSeries(std::set<DSProp>& series) const override { series = m_series; }
    void GetAssets(std::vector<Asset>&) const override {}
    bool RegisterReceiver(IDataReceiver*, const Asset&) override { return false; }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}
    using ProviderBase::SetRunning;

private:
    std::wstring m_name;
    std::set<DSProp> m_series;
};
