#pragma once
#include "app/ApplicationThemesHost.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/MediatorStartHost.h"
#include "app/QtStylePreviewRenderer.h"
#include "app/Valmoro4App.h"
#include "platform/qt/QtUIHost.h"
#include "platform/kit/RibbonTab.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// One start of the program as main() makes it: themes from "Style", the
// providers of the program folder, the main frame, the style previews. Closing the frame and
// the application's exit come with the end of the run.
class OffscreenProgramRun {
public:
    OffscreenProgramRun(QtUIHost& ui, const Valmoro4App::Options& options)
        : app(host, ui.GetLoop(), options)
    {
        StyleBase::SetPreviewRenderer(&QtStylePreviewRenderer::Render);
        host.SetThemesLoader([this] { return themes.GetThemes().LoadAll(); });
        host.SetFrameMaker([this]() -> IAppFrame* {
            frame = MainFrame::CreateThroughFactory({nullptr, app.IsExtended(), &themes});
            return frame.get();
        });
    }
    ~OffscreenProgramRun()
    {
        if (frame && Wnd::IsWindow(frame->GetSafeHwnd()))
            frame->SendMessage(WM_CLOSE);
        app.ExitInstance();
        StyleBase::SetPreviewRenderer(nullptr);
    }
    OffscreenProgramRun(const OffscreenProgramRun&) = delete;
    OffscreenProgramRun& operator=(const OffscreenProgramRun&) = delete;

    bool Start() { return app.InitInstance({}) && frame; }
    // The opening the tests of module windows share: the program started
    // (with `arguments`), made the active application (offscreen nothing
    // does) and its active panel's view answered; null when the start fails.
    Wnd* StartActive(const std::vector<std::wstring>& arguments = {})
    {
        if (!app.InitInstance(arguments) || !frame)
            return nullptr;
        frame->SendMessage(WM_ACTIVATEAPP, 1);
        return frame->GetActivePanelView();
    }

    MediatorStartHost host;
    ApplicationThemesHost themes;
    Valmoro4App app;
    std::unique_ptr<MainFrame> frame;
};

// Selects the context tab with the caption when it is shown; false when it is not.
inline bool SelectContextTab(QtUIHost& ui, MainFrame& frame, const std::wstring& caption)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (tab->GetCaption() != caption || !tab->IsVisible())
            continue;
        ribbon.SetCurrentTab(tab);
        ui.GetLoop().RunIdle();
        ui.ProcessEvents(std::chrono::milliseconds(100));
        return true;
    }
    return false;
}

// The captions of the ribbon's visible tabs, in order.
inline std::vector<std::wstring> VisibleTabCaptions(MainFrame& frame)
{
    std::vector<std::wstring> captions;
    ValmoroRibbonBar* ribbon = frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon->GetTabCount(); ++i)
        if (ribbon->GetTab(i)->IsVisible())
            captions.push_back(ribbon->GetTab(i)->GetCaption());
    return captions;
}
