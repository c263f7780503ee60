#pragma once
#include "app/CommandDialogs.h"
#include "app/FrameCommandHost.h"
#include "app/PulpitFrame.h"

#include <memory>

// The edition's main frame: how it writes a desktop's panels, and its
// general command target.
class PulpitFrameV4Orbis : public PulpitFrame {
public:
    // The window goes while the command host its targets use is still there.
    ~PulpitFrameV4Orbis() override;

    // The themes the "Styl" gallery lists and switches; set before the
    // window is created.
    void SetApplicationThemes(ApplicationThemes* themes) { m_themes = themes; }

    // The default style a window kind of the main style menu uses, by its noun.
    static std::shared_ptr<StyleBase> DefaultStyleOf(const std::wstring& noun);

protected:
    bool SaveDesktop(const std::wstring& path, Settings& node, bool embedStyles) override;
    // The general command target first, then the frame's other targets.
    std::vector<std::shared_ptr<CmdTarget>> MakeCmdTargets() override;
    // The application-theme gallery's menu works on the active module window.
    void InstallThemeMenu();

private:
    std::unique_ptr<FrameCommandHost> m_commandHost;
    CommandDialogs m_dialogs{this};
    ApplicationThemes* m_themes = nullptr;
};
