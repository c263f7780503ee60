/*
 * Opens, finds, activates and closes the panel that shows the news page. No pointer to it is kept:
 * each request searches the frame's tabs again through FindNewsView, so a panel closed by the user
 * is simply not found. Opening also works through flags shared in VersionInfoManager.
 */
#include "app/FrameNewsPanel.h"

#include "app/AppMediator.h"
#include "app/ExternalProgram.h"
#include "app/NewsAddress.h"
#include "app/PanelDoc.h"
#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "app/PulpitFrame.h"
#include "app/VersionInfoManager.h"
#include "app/VersionInfoView.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/threading/Log.h"
#include "platform/ui/WindowMessages.h"

VersionInfoView* FrameNewsPanel::OpenNewsPage(PulpitFrame& frame, const std::wstring& title, bool visible)
{
    const AppMediator* mediator = AppMediator::Instance();
    if (mediator && mediator->GetEditionCode() == 1) {
        ExternalProgram::OpenWebAddress(BuildNewsUrl(false));
        return nullptr;
    }
    VersionInfoManager& flags = VersionInfoManager::Instance();
    // Raised only for the duration of OpenNewPanel, so the opening of other panels runs with the
    // flag down. It must be lowered before the early return for a missing view.
    flags.newsPanelRequested = true;
    PanelView* view = frame.OpenNewPanel(title, visible);
    flags.newsPanelRequested = false;
    VersionInfoView* news = view ? view->GetNewsView() : nullptr;
    if (!news) {
        Log::WriteWarning(L"Nie otwarto panelu nowości.", L"Valmoro 4", L"FrameNewsPanel::OpenNewsPage", __LINE__);
        return nullptr;
    }
    frame.UpdateRibbonContext(UpdateRibbonContext{});
    // The view is hidden before navigation starts, and the flag for an opened panel is set only
    // when this point is reached, not after a failed attempt.
    news->ShowWindow(SW_HIDE);
    VersionInfoView::NavigateNews(*news);
    flags.newsPanelOpened = true;
    return news;
}

VersionInfoView* FrameNewsPanel::FindNewsView(const PanelDoc& document)
{
    PanelView* view = document.GetFirstView();
    if (!view)
        return nullptr;
    // First the view itself is tested, then its direct children; anything nested deeper is not
    // searched.
    if (auto* news = dynamic_cast<VersionInfoView*>(static_cast<Wnd*>(view)))
        return news;
    for (Wnd* child : view->GetChildren()) {
        if (auto* news = dynamic_cast<VersionInfoView*>(child))
            return news;
    }
    return nullptr;
}

bool FrameNewsPanel::IsNewsPanelActive(const PulpitFrame& frame)
{
    // The selected tab's panel is the one on top of the MDI client.
    const auto* selected = dynamic_cast<const PanelFrame*>(frame.GetMdiClient().GetTopWindow());
    // The tab list is checked too, so a frame without tabs answers false whatever window is on
    // top. A top window that is no PanelFrame also gives false.
    return !frame.GetTabClient().GetItems().empty() && selected && FindNewsView(selected->GetDocument());
}

PanelFrame* FrameNewsPanel::FindNewsPanel(const PulpitFrame& frame)
{
    for (PanelFrame* panel : frame.GetTabClient().GetItems()) {
        if (FindNewsView(panel->GetDocument()))
            return panel;
    }
    return nullptr;
}

void FrameNewsPanel::ActivateNewsPanel(PulpitFrame& frame)
{
    if (PanelFrame* panel = FindNewsPanel(frame))
        frame.ActivatePanel(*panel);
}

void FrameNewsPanel::CloseNewsPanel(PulpitFrame& frame)
{
    // Sent, not posted, so the panel has handled the close request when this returns.
    if (PanelFrame* panel = FindNewsPanel(frame))
        panel->SendMessage(WM_CLOSE);
}
