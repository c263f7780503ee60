#pragma once
#include "ribbon/ControlGalleryEx.h"

#include <functional>

// The application-theme gallery: the right button over a theme opens the
// theme's menu, which the program installs.
class MainStylesGalleryCtrl : public ControlGalleryEx {
public:
    // Shows the menu of the theme at `themeIndex`; true when it was shown.
    using ThemeMenu = std::function<bool(int themeIndex, CPoint point)>;
    static void SetThemeMenu(ThemeMenu menu);

    bool OnRButtonUp(CPoint point) override;
};
