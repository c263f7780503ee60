/*
 * Supplies the settings group that holds the template for new sheet windows, with a current file
 * for the user and a factory file behind it. The constructor reads the template path from the
 * current node, CreateGroup offers that path for editing, and GetDefaultObject delivers the
 * template, filling the current file from the factory one when needed.
 */
#include "orderssheet/OrdersSheetGeneralSettingsGroup.h"

#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsParametersContainer.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/Settings.h"

#include <stdexcept>

OrdersSheetGeneralSettingsGroup::OrdersSheetGeneralSettingsGroup(const IGenericModule* module)
    : GeneralSettingsGroupMangerWithDefaultObject(kTemplateKey), m_module(module)
{
    // The pointer is only stored here; CreateGroup calls the module later, so a module may pass
    // itself from its own constructor.
    if (!m_module)
        throw std::invalid_argument("OrdersSheetGeneralSettingsGroup::OrdersSheetGeneralSettingsGroup");
    ExtractDefaultObjectFilePath(*LoadCurrentSettingsNode());
}

std::wstring OrdersSheetGeneralSettingsGroup::GetSettingsFilePath(bool current) const
{
    return GenerateSettingsFilePath(kFolder, current, L"current_Default.v4sOS", L"base_Default.v4sOS");
}

void OrdersSheetGeneralSettingsGroup::LoadDefaultObjectFile(const std::shared_ptr<Settings>& node)
{
    // Without a path the node keeps the default object it already has.
    if (node && !GetDefaultObjectFilePath().empty())
        (*node)[kDefaultObjectNode].LoadFromFile(GetDefaultObjectFilePath(), kRootName);
}

void OrdersSheetGeneralSettingsGroup::CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent)
{
    const std::shared_ptr<Settings> node = fromCurrent ? LoadCurrentSettingsNode() : LoadFabricSettingsNode();
    node->SetDisplayName(L"Arkusz zleceń");
    node->SetType(evtGroup);
    group.SetSettingsSourceNode(node);
    Settings& path = (*node)[kTemplateKey];
    path.AdditionalInfo().filePath =
        Settings::FilePathAdditionalInfo{m_module->GetFileExtension(), m_module->GetSaveFileFilter(true)};
    path.SetDisplayName(L"Szablon arkusza");
    path.SetType(evtFilePath);
    group.Parameters().AddParameter(path);
}

std::shared_ptr<Settings> OrdersSheetGeneralSettingsGroup::GetDefaultObject()
{
    const std::shared_ptr<Settings> current = LoadCurrentSettingsNode();
    // Runs until the current file has the node: the factory's is copied in and saved, so later
    // calls no longer read the factory file.
    if (!current->Exists(kDefaultObjectNode)) {
        const std::shared_ptr<Settings> fabric = LoadFabricSettingsNode();
        Settings& copy = (*current)[kDefaultObjectNode];
        if (fabric->Exists(kDefaultObjectNode))
            copy = (*fabric)[kDefaultObjectNode];
        GeneralSettingsGroupManagerBase::SaveGroup(*current);
    }
    // The caller gets its own Settings object, apart from the node in the current tree.
    auto defaultObject = std::make_shared<Settings>((*current)[kDefaultObjectNode]);
    if (defaultObject->Exists(L"General"))
        return defaultObject;
    if (current->Exists(L"General"))
        return current;
    return nullptr;
}
