#pragma once
#include "platform/util/Geometry.h"

#include <functional>

class ConsumerBase;
class Wnd;

// Shows the quick-add window over the active module window, its top edge on
// the window's, for the window's consumer: the "Wstaw instrument (Insert)"
// commands of the module tabs. The program installs the launcher (the
// quick-add window lives in app/); without one nothing is shown.
class QuickAddLauncher {
public:
    using Launcher = std::function<void(ConsumerBase* consumer, Wnd* target, CPoint topLeft)>;

    static void Set(Launcher launcher);
    // False when there is no active module window of a consumer, or no launcher.
    static bool ShowOverActiveWindow();
};
