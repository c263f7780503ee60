/*
 * Ties the main frame to the edition's factory, the command bars, the themes and the mediator.
 * CreateThroughFactory obtains the frame and runs CreateAndShow, which makes the window, registers
 * the frame with the mediator and then places it. Destroying the window ends the UI loop.
 */
#include "app/MainFrame.h"

#include "app/AppIcon.h"
#include "app/AppMediator.h"
#include "app/ApplicationThemesHost.h"
#include "app/MainFrameBars.h"
#include "app/Valmoro4FactoryBase.h"
#include "platform/threading/Log.h"
#include "platform/ui/UILoop.h"
#include "ribbon/ApplicationThemes.h"

namespace {

// Null while there is no mediator or it has no factory.
Valmoro4FactoryBase* EditionFactory()
{
    AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetFactory().get() : nullptr;
}

} // namespace

MainFrame::MainFrame(const IMonitorLayout* monitors, bool extended, ApplicationThemesHost* themes)
    : m_themes(themes),
      m_frameBars(std::make_unique<MainFrameBars>(EditionFactory(), extended, themes ? &themes->GetThemes() : nullptr))
{
    SetBars(m_frameBars.get());
    SetMonitorLayout(monitors);
    SetThemeHost(themes);
    // The "Styl" gallery of the ribbon lists these themes.
    if (themes)
        SetApplicationThemes(&themes->GetThemes());
    // Before creation: the frame selects its theme while it is created.
    if (m_themes)
        m_themes->SetFrame(this);
}

MainFrame::~MainFrame()
{
    // The window goes while this object is still whole; by the time a base destructor runs,
    // m_frameBars is gone.
    if (IsWindow(Wnd::GetSafeHwnd()))
        DestroyWindow();
    if (m_themes)
        m_themes->SetFrame(nullptr);
}

std::unique_ptr<MainFrame> MainFrame::CreateThroughFactory(const MainFrameSetup& setup)
{
    Valmoro4FactoryBase* factory = EditionFactory();
    if (!factory)
        return nullptr;
    // CreateMainFrame takes no arguments, so the setup has to be in the factory beforehand.
    factory->SetMainFrameSetup(setup);
    std::unique_ptr<PulpitFrame> made(factory->CreateMainFrame());
    // Until the release below, both pointers hold the same object. If the cast fails, `made` still
    // owns the frame and deletes it.
    std::unique_ptr<MainFrame> frame(dynamic_cast<MainFrame*>(made.get()));
    if (!frame) {
        Log::WriteError(L"Fabryka wydania nie dała okna głównego.", L"Valmoro 4", L"MainFrame::CreateThroughFactory",
                        __LINE__);
        return nullptr;
    }
    made.release();
    if (!frame->CreateAndShow())
        return nullptr;
    return frame;
}

bool MainFrame::CreateAndShow()
{
    SetAppIcon(AppIcon::Load(ApplicationThemes::GetStyleFolder()));
    if (!LoadFrame())
        return false;
    // Only a frame whose LoadFrame succeeded reaches the mediator.
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->SetMainFrame(this);
    ApplyWindowPosition();
    return true;
}

void MainFrame::ActivateFrame()
{
    if (IsIconic())
        ShowWindow(SW_RESTORE);
    BringWindowToTop();
}

bool MainFrame::HasActivePanelView() const
{
    const PanelView* view = GetActivePanelView();
    return view && IsWindow(view->GetSafeHwnd());
}

void MainFrame::OnDestroy()
{
    // The destructor repeats this for a frame whose window was never created.
    if (m_themes)
        m_themes->SetFrame(nullptr);
    PulpitFrame::OnDestroy();
    if (UILoop* loop = UILoop::Current())
        loop->PostQuitMessage(0);
}
