#pragma once
#include "platform/controls/ITableContextMenu.h"

class Wnd;

// The context menu of the statistics tables and the overall pane: "Przenieś
// na" with the other panels, which moves the window there.
class SessionStatisticsContextMenu : public ITableContextMenu {
public:
    static constexpr unsigned kMoveToPanel = 33921;
    static constexpr unsigned kFirstPanelCommand = 100000;

    explicit SessionStatisticsContextMenu(Wnd* window) : m_window(window) {}

    void Show(int x, int y) override;
    void OnCommand(unsigned command) override;

private:
    Wnd* m_window;
};
