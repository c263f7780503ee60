#pragma once
#include "platform/kit/ProgressCtrl.h"
#include "platform/kit/StatusBar.h"

#include <map>

class NotifyStatusBarPane;
class ProviderBase;

// The main frame's status bar: a progress pane for long operations, a text
// pane with the time of the time source's last data, and one icon pane per
// provider that asks for one. Every pane starts hidden.
class ValmoroStatusBar : public StatusBar {
public:
    static constexpr unsigned ProgressPaneId = 1;
    static constexpr unsigned TextPaneId = 2;

    ValmoroStatusBar();

    void CreateTextPane();
    void CreateProgressPane();
    void AddProviderPane(ProviderBase* provider);

    // The progress position, kept within 0-100.
    void SetProgress(int value);
    // Shows the text pane exactly while the text is not empty.
    void SetStatusText(const std::wstring& text);

    NotifyStatusBarPane* FindProviderPane(ProviderBase* provider) const;
    ProgressCtrl& GetProgressCtrl() { return m_wndProgress; }

    int OnToolHitTest(CPoint point, ToolInfo& info) const override;
    // Panes never show as disabled.
    void OnUpdateCmdUI(CmdTarget& target) override;

protected:
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;

private:
    unsigned m_nLastPaneId = 3;
    ProgressCtrl m_wndProgress;
    std::map<ProviderBase*, NotifyStatusBarPane*> m_mapProviderPanes;
    bool m_leftButtonDown = false;
};
