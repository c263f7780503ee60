#pragma once
#include "platform/kit/ControlGallery.h"
#include "ribbon/IDynamicGalleryHelper.h"

#include <memory>

// A gallery whose items are made again by its helper every time it is
// sized, that is every time its popup opens.
class DynamicGallery : public ControlGallery {
public:
    explicit DynamicGallery(std::shared_ptr<IDynamicGalleryHelper> helper) : m_pHelper(std::move(helper)) {}

    const std::shared_ptr<IDynamicGalleryHelper>& GetHelper() const { return m_pHelper; }

    CSize CalcDynamicSize() override;
    void OnExecute() override;
    bool OnRButtonDown(CPoint point) override;
    bool OnRButtonUp(CPoint point) override;

protected:
    // The selected item, or null when none is selected.
    GalleryItem* GetSelectedGalleryItem() const;

private:
    std::shared_ptr<IDynamicGalleryHelper> m_pHelper;
};
