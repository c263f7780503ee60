#pragma once
#include "platform/kit/ControlGallery.h"

// The program's gallery: shows the command target's current value checked
// whenever it is sized, knows while it executes, and whether its items
// take more than one row (an in-ribbon gallery opens its popup only then).
class ControlGalleryEx : public ControlGallery {
public:
    bool IsExecuting() const { return m_bExecuting; }
    bool IsMultiRow() const { return m_bMultiRow; }
    // After a layout: how many laid-out positions begin a row.
    void OnLayout(int rowStarts) override { m_bMultiRow = rowStarts > 1; }
    // Whether a click on the popup button opens the gallery's popup.
    bool CanOpenPopup(bool hasPopupBar) const override { return GetEnabled() && (!hasPopupBar || m_bMultiRow); }

    CSize CalcDynamicSize() override;
    void OnExecute() override;

private:
    bool m_bExecuting = false;
    bool m_bMultiRow = true;
};
