/*
 * Owns the alerts module's two windows, saves and loads the manager window, and passes argument
 * registration on to the module that supplies the argument. Both window pointers sit behind one
 * mutex: methods copy a pointer under the lock and call the window after releasing it, so the copy
 * keeps the window alive during the call. Saving first checks that the given window is the
 * manager's, while loading makes the manager window if needed. Panel state goes through the
 * derived class's SerialiseAlerts and UnserialiseAlerts.
 */
#include "alerts/AlertModuleBase.h"

#include "alerts/AlertLog.h"
#include "alerts/IAlertDefinitionWindow.h"
#include "alerts/IAlertWindowFactory.h"
#include "alerts/IAlertsManagerWindow.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/v5/V5Settings.h"

#include <utility>

namespace {

// SaveWindowToFile and OpenWindowFromFile must use the same root name. The V5 files are written
// under kModuleName instead.
constexpr wchar_t kWindowRootName[] = L"InfoDialog";

// Null stands both for no mediator and for a null answer from it, so the callers need one test.
IAlertArgumentSource* SourceOf(const AlertExprArgDesc& description)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetAlertArgumentSource(description.GetSourceModuleName()) : nullptr;
}

} // namespace

AlertModuleBase::AlertModuleBase(std::shared_ptr<IAlertWindowFactory> windowFactory)
    : m_windowFactory(std::move(windowFactory))
{
    SetV5ModuleName(kModuleName);
    SetV5FileExtension(L".v5AM");
}

AlertModuleBase::~AlertModuleBase() = default;

bool AlertModuleBase::RegisterArgumentAtSource(const AlertExprArgDesc& description)
{
    IAlertArgumentSource* source = SourceOf(description);
    return source && source->RegisterArgument(description);
}

void AlertModuleBase::UnregisterArgumentAtSource(const AlertExprArgDesc& description)
{
    if (IAlertArgumentSource* source = SourceOf(description))
        source->UnregisterArgument(description);
}

bool AlertModuleBase::IsArgumentSourceAvailable(const AlertExprArgDesc& description)
{
    IAlertArgumentSource* source = SourceOf(description);
    return source && source->IsArgumentSupported(description);
}

Wnd* AlertModuleBase::ActivePanelView()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetActivePanelView() : nullptr;
}

std::shared_ptr<IAlertDefinitionWindow> AlertModuleBase::DefinitionWindow() const
{
    // The returned copy is made before the guard is destroyed, so another thread cannot replace
    // the pointer halfway through the copy.
    std::lock_guard lock(m_windowsMutex);
    return m_definitionDlg;
}

std::shared_ptr<IAlertsManagerWindow> AlertModuleBase::ManagerWindow() const
{
    std::lock_guard lock(m_windowsMutex);
    return m_managerDlg;
}

void AlertModuleBase::SetManagerWindow(std::shared_ptr<IAlertsManagerWindow> window)
{
    std::lock_guard lock(m_windowsMutex);
    m_managerDlg = std::move(window);
}

std::shared_ptr<IAlertsManagerWindow> AlertModuleBase::EnsureManagerWindow(Wnd* parent)
{
    if (auto existing = ManagerWindow())
        return existing;
    // Without a factory, null is stored and returned, so a later call comes back here and tries
    // again.
    auto window = m_windowFactory ? m_windowFactory->CreateManagerWindow(parent) : nullptr;
    SetManagerWindow(window);
    return window;
}

void AlertModuleBase::EnsureAlertDefinitionDlg()
{
    if (DefinitionWindow() || !m_windowFactory)
        return;
    // The window is made before the lock is taken. The mutex is not recursive, so creation code
    // that asked this module for a window would deadlock if the lock were held here.
    auto window = m_windowFactory->CreateDefinitionWindow(ActivePanelView());
    std::lock_guard lock(m_windowsMutex);
    m_definitionDlg = std::move(window);
}

std::shared_ptr<IAlertDefinitionWindow> AlertModuleBase::GetActiveDefinitionDlg() const
{
    auto window = DefinitionWindow();
    return window && window->IsShown() ? window : nullptr;
}

void AlertModuleBase::ReleaseAlertDefinitionDlg()
{
    std::lock_guard lock(m_windowsMutex);
    m_definitionDlg.reset();
}

std::shared_ptr<IAlertsManagerWindow> AlertModuleBase::GetVisibleAlertsInfoDlg() const
{
    auto window = ManagerWindow();
    return window && window->IsVisible() ? window : nullptr;
}

// Works in two steps: the pointers leave the members under the lock, then the windows are
// destroyed outside it. From the first step on, other threads get null from the getters, and a
// call back into them during Destroy does not block on the mutex. The local pointers hold the
// objects until the method ends.
void AlertModuleBase::DestroyWindows()
{
    std::shared_ptr<IAlertDefinitionWindow> definition;
    std::shared_ptr<IAlertsManagerWindow> manager;
    {
        std::lock_guard lock(m_windowsMutex);
        definition = std::exchange(m_definitionDlg, nullptr);
        manager = std::exchange(m_managerDlg, nullptr);
    }
    if (definition && definition->HasWindow())
        definition->Destroy();
    if (manager && manager->HasWindow())
        manager->Destroy();
}

std::shared_ptr<IAlertsManagerWindow> AlertModuleBase::ManagerWindowOf(Wnd* window) const
{
    auto manager = ManagerWindow();
    // HasWindow is tested before the comparison, so a null `window` cannot match a manager that
    // has no window at present.
    return manager && manager->HasWindow() && manager->GetWnd() == window ? manager : nullptr;
}

bool AlertModuleBase::SaveWindowToFile(Wnd* window, const std::wstring& path, int /*flags*/, bool /*embedStyles*/)
{
    const auto manager = ManagerWindowOf(window);
    if (!manager)
        return false;
    // The state passes through a fresh Settings object, so the file holds just what SaveState puts
    // there.
    Settings state;
    manager->SaveState(state);
    return state.SaveToFile(path, kWindowRootName);
}

bool AlertModuleBase::SaveWindowToV5File(Wnd* window, const std::wstring& path, int /*flags*/, bool /*embedStyles*/)
{
    const auto manager = ManagerWindowOf(window);
    if (!manager)
        return false;
    V5Settings state;
    manager->SaveV5State(state);
    return state.SaveToFile(path, std::wstring(kModuleName));
}

bool AlertModuleBase::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag)
{
    if (path.empty())
        return false;
    Settings state;
    // The file is read before the window is made, so a file that cannot be loaded leaves no new
    // manager window behind. If a manager already exists it is reused, and `parentView` then has
    // no effect.
    if (!state.LoadFromFile(path, kWindowRootName))
        return false;
    const auto manager = EnsureManagerWindow(parentView);
    if (!manager)
        return false;
    manager->LoadState(state, flag);
    return true;
}

void AlertModuleBase::SerialisePanelState(Settings& node)
{
    SerialiseAlerts(node[kStateNodeName]);
}

void AlertModuleBase::PostUnserialisePanelState(const Settings& node, int /*value*/)
{
    // On an invalid node UnserialiseAlerts is not called, so the present alerts stay as they are.
    // The child node's own validity is not tested here; the derived class receives it as found.
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"AlertModuleBase::PostUnserialisePanelState", __LINE__,
                             L"Moduł alertów: nie ma nod-a stanu modułu alertów");
        return;
    }
    UnserialiseAlerts(node[kStateNodeName]);
}
