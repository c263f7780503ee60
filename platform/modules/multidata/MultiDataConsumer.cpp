/*
 * Opens, saves and reopens the module's windows and keeps the list of open ones. New windows and
 * windows read from a file both go through OpenWindow, which names, lists, creates and activates
 * them. Saving finds the window in that list and writes its instrument as a small settings tree.
 * The list holds plain pointers: a window takes itself off through OnWindowDestroyed and later
 * frees itself, so a pointer from it must not outlive the window.
 */
#include "platform/modules/multidata/MultiDataConsumer.h"

#include "platform/core/AssetLookup.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/modules/multidata/MultiDataWnd.h"
#include "platform/v5/V5ModuleWindowState.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kSource = MultiDataConsumer::kModuleName;

}   // namespace

std::wstring MultiDataConsumer::GetSaveFileFilter(bool) const
{
    return L"Pliki danych wiązanych (*.v4md)|*.v4md||";
}

std::wstring MultiDataConsumer::GetWindowFileName(const ModuleWndBase* window) const
{
    return window ? window->GetWindowName() : std::wstring();
}

MultiDataConsumer::MultiDataConsumer()
{
    SetV5ModuleName(kRootName);
    SetV5FileExtension(kV5FileExtension);
}

std::optional<Settings> MultiDataConsumer::StateOf(const Wnd* window) const
{
    // Only addresses are compared, so another module's window is never read as a MultiDataWnd. A
    // null or unlisted window gives no state, and both save methods then return false.
    const auto found = std::ranges::find(m_windows, window, [](MultiDataWnd* each) { return static_cast<Wnd*>(each); });
    if (found == m_windows.end())
        return std::nullopt;
    const Asset& asset = (*found)->GetAsset();
    Settings tree;
    tree[L"Provider"] = asset.GetProvider() ? asset.GetProvider()->GetName() : std::wstring();
    tree[L"Ticker"] = asset.GetShortName();
    return tree;
}

bool MultiDataConsumer::SaveWindowToFile(Wnd* window, const std::wstring& path, int, bool)
{
    const std::optional<Settings> state = StateOf(window);
    return state && state->SaveToFile(path, kRootName);
}

bool MultiDataConsumer::SaveWindowToV5File(Wnd* window, const std::wstring& path, int, bool)
{
    const std::optional<Settings> state = StateOf(window);
    return state && SaveModuleWindowToV5File(path, GetV5ModuleName(), *window, *state);
}

bool MultiDataConsumer::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int)
{
    Settings tree;
    if (!parentView || !tree.LoadFromFile(path, kRootName) || !tree.Exists(L"Provider") || !tree.Exists(L"Ticker")) {
        LogError(kSource, L"MultiDataConsumer::OpenWindowFromFile", __LINE__,
                 L"Nie udało się otworzyć okna danych wiązanych z pliku " + path);
        return false;
    }
    // An instrument that is gone leaves the window waiting for the current one.
    const std::optional<Asset> asset =
        AssetLookup::Find(static_cast<std::wstring>(tree[L"Provider"]), static_cast<std::wstring>(tree[L"Ticker"]));
    // The first Refresh, run while the window is created, takes over a current instrument that has
    // a provider, so the one from the file stays only while there is no such instrument.
    return OpenWindow(*parentView, asset.value_or(Asset())) != nullptr;
}

void MultiDataConsumer::ShowNewMultiDataWindow(Wnd* parentView, const std::wstring&, int)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const std::shared_ptr<Asset> current = mediator ? mediator->GetCurrentAsset() : nullptr;
    if (parentView)
        OpenWindow(*parentView, current ? *current : Asset());
}

MultiDataWnd* MultiDataConsumer::OpenWindow(Wnd& parentView, const Asset& asset)
{
    auto* window = new MultiDataWnd(*this, asset, UniqueWindowName());
    // Listed before creation, because OnDestroy may run inside a failing CreateIn. The erase below
    // then tells who frees the window: 1 means it is still ours to delete, 0 that it has gone.
    m_windows.push_back(window);
    if (!window->CreateIn(parentView)) {
        // A window destroyed while it was being made left the list and deleted itself.
        if (std::erase(m_windows, window) != 0)
            delete window;
        LogError(kSource, L"MultiDataConsumer::OpenWindow", __LINE__, L"Nie udało się utworzyć okna danych wiązanych.");
        return nullptr;
    }
    window->ForceActivate();
    return window;
}

std::wstring MultiDataConsumer::UniqueWindowName() const
{
    // Takes the lowest free number: with the plain name and "(3)" in use, n = 2 is chosen. The
    // name of a closed window is used again.
    for (unsigned n = 1;; ++n) {
        std::wstring name = std::wstring(kModuleName) + (n > 1 ? L" (" + std::to_wstring(n) + L")" : std::wstring());
        if (std::ranges::none_of(m_windows, [&](const MultiDataWnd* window) { return window->GetWindowName() == name; }))
            return name;
    }
}

void MultiDataConsumer::OnWindowDestroyed(MultiDataWnd* window)
{
    std::erase(m_windows, window);
}

MultiDataConsumer* GetMultiDataConsumer()
{
    static MultiDataConsumer consumer;
    return &consumer;
}
