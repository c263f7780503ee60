/*
 * Builds the main frame's command bars, status bar and ribbon tabs and forwards the frame's
 * requests to them. The three are made by separate calls, so a method that uses one first tests
 * whether it exists; without it the request is dropped or gets a fixed answer. CreateCommandBars
 * has to come before CreateRibbonTabs for the tab icons to be decoded ahead, and CreateStatusBar
 * before CreateStatusPanes, which otherwise adds nothing. The ribbon bar is not kept here: it is
 * fetched from the ribbons factory when needed and may be null.
 */
#include "app/MainFrameBars.h"

#include "app/AppMediator.h"
#include "app/AppMenuPages.h"
#include "app/Valmoro4FactoryBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/kit/CommandBars.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/NotifyStatusBarPane.h"
#include "ribbon/OrtelanRibbonPaintManager.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroStatusBar.h"

#include <vector>

MainFrameBars::MainFrameBars(Valmoro4FactoryBase* edition, bool extended, ApplicationThemes* themes)
    : m_edition(edition), m_extended(extended), m_themes(themes)
{
}

// Defined here because deleting m_statusBar needs the full ValmoroStatusBar, which the header only
// declares.
MainFrameBars::~MainFrameBars() = default;

// Out of line because converting to IRibbonEditionFactory needs the full edition class.
IRibbonEditionFactory* MainFrameBars::GetEditionFactory()
{
    return m_edition;
}

bool MainFrameBars::CreateCommandBars(Wnd& frame)
{
    m_commandBars = std::make_unique<CommandBars>(&frame);
    return true;
}

bool MainFrameBars::CreateStatusBar(Wnd& frame)
{
    // Stored before its window is created, so after a failed Create the pointer is set without a
    // window; RecalcLayout tests for both.
    m_statusBar = std::make_unique<ValmoroStatusBar>();
    const CRect client = frame.GetClientRect();
    return m_statusBar->Create(L"", WS_CHILD | WS_VISIBLE,
                               {client.left, client.bottom - StatusBar::Height, client.right, client.bottom}, &frame,
                               kStatusBarId);
}

void MainFrameBars::InstallRibbonTheme()
{
    PaintManager::Install(std::make_unique<OrtelanRibbonPaintManager>());
}

bool MainFrameBars::CreateRibbonTabs()
{
    m_factory = std::make_shared<RibbonsFactory>(this);
    // Registered before CreateTabs, so code that runs while the tabs are made can already reach
    // the factory through the global. If CreateTabs fails, both references stay set.
    SetGlobalRibbonsFactory(m_factory);
    if (!m_factory->CreateTabs())
        return false;
    // The tabs' icons are read while the frame and the session are made,
    // not in the first paint.
    if (m_commandBars)
        m_commandBars->GetImageManager().DecodeAhead();
    return true;
}

void MainFrameBars::RestoreSystemMenu()
{
    // Before CreateRibbonTabs the bar is passed on as null, whereas the tab and minimize methods
    // skip their call.
    AppMenuPages::AttachApplicationMenu(m_factory ? m_factory->GetRibbonBar() : nullptr,
                                        AppMenuPages::kMenuApplication);
}

void MainFrameBars::SetReducedSystemMenu()
{
    AppMenuPages::AttachApplicationMenu(m_factory ? m_factory->GetRibbonBar() : nullptr, AppMenuPages::kMenuReduced);
}

void MainFrameBars::CloseRibbonPopups()
{
    if (m_commandBars)
        m_commandBars->CloseAllPopups();
}

void MainFrameBars::SelectTheme(const std::wstring& name)
{
    if (m_themes)
        m_themes->SelectByName(name);
}

void MainFrameBars::CreateStatusPanes()
{
    if (!m_statusBar)
        return;
    m_statusBar->CreateTextPane();
    m_statusBar->CreateProgressPane();
    std::vector<ProviderBase*> providers;
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->GetProviders(providers);
    for (ProviderBase* provider : providers)
        if (provider && provider->HasStatusPane())
            m_statusBar->AddProviderPane(provider);
}

void MainFrameBars::ShowProgressPane(bool show)
{
    // One test covers both a missing status bar and a bar whose panes are not made yet.
    if (StatusBarPane* pane = m_statusBar ? m_statusBar->FindPane(ValmoroStatusBar::ProgressPaneId) : nullptr) {
        pane->SetCustomizationVisible(show);
        m_statusBar->RecalcLayout();
    }
}

void MainFrameBars::SetProgress(int percent)
{
    if (m_statusBar)
        m_statusBar->SetProgress(percent);
}

void MainFrameBars::SetStatusText(const std::wstring& text)
{
    if (m_statusBar)
        m_statusBar->SetStatusText(text);
}

// True means the provider has a pane, even when its visibility was already right; false means
// there is no bar or no such pane.
bool MainFrameBars::ShowProviderPane(ProviderBase* provider, bool show)
{
    NotifyStatusBarPane* pane = m_statusBar ? m_statusBar->FindProviderPane(provider) : nullptr;
    if (!pane)
        return false;
    // Providers repeat their notice; only a change moves the panes.
    if (pane->IsVisible() != show)
        pane->SetCustomizationVisible(show);
    return true;
}

void MainFrameBars::RepaintStatusBar()
{
    if (m_statusBar)
        m_statusBar->Invalidate();
}

void MainFrameBars::UpdateContextTabs(const UpdateRibbonContext& request)
{
    if (m_factory)
        m_factory->UpdateContextTabs(request);
}

void MainFrameBars::SetModuleContextCaption(IGenericModule* module, const std::wstring& caption)
{
    if (m_factory)
        m_factory->SetModuleContextCaption(module, caption);
}

void MainFrameBars::ReselectSelectedTab()
{
    if (ValmoroRibbonBar* bar = m_factory ? m_factory->GetRibbonBar() : nullptr)
        bar->SetCurrentTab(bar->GetSelectedTab());
}

bool MainFrameBars::SelectTabByMnemonic(wchar_t letter)
{
    ValmoroRibbonBar* bar = m_factory ? m_factory->GetRibbonBar() : nullptr;
    RibbonTab* tab = bar ? bar->FindTabByMnemonic(letter) : nullptr;
    if (tab)
        bar->SetCurrentTab(tab);
    return tab != nullptr;
}

// Without a ribbon bar the answer is true, as no expanded ribbon takes up space.
bool MainFrameBars::IsRibbonMinimized() const
{
    ValmoroRibbonBar* bar = m_factory ? m_factory->GetRibbonBar() : nullptr;
    return !bar || bar->IsRibbonMinimized();
}

void MainFrameBars::SetRibbonMinimized(bool minimized)
{
    if (ValmoroRibbonBar* bar = m_factory ? m_factory->GetRibbonBar() : nullptr)
        bar->SetRibbonMinimized(minimized);
}

void MainFrameBars::EnableRibbon(bool enable)
{
    // Blocked, not disabled: the caption's buttons still take clicks while printing.
    if (ValmoroRibbonBar* bar = m_factory ? m_factory->GetRibbonBar() : nullptr) {
        bar->SetInputBlocked(!enable);
        bar->Invalidate();
    }
}

CRect MainFrameBars::RecalcLayout(const CRect& client)
{
    CRect rest = client;
    if (m_statusBar && Wnd::IsWindow(m_statusBar->GetSafeHwnd())) {
        // The status bar takes the bottom strip and the command bars lay out the rest. If Height
        // were 22, a client area from 0 to 700 would leave 0 to 678; one only 10 high would leave
        // nothing, the maximum keeping the bottom from rising above the top.
        rest.bottom = std::max(rest.top, rest.bottom - StatusBar::Height);
        m_statusBar->MoveWindow(CRect{rest.left, rest.bottom, rest.right, client.bottom});
    }
    return m_commandBars ? m_commandBars->RecalcLayout(rest) : rest;
}
