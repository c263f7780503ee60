#pragma once
#include "app/FramePrintLayout.h"
#include "app/INewsPanelHost.h"
#include "app/IPanelHost.h"
#include "app/IPulpitFrame.h"
#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "app/TabClientWnd.h"
#include "platform/ui/Wnd.h"
#include "styles/IStyleEditFrame.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AppMenuPages;
class IApplicationThemeHost;
class IFrameBars;
class IMonitorLayout;
class PanelDoc;
class SessionStateReader;
class Settings;
class VersionInfoView;

// The program's main window: the MDI client whose children are the panels,
// the tab strip over it, the ribbon and status bar (IFrameBars), command
// routing, the private messages other threads post, timers, and the
// desktop: last session, named desktops and the window position.
// UI thread only, except what IPulpitFrame allows.
class PulpitFrame : public Wnd, public IPulpitFrame, public IPanelHost, public INewsPanelHost, public IStyleEditFrame {
public:
    // Private messages posted by the central object.
    static constexpr unsigned kMsgShowQueuedMessages = 33065;
    static constexpr unsigned kMsgProgress = 33672;
    static constexpr unsigned kMsgProviderTime = 33673;
    static constexpr unsigned kMsgProviderStatus = 33674;
    static constexpr unsigned kMsgInstrumentsAdded = 33697;
    static constexpr unsigned kTimerProgress = 1;
    static constexpr unsigned kTimerStatusBar = 2;
    static constexpr unsigned kTimerNews = 4;
    // Tells the user why the news panel closed, once it has closed.
    static constexpr unsigned kTimerNewsFailed = 5;
    // Once a minute the heap's free pages go back to the system.
    static constexpr unsigned kTimerReturnMemory = 6;
    static constexpr unsigned kCmdEscapeStyle = 33463;
    // "Wykres (F2)".
    static constexpr unsigned kCmdNewChart = 32990;
    static constexpr unsigned kCmdNewTable = 32991;
    static constexpr unsigned kCmdOrdersSheet = 32996;
    static constexpr unsigned kCmdNewDetails = 32992;
    static constexpr unsigned kCmdNewOffers = 32993;
    static constexpr unsigned kCmdNewTransList = 32994;
    static constexpr unsigned kCmdNewTransactionsMonitor = 33837;
    // "Statystyka sesji (F9)".
    static constexpr unsigned kCmdSessionStatistics = 32995;
    static constexpr unsigned kCmdSaveWindow = 32886;
    static constexpr unsigned kCmdSaveDesktop = 32913;
    static constexpr unsigned kCmdHelp = 33577;
    static constexpr unsigned kCmdPap = 72;
    static constexpr unsigned kCmdAltOne = 33671;
    // The first item ("1") of the selected instrument's "Liczba linii" menu.
    static constexpr unsigned kCmdAltOfferLines = 33056;
    // The command of a function key the frame handles itself, 0 for none.
    static unsigned AcceleratorCommand(unsigned key);
    // The frame's keys with modifiers, and F1 and F10: Ctrl+S saves the
    // window, Ctrl+Shift+S the desktop, F1 help, F10 "PAP", Alt+1 goes to the
    // active module window's own target. 0 for any other key.
    static unsigned ShortcutCommand(unsigned key, bool control, bool shift, bool alt);
    enum class TaskbarState { None, Normal };

    PulpitFrame();
    ~PulpitFrame() override;

    // Where the ribbon and status bar live, and the monitors; set before
    // LoadFrame (either may stay null).
    void SetBars(IFrameBars* bars) { m_bars = bars; }
    void SetMonitorLayout(const IMonitorLayout* monitors) { m_monitors = monitors; }
    // Where the skin commands find the skin names; may stay null.
    void SetThemeHost(IApplicationThemeHost* host) { m_themeHost = host; }
    // The program's icon, which the frame and the dialogs it is asked for
    // show; set before LoadFrame (may stay null: no icon).
    void SetAppIcon(std::shared_ptr<const Image> icon) { m_appIcon = std::move(icon); }
    // The application's commands, offered after the frame's own (may be null).
    void SetAppCmdTarget(CmdTarget* target) { m_appTarget = target; }
    // Called once, as the close begins (the application object's hand-off
    // then answers second starts that it is closing).
    void SetClosingHandler(std::function<void()> handler) { m_onClosing = std::move(handler); }

    // Loads the saved position, then creates the (hidden) window.
    bool LoadFrame();
    // Shows the window at the saved position, maximised when it was.
    void ApplyWindowPosition();
    // Loads the last session, then opens the file of the command line (when
    // given) into it.
    void StartSession(const std::wstring& commandLineFile = {});
    void LoadLastSession();
    bool SaveCurrentSession(const std::wstring& path, bool embedStyles);
    // The desktop for version 5 of the product (command 33960).
    bool SaveDesktopToV5Format(const std::wstring& path);
    void CloseAllPanels();
    void CleanResources(bool save);
    void LoadWindowPosition();
    void SaveWindowPosition();
    bool StoreWindowPosition(const CRect& rect, bool maximized);
    // Opens a visible new panel and names it ("Ekran %d" when `name` is empty).
    PanelView* OpenNewPanel(const std::wstring& name = {}, bool visible = true);
    PanelView* SetUpNewPanel(PanelDoc* document, const std::wstring& name);
    void ActivatePanel(PanelFrame& panel);
    // The panel after (or before) the shown one in tab order, round.
    void ActivateNextPanel(bool forward);
    // With no active module window: the first shown one of the active
    // panel, topmost first, becomes it; none: the ribbon's main tabs.
    void ActivateWindowInFront();
    // The frame's side of a skin change: the kit's palette from the skin
    // file, then every bar, tab and panel repainted and the module windows
    // and display plug-ins told.
    void ApplySkin(const std::wstring& skin, const std::wstring& resourceIni, const std::wstring& skinIni);
    void RefreshModuleWindows() override;
    // The application button shows the whole menu, or the reduced one of
    // style-edit mode.
    void RestoreSystemMenu() override;
    void SetReducedSystemMenu() override;
    // Closes the open popups of the ribbon and the other command bars.
    void CloseRibbonPopups();
    // Saves the session and loads it again, so its windows reconnect; false
    // (nothing reloaded) when the save failed.
    bool ReloadLastSession();
    AppMenuPages& GetAppMenu() { return *m_appMenu; }
    // Command 33931: a PNG of the window in the user's screenshots folder.
    void SaveScreenshot();
    // Around the print dialog: `clientSize` is what the printed view needs.
    void EnterPrintLayout(CSize clientSize) override;
    void LeavePrintLayout() override;
    const FramePrintLayout& GetPrintLayout() const { return m_printLayout; }
    void ShowModuleWnd(Wnd* window);
    // Brings the news panel (the panel showing the what's-new page) to the top.
    void ActivateNewsPanel();
    // Opens the what's-new page in a new news panel (shown when `visible`),
    // or, in the edition that has no news panel, in the browser; the news
    // view while it is loading, or null.
    VersionInfoView* OpenNewsPage(const std::wstring& title, bool visible);

    TabClientWnd& GetTabClient() { return m_wndTabClient; }
    const TabClientWnd& GetTabClient() const { return m_wndTabClient; }
    Wnd& GetMdiClient() { return m_mdiClient; }
    const Wnd& GetMdiClient() const { return m_mdiClient; }
    std::map<unsigned, std::function<void()>>& GetProviderCommands() { return m_providerCommands; }
    const std::vector<std::shared_ptr<CmdTarget>>& GetCmdTargets() const { return m_cmdTargets; }
    TaskbarState GetTaskbarState() const { return m_taskbarState; }
    int GetTaskbarValue() const { return m_taskbarValue; }
    bool IsClosing() const { return m_bClosing; }
    bool IsResourcesCleaned() const { return m_bResourcesCleaned; }
    const CRect& GetNormalRect() const { return m_rcNormal; }
    bool IsMaximizedSaved() const { return m_bMaximized; }
    std::wstring GetUserFolder() const;
    std::wstring GetLastSessionPath() const;

    // CmdTarget and Wnd
    bool OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo) override;
    bool PreTranslateMessage(Msg& message) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

    // IPulpitFrame
    bool HasWindow() const override;
    bool PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::wstring& error) override;
    bool IsSessionLoaded() const override { return m_bSessionLoaded; }
    int LoadDesktopFile(const std::wstring& path) override;
    void ShowProgress(bool show) override;
    void SetProgressPosition(int percent) override;
    void RepaintStatusBar() override;
    void UpdateProviderTimePane(ProviderBase* provider) override;
    void ShowProviderStatusPane(ProviderBase* provider, bool show) override;
    void ClearStatusBarText() override;
    void UpdateRibbonContext(const ::UpdateRibbonContext& context) override;
    void UpdateRibbonCaption() override;
    std::uint32_t GetThemeColor(int index) const override;
    void ReapplyApplicationSkin() override;
    void MoveScreenTabs(unsigned position) override { m_wndTabClient.SetPosition(position); }
    ModuleWndBase* GetActiveModuleWnd() const override;
    void SetActiveModuleWnd(bool activate, ModuleWndBase* window, bool keepTabContext) override;
    int GetPanelCount() const override;
    std::vector<PanelEntry> GetOtherPanels() const override;
    Wnd* FindPanelViewByName(const std::wstring& name) const override;
    PanelView* GetActivePanelView() const override { return m_activeView; }
    Wnd* GetLastActivePanelView() const override;
    CRect GetClientScreenRect(const Wnd* view) const override;
    CRect GetWindowRect() const override { return Wnd::GetWindowRect(); }
    int ShowMessageBox(const std::wstring& caption, const std::wstring& text, int type) override;
    void SetAppIcons(Wnd* window) override;
    bool LoadPngResource(int resourceId, Image& bitmap) override;

    // INewsPanelHost
    void CloseNewsPanel() override;
    bool IsNewsPanelActive() const override;
    void OnNewsViewActivated() override { ClearActiveModuleWnd(); }
    void OnNewsFailed(const std::wstring& error) override;

    // IStyleEditFrame
    Wnd* GetEditedPanelView() const override { return m_activeView; }
    RibbonsFactory* GetStyleEditRibbons() const override;
    void SetPanelTabsLock(bool locked) override { m_wndTabClient.SetLock(locked); }
    // The active panel shows the style-edit title while a style is edited,
    // and the main window "<product> - [<title>]".
    void RefreshCaptions() override;
    void InvalidateFrame() override { Invalidate(true); }
    void UpdateRibbonContextWithoutModule() override { ApplyContextWithoutModule(); }

    // IPanelHost
    void OnPanelCreated(PanelFrame& panel) override;
    void OnPanelDestroyed(PanelFrame& panel) override;
    CRect GetMainWindowRect() const override { return Wnd::GetWindowRect(); }
    void ClearActiveModuleWnd() override;
    IGenericModule* FindModuleByName(const std::wstring& name) const override;
    void SetActivePanelView(PanelView* view) override { m_activeView = view; }
    void SetLastActivePanelView(PanelView* view) override;
    INewsPanelHost& GetNewsPanelHost() override { return *this; }

protected:
    // The frame's command targets, in routing order.
    virtual std::vector<std::shared_ptr<CmdTarget>> MakeCmdTargets();
    virtual bool CanCreateFrame() const { return true; }
    virtual void OnBeforeCleanResources() {}
    // Writes the panels into the desktop's folder and their entries into `node`.
    virtual bool SaveDesktop(const std::wstring& path, Settings& node, bool embedStyles) = 0;

    int OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;
    void OnTimer(unsigned id) override;
    void OnActivateApp(bool active) override;
    void OnSetFocus(Wnd* other) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnMove(int x, int y) override;

    bool IsTopPanel(const PanelFrame& panel) const;
    IFrameBars* GetBars() const { return m_bars; }

private:
    // Alt with a letter, typed in the frame or a window of its panels: a
    // ribbon tab's underlined letter.
    bool IsRibbonMnemonicKey(const Msg& message);
    // The key goes to a control that takes every key itself.
    static bool WantsEscape(const Msg& message);
    int CreateSteps();
    LResult OnCreateControl(WParam wParam, LParam lParam);
    LResult OnAfterCreateControl(WParam wParam, LParam lParam);
    LResult OnGetMinMaxInfo(WParam wParam, LParam lParam);
    bool HandlePrivateMessage(const Msg& message);
    void OnNewPanel();
    void OnSkinCommand(unsigned id);
    bool LoadDesktopPanels(const std::wstring& path, Settings& desktop);
    void OpenEmptyDesktop();
    void PurgeClosedPanels();
    void ApplyContextWithoutModule();
    // Keeps a copy of the desktop at `path` (its file and what its folder
    // holds of it) under a dated name; its path, or empty when it could not.
    std::wstring KeepAsideCopy(const std::wstring& path);
    // SaveCurrentSession; `told` gets what the user is to be told.
    bool SaveSession(const std::wstring& path, bool embedStyles, std::vector<std::wstring>& told);
    // Tells the user each text: in a popup, or at the next start when the
    // program is ending.
    void TellAll(const std::vector<std::wstring>& texts);
    // LoadDesktopFile; `error` tells the user why an existing file did not load.
    int LoadDesktop(const std::wstring& path, std::wstring& error);
    // Replaces the panels with those of `desktop`, and the modules' states
    // with the reader's when there is one.
    void OpenDesktop(const std::wstring& path, Settings& desktop, SessionStateReader* reader);
    void FinishDesktopLoad();

    IFrameBars* m_bars = nullptr;
    const IMonitorLayout* m_monitors = nullptr;
    IApplicationThemeHost* m_themeHost = nullptr;
    CmdTarget* m_appTarget = nullptr;
    std::function<void()> m_onClosing;
    std::shared_ptr<const Image> m_appIcon;
    Wnd m_mdiClient;
    TabClientWnd m_wndTabClient;
    TaskbarState m_taskbarState = TaskbarState::None;
    int m_taskbarValue = 0;
    std::map<unsigned, std::function<void()>> m_providerCommands;
    std::vector<std::shared_ptr<CmdTarget>> m_cmdTargets;
    std::vector<std::unique_ptr<PanelFrame>> m_panels;
    std::vector<std::unique_ptr<PanelFrame>> m_closedPanels;
    PanelView* m_activeView = nullptr;
    PanelView* m_lastActiveView = nullptr;
    ModuleWndBase* m_pActiveModuleWnd = nullptr;
    bool m_bAppActive = false;
    CRect m_rcNormal;
    bool m_bMaximized = true;
    bool m_bResourcesCleaned = false;
    bool m_bClosing = false;
    bool m_bSessionLoaded = false;
    std::unique_ptr<AppMenuPages> m_appMenu;
    FramePrintLayout m_printLayout;
    std::wstring m_newsError;
    // The session came back from a spoilt last session file and is not
    // saved yet: the copy kept of that file (empty when none could be
    // kept), for the question before another desktop replaces it.
    std::optional<std::wstring> m_recoveredSessionCopy;

    DECLARE_MESSAGE_MAP()
};
