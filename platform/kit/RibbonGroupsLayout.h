#pragma once
#include "platform/kit/PaintManager.h"
#include "platform/kit/RibbonGroupMetrics.h"

#include <vector>

class Graphics;
class ImageManager;
class RibbonTab;
class RibbonTabGroup;

// Places the groups of a ribbon tab side by side and their controls inside
// them: large controls (icon above the caption) take the whole height,
// row controls stack three to a column, galleries take their width.
class RibbonGroupsLayout {
public:
    static constexpr int CaptionHeight = 20;
    static constexpr int RowHeight = 22;
    static constexpr int RowsPerColumn = 3;
    // Between the segments of a row of grouped controls.
    static constexpr int SegmentGap = 4;
    // A control that ends a mode (Discard, Save): its group keeps its
    // captions until every other group is narrowed.
    static constexpr unsigned kEndsModeFlag = 0x1000;

    struct GroupPlace {
        const RibbonTabGroup* group = nullptr;
        CRect rect;
    };

    RibbonGroupsLayout(Graphics& graphics, const ImageManager* images) : m_graphics(graphics), m_images(images) {}

    // The visible groups of `tab` from the left of `area`, and their visible
    // controls. When they need more than the area's width, the groups that
    // place their own controls are narrowed, level by level and from the
    // last; when width is left over, they are offered it.
    void Calc(const RibbonTab& tab, const CRect& area);

    const std::vector<GroupPlace>& GetGroups() const { return m_groups; }
    std::vector<ControlPlace>& GetControls() { return m_controls; }

private:
    // How each group that places its own controls is asked to fit.
    struct Fit {
        int reduceLevel = -1;
        int widthWanted = 0;
        int widthOffered = 0;
    };
    // Narrows the groups the ribbon places, level by level and from the
    // last, while the tab is wider than `area`; answers the right edge.
    int ReducePlainGroups(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits, int right);
    // Places every group with its fit; answers the right edge used.
    int PlaceGroups(const RibbonTab& tab, const CRect& area, const std::vector<Fit>& fits);
    // Places the group's controls from `left`; answers the right edge used.
    // Narrowed at level 0 its large controls are small ones, at level 1
    // its small controls with icons show the icons alone.
    int PlaceControls(const RibbonTabGroup& group, int left, int top, int bottom, int reduceLevel);
    // The same for a group with control grouping: rows of small controls,
    // narrowed at level 1 as the others are.
    int PlaceRows(const RibbonTabGroup& group, int left, int top, int bottom, int reduceLevel);
    // A small control narrowed to its icon at `reduceLevel`, and its width.
    bool IsIconOnly(const Control& control, int reduceLevel) const;
    int SmallWidth(const Control& control, bool iconOnly) const;
    bool HasIcon(const Control& control, int size) const;
    // The sizes a group that places its own controls measures them by.
    RibbonGroupMetrics Metrics(int groupHeight, const Fit& fit);

    Graphics& m_graphics;
    const ImageManager* m_images;
    std::vector<GroupPlace> m_groups;
    std::vector<ControlPlace> m_controls;
};
