#pragma once
#include <string>

class GeneralSettingsGroupManagerBase;
class Settings;

// Notices that the program runs on data written by another version (the
// "DataVersion" of the global settings' current file), brings the user's
// default window files up to date, stores the program's version, and lets
// data providers adjust their settings once they ask.
class DataVersionUpdater {
public:
    static constexpr wchar_t kDataVersionKey[] = L"DataVersion";
    // The data version of an installation that never stored one.
    static constexpr wchar_t kInitialDataVersion[] = L"4.1.58.0";
    static constexpr wchar_t kOrtelanProviderName[] = L"Ortelan OnLine";
    static constexpr wchar_t kClusterKey[] = L"IPCluster2";

    DataVersionUpdater();
    virtual ~DataVersionUpdater();
    DataVersionUpdater(const DataVersionUpdater&) = delete;
    DataVersionUpdater& operator=(const DataVersionUpdater&) = delete;

    // Called once by the global settings while they are made.
    void Run(GeneralSettingsGroupManagerBase& globalSettings);

    // A provider's settings after an update from an older version: false
    // when nothing changed.
    virtual bool FixProviderSettings1(Settings& providerSettings, const std::wstring& providerName);
    virtual bool FixProviderSettings2(Settings& providerSettings, const std::wstring& providerName);
    // Both fixes, only after an update from an older version that stored its
    // data version; true when either changed the node.
    bool UpdateSettingsForDataVersion(Settings& providerSettings, const std::wstring& providerName);

    bool IsUpdatedFromOlder() const { return m_updatedFromOlder; }

private:
    bool m_updatedFromOlder = false;
};
