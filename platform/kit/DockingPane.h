#pragma once
#include "platform/kit/DockingPaneNode.h"
#include "platform/ui/Msg.h"

class Wnd;

// One pane of a docking layout: an id, its limits and the window shown in
// it, which the layout moves over the pane's rectangle. UI thread only.
class DockingPane : public DockingPaneNode {
public:
    // Options: the pane cannot be closed, floated, or shows no caption.
    static constexpr unsigned kNoCloseable = 1;
    static constexpr unsigned kNoFloatable = 4;
    static constexpr unsigned kNoCaption = 8;

    DockingPane(int id, CSize size);

    int GetID() const { return m_id; }
    unsigned GetOptions() const { return m_options; }
    void SetOptions(unsigned options) { m_options = options; }

    CSize GetMinTrackSize() const override { return m_minTrack; }
    CSize GetMaxTrackSize() const override { return m_maxTrack; }
    void SetMinTrackSize(CSize size) { m_minTrack = size; }
    void SetMaxTrackSize(CSize size) { m_maxTrack = size; }

    // The window shown in the pane; it is moved, never owned.
    void Attach(Wnd* window);
    // Null when none is attached or it has gone.
    Wnd* GetAttachedWindow() const;

    void Place(const CRect& rect, int splitterSize) override;

private:
    int m_id;
    unsigned m_options = 0;
    CSize m_minTrack{0, 0};
    CSize m_maxTrack{kUnlimited, kUnlimited};
    WndHandle m_window{};
};
