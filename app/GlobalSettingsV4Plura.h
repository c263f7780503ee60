#pragma once
#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/core/IGlobalSettings.h"

#include <initializer_list>
#include <memory>
#include <string>

class GeneralSettingsGroupBase;
class GeneralSettingsParametersContainer;
class IGlobalSettingsHost;
class ProviderBase;
class Settings;

// The program's own settings group "Ogólne" ("current_globals.xml", root
// "Globals"): list separators, highlight time and spreadsheet link format for
// the modules; default provider, time-source provider, application style and
// screen tab position for the program. Also writes the updater's proxy file.
// UI thread only; the IGlobalSettings getters read plain fields.
class GlobalSettingsV4Plura : public IGlobalSettings, public GeneralSettingsGroupManagerBase {
public:
    static constexpr unsigned kGroupNumber = 0;
    static constexpr wchar_t kRootName[] = L"Globals";
    static constexpr wchar_t kCurrentFileName[] = L"current_globals.xml";
    static constexpr wchar_t kFabricFileName[] = L"base_globals.xml";
    static constexpr wchar_t kDefaultTimeSourceProvider[] = L"Ortelan OnLine";

    // An option of an option list: its value and its text.
    struct DisplayOption {
        int value;
        const wchar_t* text;
    };

    // Runs the data version updater on this group, then reads the current file.
    explicit GlobalSettingsV4Plura(IGlobalSettingsHost& host);
    ~GlobalSettingsV4Plura() override;

    // IGlobalSettings
    int GetSpaceCode() const override { return m_spaceCode; }
    wchar_t GetValuesListSeparator() const override { return m_valuesListSeparator; }
    wchar_t GetValuesListSeparatorCSV() const override { return m_valuesListSeparatorCSV; }
    unsigned GetCellValueChangeHighlightTime() const override { return m_cellValueChangeHighlightTime; }
    unsigned GetDDEConsumerFormat() const override { return m_ddeConsumerFormat; }

    virtual void AddUpdaterProxyParameters(GeneralSettingsGroupBase& group, Settings& node);
    virtual void WriteUpdaterProxyFile(const Settings& proxyNode);
    // Options of the edition; none here.
    virtual void AddEditionParameters(GeneralSettingsGroupBase& group, Settings& node);

    // GeneralSettingsGroupManagerBase
    void CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent) override;
    // Saves, applies the values, the skin and the screen tabs, picks the time
    // source again and tells the consumers.
    bool SaveGroup(const Settings& node) override;
    int GetGroupKind() const override { return kOwnEntryGroup; }
    unsigned GetGroupNumber() const override { return kGroupNumber; }
    std::wstring GetSettingsFilePath(bool current) const override;
    std::wstring GetRootName() const override { return kRootName; }
    // The installed defaults; without them the values the program starts with.
    std::shared_ptr<Settings> LoadFabricSettingsNode() const override;

    const std::wstring& GetDefaultProviderName() const { return m_defaultProviderName; }
    const std::wstring& GetApplicationStyle() const { return m_applicationStyle; }
    unsigned GetPulpitTabPosition() const { return m_pulpitTabPosition; }
    ProviderBase* GetTimeSourceProvider() const { return m_timeSourceProvider; }
    const std::wstring& GetTimeSourceProviderName() const { return m_timeSourceProviderName; }

    // Store the value and write it to the current file at once.
    void SetDefaultProviderName(const std::wstring& name);
    void SetApplicationStyle(const std::wstring& name);

    // Reads the values of a node of this group's file into the fields.
    void ApplyValues(const Settings& node);
    // Makes the running provider named in the settings ("Ortelan OnLine"
    // when none is named) the source of the status bar's time.
    void ApplyTimeSourceProvider();

protected:
    // Describes `node` as an option list of these options, marks the option
    // of its value and appends it to the group's parameters.
    static void AddOptionListParameter(GeneralSettingsParametersContainer& parameters, Settings& node,
                                       const std::wstring& displayName, std::initializer_list<DisplayOption> options);

private:
    void StoreValue(const wchar_t* key, const std::wstring& value);

    IGlobalSettingsHost& m_host;
    std::wstring m_defaultProviderName;
    int m_spaceCode = 0;
    unsigned m_pulpitTabPosition = 1;
    wchar_t m_valuesListSeparator = L',';
    wchar_t m_valuesListSeparatorCSV = L',';
    unsigned m_cellValueChangeHighlightTime = 1000;
    std::wstring m_applicationStyle;
    unsigned m_ddeConsumerFormat = 1;
    std::wstring m_timeSourceProviderName;
    ProviderBase* m_timeSourceProvider = nullptr;   // not owned
};
