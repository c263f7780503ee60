#pragma once
#include "platform/kit/Controls.h"
#include "platform/util/Geometry.h"

#include <string>
#include <vector>

class RibbonTab;
struct ControlPlace;
struct RibbonGroupMetrics;

// A captioned group of controls on a ribbon tab.
class RibbonTabGroup {
public:
    RibbonTabGroup() = default;
    RibbonTabGroup(const RibbonTabGroup&) = delete;
    RibbonTabGroup& operator=(const RibbonTabGroup&) = delete;
    virtual ~RibbonTabGroup() = default;

    unsigned GetID() const { return m_id; }
    void SetID(unsigned id) { m_id = id; }
    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(const std::wstring& caption) { m_caption = caption; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // Grouped controls flow side by side in rows, a begin-group control
    // starting the next row, instead of stacking in columns; centred, the
    // rows sit in the middle of the group.
    bool GetControlsGrouping() const { return m_grouping; }
    void SetControlsGrouping(bool grouping) { m_grouping = grouping; }
    bool GetControlsCentering() const { return m_centering; }
    void SetControlsCentering(bool centering) { m_centering = centering; }
    // When the tab is too wide, groups of a lower turn narrow first, and
    // groups of one turn from the last.
    int GetNarrowingTurn() const { return m_narrowingTurn; }
    void SetNarrowingTurn(int turn) { m_narrowingTurn = turn; }

    Controls& GetControls() { return m_controls; }
    const Controls& GetControls() const { return m_controls; }
    RibbonTab* GetParentTab() const { return m_tab; }
    void SetParentTab(RibbonTab* tab) { m_tab = tab; }

    // Whether the separator line goes in front of `control` when drawn: a
    // visible begin-group control that is not the first visible one.
    virtual bool DrawsSeparatorBefore(const Control* control) const;
    // A group that places its own controls appends their places, from
    // `origin`, and answers its width; -1 leaves them to the ribbon.
    virtual int PlaceOwnControls(const RibbonGroupMetrics&, CPoint /*origin*/, std::vector<ControlPlace>& /*places*/)
    {
        return -1;
    }
    // Whether the group places its own controls (and fits itself to the
    // ribbon's width through the metrics it is given).
    virtual bool PlacesOwnControls() const { return false; }

private:
    unsigned m_id = 0;
    std::wstring m_caption;
    bool m_visible = true;
    bool m_grouping = false;
    bool m_centering = false;
    int m_narrowingTurn = 0;
    Controls m_controls;
    RibbonTab* m_tab = nullptr;
};
