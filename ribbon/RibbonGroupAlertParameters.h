#pragma once
#include "platform/kit/Control.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/RibbonGroupMetrics.h"
#include "platform/kit/RibbonTabGroup.h"

#include <memory>
#include <vector>

// The alert-parameters group: its first four controls flow in columns, the
// fifth sits under the fourth and the rest in one row under the fifth, 60
// pixels apart, so that the parameter fields line up under their captions;
// one wider than that pushes the next one right instead of running into it.
// It follows the kit's group sizing protocol: BeforeCalcSize, then
// CalcDynamicSize with Reduce and Extend as the ribbon's width asks, then
// AdjustBorders and AfterCalcSize. UI thread only.
class RibbonGroupAlertParameters : public RibbonTabGroup {
public:
    using Metrics = RibbonGroupMetrics;

    static constexpr int kRowItemSpacing = 60;
    // The least space between two controls of the row.
    static constexpr int kRowItemGap = 4;

    // The minimum width; a reduction lowers it for one calculation only.
    int GetMinimumWidth() const { return m_minimumWidth; }
    void SetMinimumWidth(int width) { m_minimumWidth = m_configuredMinimumWidth = width; }
    // Content narrower than the minimum width is centred.
    void SetControlsCentering(bool centering) { m_centering = centering; }

    void BeforeCalcSize(const Metrics& metrics);
    // Places the entries; answers the group's width.
    int CalcDynamicSize();
    // Makes the group narrower at `level` (0 to 2) by up to `widthWanted`;
    // true when something changed.
    bool Reduce(int level, int widthWanted);
    // Widens the last resizable gallery by whole items within `offered`;
    // answers the width taken.
    int Extend(int offered);
    // Moves the placed entries to the group's origin.
    void AdjustBorders(int width, int x, int y);
    // Hands the places to the group and ends the calculation.
    void AfterCalcSize();
    // The whole protocol for the ribbon's layout: reduced level by level
    // until it has given up the width wanted, or extended within the width
    // offered, as the metrics ask.
    int PlaceOwnControls(const RibbonGroupMetrics& metrics, CPoint origin, std::vector<ControlPlace>& places) override;
    bool PlacesOwnControls() const override { return true; }

    // The controls' places from the last calculation.
    const std::vector<ControlPlace>& GetPlaces() const { return m_places; }
    const CRect& GetGroupRect() const { return m_groupRect; }
    // The borders of the last calculation's controls: their columns the
    // group's height high, without the caption.
    const std::vector<CRect>& GetBorderRects() const { return m_borderRects; }

private:
    struct Entry {
        Control* control = nullptr;
        CRect rect;
        CRect borderRect;
        CSize size{};
        bool beginGroup = false;
        bool newColumn = false;
        ControlStyle style = ControlStyle::Automatic;
    };
    struct Layout {
        Metrics metrics;
        int computedWidth = 0;
        std::vector<Entry> entries;
    };

    int UsableHeight() const;
    int ContentWidth() const;
    void PlaceColumns(int& right);
    bool ReduceMinimumWidth(int level, int widthWanted);
    bool ReduceStyles(int level);
    // Reduces through the levels up to `level` until `target` is reached or
    // nothing more gives; answers the width.
    int ReduceTo(int level, int target);

    std::unique_ptr<Layout> m_layout;
    int m_minimumWidth = 0;
    int m_configuredMinimumWidth = 0;
    bool m_centering = false;
    std::vector<ControlPlace> m_places;
    std::vector<CRect> m_borderRects;
    CRect m_groupRect;
};
