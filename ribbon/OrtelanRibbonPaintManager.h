#pragma once
#include "platform/kit/PaintManager.h"

#include <string>

// The ribbon's paint manager: the group area below a context tab takes the
// tab's context colour, except below main tabs; galleries are drawn by
// ControlGalleryPaintManagerEx. Installed with every skin.
class OrtelanRibbonPaintManager : public PaintManager {
public:
    OrtelanRibbonPaintManager();

    // "RIBBONGROUPS" with no tab, a tab without context colour or a main
    // tab; otherwise "CONTEXTTAB<colour>CLIENT" (BLUE ... ORANGE).
    static std::wstring GroupImageName(const RibbonTab* activeTab);

    void FillGroupRect(Graphics& graphics, const RibbonTab* activeTab, const CRect& rect) override;
};
