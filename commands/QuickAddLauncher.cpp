/*
 * Keeps one program-wide launcher function and calls it for the active module window. Set replaces
 * the launcher; ShowOverActiveWindow collects the window and its consumer and calls it only when
 * everything needed is present.
 */
#include "commands/QuickAddLauncher.h"

#include "platform/core/ConsumerBase.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/ui/Wnd.h"

namespace {

QuickAddLauncher::Launcher& Installed()
{
    // A function-local static is constructed on first use, so Set works even when called during
    // static initialisation.
    static QuickAddLauncher::Launcher launcher;
    return launcher;
}

}   // namespace

void QuickAddLauncher::Set(Launcher launcher)
{
    Installed() = std::move(launcher);
}

bool QuickAddLauncher::ShowOverActiveWindow()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ModuleWndBase* window = mediator ? mediator->GetActiveModuleWnd() : nullptr;
    Wnd* target = window ? window->GetWnd() : nullptr;
    auto* consumer = window ? dynamic_cast<ConsumerBase*>(window->GetModule()) : nullptr;
    // IsWindow also rejects a Wnd object whose native window is already gone. The launcher is
    // tested too, because calling an empty one would throw.
    if (!target || !Wnd::IsWindow(target->GetSafeHwnd()) || !consumer || !Installed())
        return false;
    const CRect rect = target->GetWindowRect();
    Installed()(consumer, target, {rect.left, rect.top});
    return true;
}
