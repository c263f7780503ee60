#pragma once
#include "sessionstatistics/OverallWnd.h"
#include "sessionstatistics/SessionStatisticsTabWnd.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Wnd.h"

#include <atomic>
#include <memory>
#include <string>

class SessionStatisticsContextMenu;
class SessionStatisticsModule;
class Settings;
class V5Settings;

// "Statystyka Sesji": the lists pane over the overall pane, in a panel. The
// window takes exactly the width of its tables and the height of its shown
// panes. New data comes from the module's worker as a posted message; the
// window reads the published view data on the UI thread. UI thread only.
class SessionStatisticsWindow : public Wnd,
                                public ModuleWndBase,
                                public std::enable_shared_from_this<SessionStatisticsWindow> {
public:
    static constexpr wchar_t kCaption[] = L"Statystyka Sesji";
    static constexpr unsigned kLayoutTimer = 1;
    static constexpr unsigned kLayoutPeriodMs = 100;
    static constexpr unsigned kListsPaneId = 2;
    static constexpr unsigned kOverallPaneId = 3;
    // The caption strip the window draws above its panes.
    static constexpr int kCaptionHeight = 20;
    // Private: the worker published new view data.
    static constexpr unsigned WM_VIEW_CHANGED = 0x8000 + 0x51;

    explicit SessionStatisticsWindow(SessionStatisticsModule& module,
                                     SessionStatisticsGridHandlerBase::TickSource ticks = {});
    ~SessionStatisticsWindow() override;

    // Made hidden in the panel view (or on its own without one).
    bool CreateIn(Wnd* parent);

    SessionStatisticsTabWnd& GetListsPane() { return m_lists; }
    OverallWnd& GetOverallPane() { return m_overall; }
    const std::shared_ptr<SessionStatisticsContextMenu>& GetContextMenu() const { return m_menu; }

    // Column widths, row heights and the window's size from the style.
    void RecalcLayout();
    // The size the panes need, grown by what the user added to it: -1 keeps
    // the width; otherwise the tables' width to take.
    void SizeToPanes(int width);
    void ArrangePanes();
    // The pane flags of the module were changed.
    void ShowPanes();
    // The lists pane shows another page.
    void OnPageActivated();
    // Takes the module's latest view data (the posted message's work).
    void ApplyViewData();

    void Show();
    void Hide();

    // The window's state in desktops and window files.
    void SerializeState(Settings& node) const;
    bool UnSerializeState(const Settings& node, int flag);
    void SaveToN5Format(V5Settings& node) const;

    // ModuleWndBase
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    static constexpr unsigned kWindowImage = 506;
    const Image* GetImage() const override { return m_icon.IsNull() ? nullptr : &m_icon; }
    std::wstring GetWindowName() const override { return kCaption; }
    std::wstring GetMainStyleMenuDescrPart() const override { return L"statystyki sesji"; }
    bool IsContextRibbonAvailable() const override { return true; }
    // The text of the green band over the window's context tab.
    std::wstring GetRibbonCaptionString() const override { return kCaption; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;
    void RedrawAfterLayoutMayChanged() override;
    void EnterEditStyleMode() override;
    void LeaveEditStyleMode() override;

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
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    CRect CloseBoxRect() const;
    int NonClientHeight() const { return kCaptionHeight; }
    int OverallHeight() const { return m_overall.GetPainter().paneHeight; }
    // The height the visible panes need.
    int ContentHeight();
    // Columns, rows and the bottom pane laid out in the style's fonts no
    // higher than `cap` pixels; the size the window's panes then need.
    CSize LayOut(const std::shared_ptr<StyleBase>& style, int cap);
    // The largest character height of the lists' and the bottom pane's fonts.
    static int LargestFont(const std::shared_ptr<StyleBase>& style);
    // The client size of the panel the window stands in; none without one.
    CSize PanelRoom() const;

    SessionStatisticsModule& m_module;
    Image m_icon;
    std::shared_ptr<SessionStatisticsContextMenu> m_menu;
    SessionStatisticsTabWnd m_lists;
    OverallWnd m_overall;
    bool m_relayout = true;
    // The width of the tables, and what the user enlarged the window by
    // beyond them and the panes' height: a new layout keeps it.
    int m_contentWidth = 0;
    // The panes' width of the last LayOut.
    int m_laidOutWidth = 0;
    CSize m_userExtra{0, 0};
    bool m_sizingToPanes = false;
    // Set while a WM_VIEW_CHANGED waits; shared with the worker's handler.
    std::shared_ptr<std::atomic<bool>> m_viewPosted = std::make_shared<std::atomic<bool>>(false);
    // Keeps the window alive from its destruction, when the module lets go
    // of it, until the window layer is done with it.
    std::shared_ptr<SessionStatisticsWindow> m_keepAlive;
};
