#include "app/MainFrame.h"

#include "app/AppMediator.h"
#include "app/MainFrameBars.h"
#include "app/Valmoro4FactoryBase.h"
#include "platform/ui/UILoop.h"

namespace {

Valmoro4FactoryBase* EditionFactory()
{
    AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetFactory().get() : nullptr;
}

} // namespace

MainFrame::MainFrame(UILoop& loop, const IMonitorLayout* monitors, bool extended)
    : m_loop(loop), m_frameBars(std::make_unique<MainFrameBars>(EditionFactory(), extended))
{
    SetBars(m_frameBars.get());
    SetMonitorLayout(monitors);
}

MainFrame::~MainFrame()
{
    if (IsWindow(Wnd::GetSafeHwnd()))
        DestroyWindow();
}

bool MainFrame::CreateAndShow()
{
    if (!LoadFrame())
        return false;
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
    PulpitFrame::OnDestroy();
    m_loop.PostQuitMessage(0);
}
