#pragma once
#include "platform/ui/Image.h"
#include "ribbon/IChartTypeGalleryHandler.h"
#include "ribbon/IDynamicGalleryHelper.h"

#include <memory>
#include <utility>
#include <vector>

// The pictures of the chart types of one chart-type button, one column;
// the active chart's type is checked and a pick goes to the handler.
class ChartTypeGalleryHelper : public IDynamicGalleryHelper {
public:
    // (chart type, PNG id) pairs; a picture that does not load is left out.
    ChartTypeGalleryHelper(const std::vector<std::pair<int, int>>& types,
                           std::shared_ptr<IChartTypeGalleryHandler> handler);

    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;
    bool ShouldCloseOnExecute() override { return true; }

private:
    // The loaded pictures by chart type; the items only refer to them.
    std::vector<std::pair<int, std::shared_ptr<const Image>>> m_types;
    std::shared_ptr<IChartTypeGalleryHandler> m_handler;
};
