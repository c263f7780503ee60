#pragma once
#include "platform/ui/Graphics.h"

#include <functional>
#include <memory>

// A surface on which layouts measure text as the screen shows it, outside
// painting. The window backend installs its maker; without one (tests, no
// window system) text is measured by FixedPitchGraphics. UI thread only.
class ScreenGraphics {
public:
    using Maker = std::function<std::unique_ptr<Graphics>()>;

    // An empty maker goes back to the fixed-pitch measure.
    static void SetMaker(Maker maker);
    static std::unique_ptr<Graphics> Create();
};
