#pragma once
#include "commands/CmdTargetBase.h"

#include <functional>

class ISessionStatisticsModule;

// The commands of the tab "Statystyka sesji": the two panes and the font
// buttons. The style gallery, "Więcej opcji" and "Przywróć" are answered by
// the general target, which the frame asks first. UI thread only.
class CmdTargetSessionStatistics : public CmdTargetBase {
public:
    static constexpr unsigned kTopPane = 33067;
    static constexpr unsigned kBottomPane = 33068;
    static constexpr unsigned kFontLarger = 956;
    static constexpr unsigned kFontSmaller = 957;
    static constexpr unsigned kFontRestore = 958;
    static constexpr unsigned kMoreOptions = 33917;
    static constexpr unsigned kRestore = 33919;
    static constexpr unsigned kStyle = 33393;
    static constexpr unsigned kStyleGallery = 33395;

    using ModuleGetter = std::function<ISessionStatisticsModule*()>;
    // By default the central object's module.
    explicit CmdTargetSessionStatistics(ModuleGetter module = {});

private:
    void OnTopPane();
    void OnBottomPane();
    void OnUpdateTopPane(CmdUI* ui);
    void OnUpdateBottomPane(CmdUI* ui);
    void OnFontLarger();
    void OnFontSmaller();
    void OnFontRestore();
    // The font command on the four lists' fonts, then the overall pane's.
    void ChangeFont(int value);

    ModuleGetter m_module;

    DECLARE_MESSAGE_MAP()
};
