/*
 * Brings stored data up to the running program version. Run compares the stored version with the
 * program's, executes the update steps when they differ and then stores the new version. It also
 * notes whether older data was found, and UpdateSettingsForDataVersion relies on that note, so Run
 * must come first.
 */
#include "app/DataVersionUpdater.h"

#include "app/ActualizeWndsTemplates.h"
#include "app/AppVersion.h"
#include "app/InstallationSettings.h"
#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/core/Settings.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <memory>
#include <utility>
#include <vector>

DataVersionUpdater::DataVersionUpdater() = default;

DataVersionUpdater::~DataVersionUpdater() = default;

void DataVersionUpdater::Run(GeneralSettingsGroupManagerBase& globalSettings)
{
    std::shared_ptr<Settings> node = globalSettings.LoadCurrentSettingsNode();
    const Settings& stored = std::as_const(*node)[kDataVersionKey];
    const std::wstring storedVersion =
        ValidateVersionText(stored.IsValid() ? static_cast<std::wstring>(stored) : kInitialDataVersion);
    // Tests equality, not order: a stored version newer than the program also runs the steps.
    if (storedVersion == GetAppVersionText())
        return;
    // With no stored version, the initial one stands in and the flag stays false, though the steps
    // still run. Provider settings are then left alone.
    if (storedVersion != ValidateVersionText(kInitialDataVersion))
        m_updatedFromOlder = true;

    const std::vector<std::shared_ptr<IDataUpdateForVersionBase>> steps = {std::make_shared<ActualizeWndsTemplates>()};
    for (const std::shared_ptr<IDataUpdateForVersionBase>& step : steps)
        step->Execute();

    // Not checked: when the save fails the steps run again at the next start.
    (*node)[kDataVersionKey] = GetAppVersionText();
    const std::wstring path = globalSettings.GetSettingsFilePath(true);
    if (!path.empty() && OFiles::CreateFolders(OPath::GetFolder(path)))
        node->SaveToFile(path, globalSettings.GetRootName());
}

bool DataVersionUpdater::FixProviderSettings1(Settings& /*providerSettings*/, const std::wstring& /*providerName*/)
{
    return false;
}

// True means the node was changed. Other providers and an empty cluster address leave it
// untouched.
bool DataVersionUpdater::FixProviderSettings2(Settings& providerSettings, const std::wstring& providerName)
{
    if (providerName != kOrtelanProviderName)
        return false;
    InstallationSettings installation;
    installation.Load();
    // Without a known cluster the provider keeps the address it has.
    if (installation.ortelanClusterAddress.empty()) {
        Log::WriteWarning(L"Nie ustawiono adresu klastra serwerów, " + std::wstring(kClusterKey) + L" bez zmian",
                          L"Valmoro 4", L"DataVersionUpdater::FixProviderSettings2", __LINE__);
        return false;
    }
    providerSettings[kClusterKey] = installation.ortelanClusterAddress;
    return true;
}

bool DataVersionUpdater::UpdateSettingsForDataVersion(Settings& providerSettings, const std::wstring& providerName)
{
    if (!m_updatedFromOlder)
        return false;
    // Both results are taken before the "or", so a true first fix cannot short-circuit the second.
    const bool first = FixProviderSettings1(providerSettings, providerName);
    const bool second = FixProviderSettings2(providerSettings, providerName);
    return first || second;
}
