#pragma once
#include "ribbon/ToolTipsHTMLBase.h"

#include <memory>
#include <string>

class CommandBars;
class Control;

// The ribbon's HTML tooltips: a control shows its title in bold over its
// description, on the button face. Installed on the frame's command bars,
// which then show every control's tooltip this way. UI thread only.
class RibbonToolTipsManagement : public ToolTipsHTMLBase {
public:
    static constexpr COLORREF kBackground = RGB(240, 240, 240);

    RibbonToolTipsManagement(Wnd* frame, CommandBars& bars) : m_frame(frame), m_bars(bars) {}

    ToolTipContext* GetToolTipContext() const override;
    Wnd* GetOwnerWindow() const override { return m_frame; }
    COLORREF GetBackgroundColor() const override { return kBackground; }

    // The control's tooltip; empty when it has no title.
    std::wstring Format(const Control& control) const;
    // The bars show their tooltips through `toolTips`, which they keep.
    static void Install(const std::shared_ptr<RibbonToolTipsManagement>& toolTips);

private:
    Wnd* m_frame;
    CommandBars& m_bars;
};
