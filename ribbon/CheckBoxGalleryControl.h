#pragma once
#include "ribbon/DynamicGallery.h"

// A dynamic gallery of check-box items that normally stays open while the
// user ticks them. Its marks are the PNG resources of the two ids.
class CheckBoxGalleryControl : public DynamicGallery {
public:
    static constexpr int UncheckedPngId = 1364;
    static constexpr int CheckedPngId = 1365;

    CheckBoxGalleryControl(std::shared_ptr<IDynamicGalleryHelper> helper, int uncheckedPngId = UncheckedPngId,
                           int checkedPngId = CheckedPngId)
        : DynamicGallery(std::move(helper)), m_uncheckedPngId(uncheckedPngId), m_checkedPngId(checkedPngId)
    {
    }

    int GetMarkPngId(bool checked) const { return checked ? m_checkedPngId : m_uncheckedPngId; }

    // Fills the items as a dynamic gallery does; an item its helper made
    // without marks takes the gallery's.
    CSize CalcDynamicSize() override;
    void OnExecute() override;

private:
    int m_uncheckedPngId;
    int m_checkedPngId;
};
