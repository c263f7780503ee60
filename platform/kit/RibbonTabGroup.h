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
    Controls m_controls;
    RibbonTab* m_tab = nullptr;
};
