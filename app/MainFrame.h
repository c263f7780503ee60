#pragma once
#include "app/IAppFrame.h"
#include "app/MainFrameSetup.h"
#include "app/PulpitFrameV4Orbis.h"

#include <memory>

class ApplicationThemesHost;
class IMonitorLayout;
class MainFrameBars;

// The program's main frame: the edition's frame with the ribbon library's
// bars, as the application object sees it. Its window's end ends the UI
// loop, as the last window of the program.
class MainFrame : public PulpitFrameV4Orbis, public IAppFrame {
public:
    // `themes` (may be null) follow this frame while its window exists.
    MainFrame(const IMonitorLayout* monitors, bool extended, ApplicationThemesHost* themes = nullptr);
    ~MainFrame() override;

    // The edition factory's frame (its main-frame product) for `setup`,
    // created and shown; null when it could not be.
    static std::unique_ptr<MainFrame> CreateThroughFactory(const MainFrameSetup& setup);

    // Reads the program's icon, creates the window with its bars, registers
    // it with the central object and shows it at the saved position; false
    // when it failed.
    bool CreateAndShow();

    // IAppFrame
    WndHandle GetSafeHwnd() const override { return Wnd::GetSafeHwnd(); }
    void StartSession() override { PulpitFrame::StartSession(); }
    void ActivateFrame() override;
    bool HasActivePanelView() const override;
    void SetAppCmdTarget(CmdTarget* target) override { PulpitFrame::SetAppCmdTarget(target); }
    void SetClosingHandler(std::function<void()> handler) override { PulpitFrame::SetClosingHandler(std::move(handler)); }
    Wnd* GetLastActivePanelView() const override { return PulpitFrame::GetLastActivePanelView(); }

    MainFrameBars& GetFrameBars() { return *m_frameBars; }

protected:
    void OnDestroy() override;

private:
    ApplicationThemesHost* m_themes;
    std::unique_ptr<MainFrameBars> m_frameBars;
};
