#pragma once
#include "styles/StyleEditTabsCreator.h"

// The chart element (series) style's tab: the preview-type gallery, the
// element's width, line and candle settings, and the style group filled
// by CreateStyleGroup.
class RibbonStyleChartElementTabs : public StyleEditTabsCreator {
public:
    static constexpr unsigned kTab = 33361;
    static constexpr unsigned kPreviewTypeGroup = 33366;

    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override;

protected:
    virtual bool CreatePreviewTypeGallery(RibbonGroup* group) = 0;
    virtual bool CreateStyleGroup(RibbonGroup* group) = 0;
};
