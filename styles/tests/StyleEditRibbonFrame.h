#pragma once
#include "platform/kit/CommandBars.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "ribbon/IRibbonFrame.h"

// The main frame as the style-edit tab creators see it: a real window, its
// command bars, and whether the program was started with "--extended".
class StyleEditRibbonFrame : public IRibbonFrame {
public:
    StyleEditRibbonFrame() { window.Create(L"", WS_VISIBLE, {0, 0, 1000, 700}); }
    CommandBars* GetCommandBars() override { return &bars; }
    IRibbonEditionFactory* GetEditionFactory() override { return nullptr; }
    bool IsExtendedMode() const override { return extended; }

    UILoop loop{UILoop::TimeSource::Manual};
    Wnd window;
    CommandBars bars{&window};
    bool extended = false;
};
