#pragma once
#include <functional>

// The program's progress as the desktop shows it on its launcher or task
// bar entry. The window backend installs a presenter where the desktop
// offers one; without one nothing is shown. UI thread only.
class TaskbarProgress {
public:
    // visible false hides the progress; percent is clamped to 0..100.
    static void Show(bool visible, int percent);

    using Presenter = std::function<void(bool visible, double fraction)>;
    // An empty function removes the presenter.
    static void SetPresenter(Presenter presenter);
};
