/*
 * Passes progress, clamped to 0..100 and scaled to a fraction of 0.0 to 1.0, to one process-wide
 * callback, if one is installed.
 */
#include "platform/ui/TaskbarProgress.h"

#include <algorithm>

namespace {

TaskbarProgress::Presenter& Installed()
{
    static TaskbarProgress::Presenter presenter;
    return presenter;
}

} // namespace

void TaskbarProgress::Show(bool visible, int percent)
{
    if (const Presenter& presenter = Installed())
        presenter(visible, std::clamp(percent, 0, 100) / 100.0);
}

void TaskbarProgress::SetPresenter(Presenter presenter)
{
    Installed() = std::move(presenter);
}
