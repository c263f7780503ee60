/*
 * Owns the sheet windows and decides when they are made, shown, moved between instruments, saved
 * and closed. A window belongs either to m_ownWindows, while it has no instrument, or to the asset
 * instance stored in m_instances under its instrument. Attaching hands it from the first to the
 * second, and an instance goes when its last window leaves. New windows start from the settings
 * group's template, which is loaded into m_settings first. m_lastWindow is a plain pointer that
 * the style fallbacks and the summary settings lookup read, so it has to be cleared before its
 * window is deleted.
 */
#include "orderssheet/OrdersSheetManager.h"

#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/OrdersSheetGeneralSettingsGroup.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/OrdersSheetSummSettContainer.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/v5/V5ModuleWindowState.h"
#include "platform/v5/V5Settings.h"

#include <stdexcept>

OrdersSheetManager::OrdersSheetManager()
    : m_group(std::make_shared<OrdersSheetGeneralSettingsGroup>(this))
{
    SetV5ModuleName(L"OrdersSheet");
    SetV5FileExtension(L".v5sOS");
    SetV5SaveFileFilter(L"Pliki arkusza zleceń dla programu Valmoro5 (*.v5sOS)|*.v5sOS||");
    InstallStyleEnvironment();
    OrdersSheetSummSettContainer::SetModuleSheetLookup([this] { return m_lastWindow; });
}

// The callbacks installed by the constructor capture this, so they are taken out before the object
// goes. The windows close first, while the style environment still answers.
OrdersSheetManager::~OrdersSheetManager()
{
    CloseAllWindows();
    OrdersSheetStyleEnvironment::Reset();
    OrdersSheetSummSettContainer::SetModuleSheetLookup({});
}

void OrdersSheetManager::InstallStyleEnvironment()
{
    // The getter asks GetDefaultStyle each time, so a style set later by SetModuleStyle counts
    // without installing it again.
    OrdersSheetStyleEnvironment::SetDefaultStyleGetter([this] { return GetDefaultStyle(); });
    OrdersSheetStyleEnvironment::SetFocusedRowFallback(
        [this] { return m_lastWindow ? m_lastWindow->GetFocusedRowFallbackStyle() : nullptr; });
    OrdersSheetStyleEnvironment::SetFocusedCellFallback(
        [this] { return m_lastWindow ? m_lastWindow->GetFocusedCellFallbackStyle() : nullptr; });
}

void OrdersSheetManager::SetStyleEditModeQuery(std::function<bool()> query)
{
    OrdersSheetStyleEnvironment::SetStyleEditModeQuery(std::move(query));
}

void OrdersSheetManager::SetModuleStyle(int styleId)
{
    const auto style = StylesContainer::Instance().FindStyle(styleId, StyleOrdersSheet::Type);
    // An id that finds no sheet style falls back to the kept default style, or a new one, so the
    // module is not left without a style.
    m_defaultStyle = style ? style : KeptOrNewDefaultStyle();
}

std::shared_ptr<StyleBase> OrdersSheetManager::GetDefaultStyle() const
{
    // Asked for first after the styles are read.
    if (!m_defaultStyle)
        m_defaultStyle = KeptOrNewDefaultStyle();
    return m_defaultStyle;
}

std::shared_ptr<StyleBase> OrdersSheetManager::KeptOrNewDefaultStyle()
{
    return ModuleDefaultStyle::KeptOrNew(StyleOrdersSheet::Type, [] { return StyleOrdersSheet::CreateInstance(); });
}

std::shared_ptr<GeneralSettingsGroupManagerBase> OrdersSheetManager::GetSettingsGroup() const
{
    return m_group;
}

void OrdersSheetManager::LoadModuleSettingsFromTemplate()
{
    // Without a template m_settings keeps its present values.
    if (const std::shared_ptr<Settings> defaultObject = m_group->GetDefaultObject())
        m_settings.LoadDefaultObject(*defaultObject);
}

// Goes through the instances in map order and takes the first id that is neither -2 nor 0: for -2,
// 0, 7 the answer is 7. Windows without an instrument are not asked, and -2 also stands for "none
// found".
int OrdersSheetManager::GetFirstNamedWindowStyleId() const
{
    for (const auto& [asset, instance] : m_instances) {
        const int id = instance->GetFirstNamedWindowStyleId();
        if (id != -2 && id != 0)
            return id;
    }
    return -2;
}

void OrdersSheetManager::CloseAllWindows()
{
    // Cleared first, so the style fallbacks and the sheet lookup get null instead of a window
    // being deleted.
    m_lastWindow = nullptr;
    m_instances.clear();
    m_ownWindows.DeleteAll();
}

void OrdersSheetManager::SendArgumentValues(std::shared_ptr<AlertExprArgList> values)
{
    if (!PluginBase::CheckMainThreadCondition())
        return;
    for (const auto& [asset, instance] : m_instances)
        instance->ForwardAlertArgument(values);
}

void OrdersSheetManager::AddOwnWindow(IOrdersSheetWindow* window)
{
    if (window)
        m_ownWindows.Insert(window);
}

// Makes the asset's instance on first use, then moves the window into it. The window keeps a plain
// pointer to the instance, so the instance must stay in the map as long as the window belongs to
// it.
void OrdersSheetManager::AttachWindowToAsset(const Asset& asset, IOrdersSheetWindow* window)
{
    if (!window)
        throw std::invalid_argument("OrdersSheetManager::AttachWindowToAsset");
    auto found = m_instances.find(asset);
    if (found == m_instances.end()) {
        auto instance = std::make_shared<OrdersSheetAssetInstance>(m_settings, std::make_shared<Asset>(asset));
        // Started before it enters the map, so an exception from Start leaves no entry behind.
        instance->Start();
        found = m_instances.emplace(asset, std::move(instance)).first;
    }
    found->second->AddWindow(window);
    window->SetInstance(found->second.get());
    // Erase only takes the window out of the collection and does not delete it; from here on the
    // instance alone holds it.
    m_ownWindows.Erase(window);
}

// `empty` is what RemoveWindow or DeleteWindow returned. Erasing the entry gives up the map's hold
// on the instance, so iterators and plain pointers to it must not be used afterwards.
void OrdersSheetManager::DropInstanceIfEmpty(const Asset& asset, bool empty)
{
    if (empty)
        m_instances.erase(asset);
}

void OrdersSheetManager::MoveWindowToAsset(const Asset& oldAsset, const Asset& newAsset, IOrdersSheetWindow* window)
{
    const auto found = m_instances.find(oldAsset);
    if (found == m_instances.end())
        return;
    // RemoveWindow leaves the window alive, unlike DeleteWindow in DetachWindowFromAsset. The old
    // instance may end here, so the window's pointer to it is stale until AttachWindowToAsset sets
    // the new one.
    DropInstanceIfEmpty(oldAsset, found->second->RemoveWindow(window));
    AttachWindowToAsset(newAsset, window);
}

void OrdersSheetManager::DetachWindowFromAsset(const Asset& asset, IOrdersSheetWindow* window)
{
    if (!window)
        throw std::invalid_argument("OrdersSheetManager::DetachWindowFromAsset");
    const auto found = m_instances.find(asset);
    if (found == m_instances.end())
        return;
    // Must come before DeleteWindow, after which the pointer would dangle.
    if (m_lastWindow == window)
        m_lastWindow = nullptr;
    DropInstanceIfEmpty(asset, found->second->DeleteWindow(window));
}

// A lone window of a lone instance comes first, then the first window without an instrument. With
// two instances, or two windows in the only one, just the windows without an instrument are
// considered, and the result is null when there are none.
IOrdersSheetWindow* OrdersSheetManager::FindSingleSheetWindow() const
{
    if (m_instances.size() == 1) {
        const OSDlgsCollection& windows = m_instances.begin()->second->GetWindows();
        if (windows.Size() == 1)
            return *windows.Windows().begin();
    }
    return m_ownWindows.Empty() ? nullptr : *m_ownWindows.Windows().begin();
}

OrdersSheetAssetInstance* OrdersSheetManager::FindInstance(const Asset& asset) const
{
    const auto found = m_instances.find(asset);
    return found == m_instances.end() ? nullptr : found->second.get();
}

void OrdersSheetManager::CollectWindowIds(std::vector<std::pair<int, WndHandle>>& ids) const
{
    if (!PluginBase::CheckMainThreadCondition())
        return;
    // Both holders are visited; a window is in one of them, so its id is not listed twice.
    m_ownWindows.AppendWindowIds(ids);
    for (const auto& [asset, instance] : m_instances)
        instance->GetWindows().AppendWindowIds(ids);
}

void OrdersSheetManager::CollectWindowIds(std::vector<std::shared_ptr<DataForConnectedWindow>>& data) const
{
    std::vector<std::pair<int, WndHandle>> ids;
    CollectWindowIds(ids);
    // Handles that do not lead to a module window are passed over, so `data` can end up shorter
    // than `ids`.
    for (const auto& [id, handle] : ids)
        if (auto* window = dynamic_cast<ModuleWndBase*>(Wnd::FromHandle(handle)))
            data.push_back(window->GetConnectedWindowData());
}

bool OrdersSheetManager::DeleteOwnWindow(IOrdersSheetWindow* window)
{
    // Only a window found in the collection is deleted. One that belongs to an instance gives
    // false and stays untouched, as deleting it here would leave the instance with a dead pointer.
    if (!m_ownWindows.Erase(window))
        return false;
    delete window;
    return true;
}

// Makes a window from the template but does not show it; the caller does that. Until release() the
// unique_ptr owns the window, so a failed CreateIn destroys it and the result is null.
OrderSheetMainDlg* OrdersSheetManager::MakeWindow(Wnd* parentView, const CRect* rect)
{
    const std::shared_ptr<Settings> defaultObject = m_group->GetDefaultObject();
    if (defaultObject)
        m_settings.LoadDefaultObject(*defaultObject);
    auto window = std::make_unique<OrderSheetMainDlg>(this, m_settings, true);
    if (!window->CreateIn(parentView, rect)) {
        PluginBase::LogError(kModuleName, L"OrdersSheetManager::MakeWindow", __LINE__,
                             L"Nie udało się utworzyć okna arkusza zleceń.");
        return nullptr;
    }
    // Restoring the state can already attach the window to an instrument, which is why the
    // ownership check comes after it.
    if (defaultObject)
        window->UnSerializeState(*defaultObject, 0);
    OrderSheetMainDlg* made = window.release();
    // An attached window is its instance's already.
    if (!made->GetAssetInstance())
        AddOwnWindow(made);
    return made;
}

// Works as a switch: makes the sheet when there is none, hides a visible one unless `force` is
// set, and otherwise brings it up in the active panel.
void OrdersSheetManager::ShowSheetWindow(Wnd* parentView, const CRect* rect, bool force)
{
    auto* window = dynamic_cast<OrderSheetMainDlg*>(FindSingleSheetWindow());
    // A window object whose system window is gone counts as none, so a new one is made.
    const bool none = (m_ownWindows.Empty() && m_instances.empty()) || !window ||
                      !Wnd::IsWindow(window->GetSafeHwnd());
    if (none) {
        if (OrderSheetMainDlg* made = MakeWindow(parentView, rect)) {
            made->ShowAndStartFeed();
            made->ForceActivate();
            m_lastWindow = made;
        }
        return;
    }
    if (window->IsWindowVisible() && !force) {
        window->HideAndStopFeed();
        return;
    }
    IAppMediator* mediator = PluginBase::GetAppMediator();
    Wnd* activeView = mediator ? mediator->GetActivePanelView() : nullptr;
    // A window of another panel is made again in the current one; one
    // already here is shown as it is, its instrument kept.
    if (window->AttachToCurrentInstrument() || !activeView || window->GetParent() == activeView) {
        // AttachToCurrentInstrument stands first in the condition, so it is tried on each pass
        // that gets here; the parent is compared only when it returns false and there is an active
        // view.
        window->ShowAndStartFeed();
        window->ForceActivate();
        return;
    }
    // Read while the window still exists, and turned from screen into parent coordinates because
    // the new window is placed inside a parent.
    CRect place = window->GetWindowRect();
    if (Wnd* parent = window->GetParent())
        parent->ScreenToClient(place);
    CloseAll();
    // With the old sheet closed, this call takes the branch that makes a window, now in the active
    // view and at the old place.
    ShowSheetWindow(activeView, &place, false);
}

void OrdersSheetManager::OpenSheetForAsset(const std::shared_ptr<Asset>& asset, Wnd* parentView)
{
    // Set before the sheet is shown, so a window that looks for the current instrument can find
    // this one.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetCurrentAsset(asset);
    // `force` keeps a sheet that is already visible from being switched off.
    ShowSheetWindow(parentView, nullptr, true);
    // Without an active module window the sheet found no current
    // instrument of its own: it shows the one asked for.
    auto* window = dynamic_cast<OrderSheetMainDlg*>(FindSingleSheetWindow());
    // SetAsset is skipped when the window already shows this instrument, and for a null or empty
    // asset.
    if (asset && !asset->IsEmpty() && window && !(window->HasInstrument() && window->GetAsset() == *asset))
        window->SetAsset(*asset);
}

bool OrdersSheetManager::IsSheetWindowVisible() const
{
    const auto* window = dynamic_cast<const OrderSheetMainDlg*>(FindSingleSheetWindow());
    return window && Wnd::IsWindow(window->GetSafeHwnd()) && window->IsWindowVisible();
}

bool OrdersSheetManager::SaveWindowToFile(Wnd* window, const std::wstring& path, int, bool embedStyles)
{
    const auto* sheet = dynamic_cast<const OrderSheetMainDlg*>(window);
    if (!sheet)
        return false;
    Settings tree;
    sheet->SerializeSheetState(tree, embedStyles);
    if (!tree.SaveToFile(path, kRootName))
        return false;
    // Reported only after a successful save, so the group does not react to a file that was not
    // written.
    m_group->OnStateFileContentChanged(path);
    return true;
}

bool OrdersSheetManager::SaveWindowToV5File(Wnd* window, const std::wstring& path, int, bool)
{
    const auto* sheet = dynamic_cast<const OrderSheetMainDlg*>(window);
    if (!sheet)
        return false;
    V5Settings tree;
    // The sheet's content and the window state go into the same tree, which is then written under
    // the module name.
    sheet->SaveToV5Format(tree);
    // Version 5 keeps a sheet's client within these bounds whatever this
    // window's own limits are (0: no largest height).
    SaveModuleWindowStateToV5(tree, *sheet, V5ClientSizeBounds{161, 240, 100000, 0});
    return tree.SaveToFile(path, GetV5ModuleName());
}

// A `flag` of 0 replaces the open sheets, another value adds a window to them. The file is read
// before anything is closed, so an unreadable one leaves the open windows alone; a failure after
// that point does not bring closed ones back.
bool OrdersSheetManager::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag)
{
    Settings tree;
    if (!parentView || !tree.LoadFromFile(path, kRootName)) {
        PluginBase::LogError(kModuleName, L"OrdersSheetManager::OpenWindowFromFile", __LINE__,
                             L"Nie udało się odczytać pliku arkusza zleceń " + path);
        return false;
    }
    if (flag == 0)
        CloseAllWindows();
    if (const std::shared_ptr<Settings> defaultObject = m_group->GetDefaultObject())
        m_settings.LoadDefaultObject(*defaultObject);
    auto window = std::make_unique<OrderSheetMainDlg>(this, m_settings, false);
    if (!window->CreateIn(parentView))
        return false;
    OrderSheetMainDlg* made = window.get();
    // On failure the unique_ptr still owns the window and destroys it on return.
    if (!made->UnSerializeState(tree, flag)) {
        PluginBase::LogError(kModuleName, L"OrdersSheetManager::OpenWindowFromFile", __LINE__,
                             L"Dostawca instrumentu arkusza z pliku " + path + L" nie działa.");
        return false;
    }
    window.release();
    // Restoring may have attached the window to an instance already; only one without an instance
    // goes to m_ownWindows, so it has a single owner.
    if (!made->GetAssetInstance())
        AddOwnWindow(made);
    // A sheet saved as hidden is opened but neither shown nor fed, and the result is still true.
    if (made->IsStateVisible()) {
        made->ShowAndStartFeed();
        made->ForceActivate();
    }
    return true;
}
