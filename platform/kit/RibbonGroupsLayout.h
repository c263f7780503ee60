#pragma once
#include "platform/kit/PaintManager.h"
#include "platform/kit/RibbonGroupMetrics.h"

#include <cstddef>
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
    // captions until every other group has given its own.
    static constexpr unsigned kEndsModeFlag = 0x1000;

    struct GroupPlace {
        const RibbonTabGroup* group = nullptr;
        CRect rect;
        // The group's controls in GetControls(): [firstControl, endControl).
        std::size_t firstControl = 0;
        std::size_t endControl = 0;
    };

    RibbonGroupsLayout(Graphics& graphics, const ImageManager* images) : m_graphics(graphics), m_images(images) {}

    // The visible groups of `tab` from the left of `area`, and their visible
    // controls. When they need more than the area's width, the groups that
    // place their own controls are narrowed, level by level and from the
    // last, then the others (see ReducePlainGroups); when width is left
    // over, the groups that place their own controls are offered it.
    void Calc(const RibbonTab& tab, const CRect& area);

    const std::vector<GroupPlace>& GetGroups() const { return m_groups; }
    std::vector<ControlPlace>& GetControls() { return m_controls; }

private:
    // How each group that places its own controls is asked to fit.
    struct Fit {
        int reduceLevel = -1;
        int widthWanted = 0;
        int widthOffered = 0;
        // The controls of a group in rows that show their icons alone, or
        // their boxes alone (fields), in the order they gave their captions.
        std::vector<const Control*> iconOnly;
        // The controls of a group in rows that go on in the next row,
        // splitting their run of controls.
        std::vector<const Control*> rowStarts;
    };
    // Narrows the groups the ribbon places while the tab is wider than
    // `area`, in their narrowing order: first every group's large controls
    // become small ones, captions kept; then the groups in rows split their
    // widest runs of controls over the rows they have free (WrapRows), one
    // group after the other; then one group after the other gives its
    // captions, a group in rows one control at a time, only where that makes
    // the group narrower, fields last (GiveCaptionsBack then restores what
    // fits again). Answers the right edge.
    int ReducePlainGroups(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits, int right);
    // Once the tab fits, the captions that fit again come back: icons' (and
    // a plain group's) first, the last given first, then fields'.
    void GiveCaptionsBack(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits,
                          const std::vector<std::size_t>& order);
    // The groups the ribbon places, in the order they narrow.
    static std::vector<std::size_t> NarrowingOrder(const RibbonTab& tab);
    // Splits the runs of the group in rows `index` at the (at most two)
    // places that narrow it most, when that narrows it; answers the right
    // edge.
    int WrapRows(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits, std::size_t index, int right);
    // Shows icons alone in the group in rows `index`, from the last control
    // of its widest row, while that narrows the tab and it is too wide;
    // answers the right edge. With `fields`, its fields show their boxes
    // alone instead.
    int NarrowRows(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits, std::size_t index, int right,
                   bool fields);
    // A row of a placed group in rows: its top and its width.
    struct Row {
        int top = 0;
        int width = 0;
    };
    std::vector<Row> RowsOf(const RibbonTabGroup& group) const;
    // The next control of the placed group that would narrow it by showing
    // its icon alone (with `fields`, a field its box alone): the last
    // captioned one of its widest row; or null.
    const Control* NextToIconOnly(const RibbonTabGroup& group, const Fit& fit, bool fields) const;
    // Places every group with its fit; answers the right edge used.
    int PlaceGroups(const RibbonTab& tab, const CRect& area, const std::vector<Fit>& fits);
    // Places the group's controls from `left`; answers the right edge used.
    // Narrowed at level 0 its large controls are small ones, at level 1
    // its small controls with icons show the icons alone.
    int PlaceControls(const RibbonTabGroup& group, int left, int top, int bottom, const Fit& fit);
    // The same for a group with control grouping: rows of small controls,
    // whose controls in the fit show their icons alone.
    int PlaceRows(const RibbonTabGroup& group, int left, int top, int bottom, const Fit& fit);
    // A small control narrowed to its icon by `fit`, and its width.
    bool IsIconOnly(const Control& control, const Fit& fit) const;
    bool CanBeIconOnly(const Control& control) const;
    int SmallWidth(const Control& control, bool iconOnly) const;
    bool HasIcon(const Control& control, int size) const;
    // The sizes a group that places its own controls measures them by.
    RibbonGroupMetrics Metrics(int groupHeight, const Fit& fit);

    Graphics& m_graphics;
    const ImageManager* m_images;
    std::vector<GroupPlace> m_groups;
    std::vector<ControlPlace> m_controls;
};
