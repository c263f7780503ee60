#pragma once
#include "ribbon/ControlGalleryEx.h"

// The application-theme gallery: the right button opens the theme's menu.
class MainStylesGalleryCtrl : public ControlGalleryEx {
public:
    bool OnRButtonUp(CPoint point) override;
};
