#pragma once
#include "styles/RibbonStyleChartElementTabs.h"

#include <memory>

class ControlGalleryItems;

// The chart element style's tab of this edition. The preview-type gallery
// (line, column, bar or candle chart) keeps its items here, so that the
// one-row gallery of its drop-down shows the same items.
class RibbonStyleChartElementTabsV4Orbis : public RibbonStyleChartElementTabs {
public:
    static constexpr unsigned kPreviewTypeGallery = 33346;
    static constexpr unsigned kPreviewTypeMenu = 33371;
    static constexpr CSize kItemSize{80, 56};

    using RibbonStyleChartElementTabs::RibbonStyleChartElementTabs;
    // The drop-down's gallery of the preview types, in one row.
    bool OnCreateControl(ControlCreateRequest& request) override;
    const std::shared_ptr<ControlGalleryItems>& GetPreviewTypeItems() const { return m_items; }

protected:
    bool CreatePreviewTypeGallery(RibbonGroup* group) override;
    bool CreateStyleGroup(RibbonGroup* group) override;

private:
    void FillPreviewTypeItems();

    std::shared_ptr<ControlGalleryItems> m_items;
};
