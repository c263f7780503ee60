#pragma once
#include "alerts/DefinedAlertsGridHandler.h"
#include "alerts/GeneratedAlertsGridHandler.h"
#include "alerts/IAlertsGridOwner.h"
#include "alerts/IAlertsManagerWindow.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/kit/ModuleWndPicture.h"
#include "platform/kit/TabCtrl.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>

class AlertModule;
class AlertsInfoDlg;

// The manager window's tab control: it keeps the window's active page and
// lets the ribbon offer or withdraw the "Alerty" tab as pages change.
class TabCtrlEx : public TabCtrl {
public:
    explicit TabCtrlEx(AlertsInfoDlg& owner) : m_owner(owner) {}

protected:
    void ActivateView(Wnd* page) override;
    void OnSelChange() override;

private:
    AlertsInfoDlg& m_owner;
};

// "Menadżer alertów": the defined alerts and the history of fired alerts on
// two pages of a tab control, in a panel like any module window. There is
// one per process; closing hides it. Its grids show the module's two grid
// models and are redrawn on its timers when marked. UI thread only.
class AlertsInfoDlg : public Wnd,
                      public ModuleWndBase,
                      public IAlertsManagerWindow,
                      public IAlertsGridOwner,
                      public std::enable_shared_from_this<AlertsInfoDlg> {
public:
    static constexpr int kDefinedTab = 0;
    static constexpr int kHistoryTab = 1;
    static constexpr unsigned kRedrawTimer = 1;
    static constexpr unsigned kHistoryTimer = 2;
    static constexpr int kCaptionHeight = 20;
    static constexpr unsigned kWindowPicture = 481;

    explicit AlertsInfoDlg(AlertModule& module);
    ~AlertsInfoDlg() override;

    // Made hidden in the panel view (or on its own without one).
    bool CreateIn(Wnd* parent);
    // The ribbon tab's caption for a selected alert's name: "Alerty" for
    // none, short names padded to six characters.
    static std::wstring TabCaptionFor(const std::wstring& name);
    void UpdateAlertsTabCaption();
    std::wstring GetSelectedDefinedAlertName() const;
    void SetActiveTab(int tab) { m_activeTab = tab; }
    TabCtrlEx& GetTabs() { return m_tabs; }
    TableCtrl& GetDefinedTable() { return m_definedTable; }
    TableCtrl& GetHistoryTable() { return m_historyTable; }

    // ModuleWndBase.
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    std::wstring GetWindowName() const override { return L"Menadżer alertów"; }
    // The alert windows' own picture, in "Przełącz okna".
    const Image* GetImage() const override { return m_picture.Get(); }
    bool IsContextRibbonAvailable() const override { return m_activeTab == kDefinedTab; }
    std::wstring GetRibbonCaptionString() const override;
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;

    // IAlertsManagerWindow.
    int GetSelectedAlertRow() const override;
    bool IsDefinedAlertsTabActive() const override { return m_activeTab == kDefinedTab; }
    bool HasWindow() const override { return GetSafeHwnd() != WndHandle{}; }
    bool IsVisible() const override { return HasWindow() && IsWindowVisible(); }
    void Show(bool show) override;
    Wnd* GetWnd() const override { return const_cast<AlertsInfoDlg*>(this); }
    void SaveState(Settings& node) const override;
    void SaveV5State(V5Settings& node) const override;
    void LoadState(const Settings& node, int flag) override;
    void Destroy() override { DestroyWindow(); }
    void SelectDefinedAlertRow(const std::wstring& name, int kind) override { m_definedHandler.SelectRow(name, kind); }

    // IAlertsGridOwner.
    int GetActiveTab() const override { return m_activeTab; }
    const Font& GetNormalFont() const override { return m_normalFont; }
    const Font& GetHighlightFont() const override { return m_highlightFont; }
    void UpdateRibbonCaption() override;
    void DeleteSelectedAlert() override;
    void EditSelectedAlert() override;

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnTimer(unsigned id) override;
    void OnPaint(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnClose() override;
    bool PreTranslateMessage(Msg& message) override;

private:
    CRect CloseBoxRect() const;

    AlertModule& m_module;
    DefinedAlertsGridHandler m_definedHandler;
    GeneratedAlertsGridHandler m_historyHandler;
    TableCtrl m_definedTable;
    TableCtrl m_historyTable;
    Font m_normalFont;
    Font m_highlightFont;
    TabCtrlEx m_tabs{*this};
    ModuleWndPicture m_picture{kWindowPicture};
    int m_activeTab = 2;
    // Keeps the window alive from its destruction, when the module lets go
    // of it, until the window layer is done with it.
    std::shared_ptr<AlertsInfoDlg> m_keepAlive;
};
