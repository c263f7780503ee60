#include "orderssheet/OrdersSheetManager.h"

#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/OrdersSheetGeneralSettingsGroup.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/OrdersSheetSummSettContainer.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"

#include <stdexcept>

OrdersSheetManager::OrdersSheetManager()
    : m_group(std::make_shared<OrdersSheetGeneralSettingsGroup>(this)),
      m_defaultStyle(StyleOrdersSheet::CreateInstance())
{
    SetV5ModuleName(L"OrdersSheet");
    SetV5FileExtension(L".v5sOS");
    SetV5SaveFileFilter(L"Pliki arkusza zleceń dla programu Valmoro5 (*.v5sOS)|*.v5sOS||");
    InstallStyleEnvironment();
    OrdersSheetSummSettContainer::SetModuleSheetLookup([this] { return m_lastWindow; });
}

OrdersSheetManager::~OrdersSheetManager()
{
    CloseAllWindows();
    OrdersSheetStyleEnvironment::Reset();
    OrdersSheetSummSettContainer::SetModuleSheetLookup({});
}

void OrdersSheetManager::InstallStyleEnvironment()
{
    OrdersSheetStyleEnvironment::SetDefaultStyleGetter([this] { return m_defaultStyle; });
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
    m_defaultStyle = style ? style : StyleOrdersSheet::CreateInstance();
}

std::shared_ptr<GeneralSettingsGroupManagerBase> OrdersSheetManager::GetSettingsGroup() const
{
    return m_group;
}

void OrdersSheetManager::LoadModuleSettingsFromTemplate()
{
    if (const std::shared_ptr<Settings> defaultObject = m_group->GetDefaultObject())
        m_settings.LoadDefaultObject(*defaultObject);
}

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

void OrdersSheetManager::AttachWindowToAsset(const Asset& asset, IOrdersSheetWindow* window)
{
    if (!window)
        throw std::invalid_argument("OrdersSheetManager::AttachWindowToAsset");
    auto found = m_instances.find(asset);
    if (found == m_instances.end()) {
        auto instance = std::make_shared<OrdersSheetAssetInstance>(m_settings, std::make_shared<Asset>(asset));
        instance->Start();
        found = m_instances.emplace(asset, std::move(instance)).first;
    }
    found->second->AddWindow(window);
    window->SetInstance(found->second.get());
    m_ownWindows.Erase(window);
}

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
    if (m_lastWindow == window)
        m_lastWindow = nullptr;
    DropInstanceIfEmpty(asset, found->second->DeleteWindow(window));
}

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
    m_ownWindows.AppendWindowIds(ids);
    for (const auto& [asset, instance] : m_instances)
        instance->GetWindows().AppendWindowIds(ids);
}
