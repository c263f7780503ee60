#pragma once
#include "ribbon/RibbonTabsCreator.h"

#include <memory>

class ControlGallery;
class ControlGalleryItems;
class RibbonGroup;
class ValmoroTab;

// The chart module's four orange context tabs: "Wykres", "Panel", "Oś
// wartości" and "Seria danych" (the last only while a series is selected,
// captioned with its name). Groups are built when a tab is first shown.
class RibbonChartsTabsV4ORBIS : public RibbonTabsCreator {
public:
    static constexpr unsigned kMainTab = 35;
    static constexpr unsigned kPanelTab = 332;
    static constexpr unsigned kAxisTab = 73;
    static constexpr unsigned kSeriesTab = 79;
    static constexpr unsigned kTimeScaleGallery = 234;
    // The time-scale gallery's drop-down (one entry, the gallery again).
    static constexpr unsigned kTimeScaleMenu = 235;

    using RibbonTabsCreator::RibbonTabsCreator;

    // False without the chart consumer; stops at the first tab that fails.
    bool CreateTabs() override;

    bool CreateMainTabGroups(ValmoroTab& tab);
    bool CreatePanelTabGroups(ValmoroTab& tab);
    bool AddValueAxisTabGroups(ValmoroTab& tab);
    bool CreateSeriesTabGroups(ValmoroTab& tab);
    // The time-scale gallery in its drop-down: the same items in two rows.
    bool OnCreateControl(ControlCreateRequest& request) override;
    // The two-row gallery of `items`: 68 x 51 for one item, two side by
    // side, more in two rows.
    static std::unique_ptr<ControlGallery> CreateTwoRowGallery(std::shared_ptr<ControlGalleryItems> items);

private:
    bool AddTab(unsigned id, std::unique_ptr<ValmoroTab> tab);
    bool CreateTimeScaleGroup(ValmoroTab& tab);
    bool CreateZoomGroup(ValmoroTab& tab);
    bool CreateContentGroup(ValmoroTab& tab);
    bool CreateDataGroup(ValmoroTab& tab);
    bool CreateWindowDisplayGroup(ValmoroTab& tab);
    bool CreateScaleGroup(ValmoroTab& tab);
    bool CreateChartTypeControls(RibbonGroup* group);
    bool CreateSeriesOptionsControls(RibbonGroup* group);

    std::shared_ptr<ControlGalleryItems> m_timeScaleItems;
};
