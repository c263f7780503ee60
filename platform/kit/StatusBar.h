#pragma once
#include "platform/kit/StatusBarPane.h"
#include "platform/kit/ToolTipContext.h"
#include "platform/ui/IToolTipSource.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <vector>

// A frame's status bar: panes side by side from the left, each as wide as
// it says; panes of width 0 share what is left. Hidden panes take no room.
class StatusBar : public Wnd, public IToolTipSource {
public:
    static constexpr int Height = 22;

    StatusBar() = default;

    // A plain pane with the id, at `index` (-1: at the end); null when the
    // id is 0 or in the bar already.
    StatusBarPane* AddIndicator(unsigned id, int index = -1);
    // Takes `pane` at `index` under the same rules.
    StatusBarPane* AddIndicator(std::unique_ptr<StatusBarPane> pane, int index = -1);
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    StatusBarPane* GetPane(int index) const;
    StatusBarPane* FindPane(unsigned id) const;
    int CommandToIndex(unsigned id) const;

    // A visible pane's rectangle in client coordinates; empty otherwise.
    CRect GetPaneRect(const StatusBarPane* pane) const;
    // The visible pane under the point, or null.
    StatusBarPane* HitTest(CPoint point) const;
    // Places the panes' windows and repaints.
    void RecalcLayout();

    ToolTipContext& GetToolTipContext() { return m_toolTips; }
    // The tooltip for the point: the pane's id with `info` filled, or -1.
    virtual int OnToolHitTest(CPoint point, ToolInfo& info) const;
    // The hit test's text.
    std::wstring GetToolTipText(CPoint point, CRect& area) const override;

    void OnUpdateCmdUI(CmdTarget& target) override;

protected:
    void OnSize(unsigned type, int cx, int cy) override;
    void OnPaint(Graphics& graphics) override;

private:
    std::vector<std::unique_ptr<StatusBarPane>> m_panes;
    ToolTipContext m_toolTips;
};
