/*
 * Loads, applies, edits and saves the program's global settings. Values travel as a Settings node:
 * ApplyValues copies them into plain fields for the getters, CreateGroup describes the same kind
 * of node for the options dialog, and SaveGroup writes an edited node, applies it and then informs
 * the host. Single values set by the program go through StoreValue, which bypasses those side
 * effects. The constructor applies the values but picks no time source; that takes a call of
 * ApplyTimeSourceProvider or a save.
 */
#include "app/GlobalSettingsV4Plura.h"

#include "app/DataVersionUpdater.h"
#include "app/IGlobalSettingsHost.h"
#include "app/UpdaterProxySettingsFile.h"
#include "platform/core/CreateDisplayParameter.h"
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsParametersContainer.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsWrapper.h"
#include "platform/util/OPath.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Child names in the stored settings; with a changed spelling, values already saved would no
// longer be found.
const wchar_t kPulpitTab[] = L"PulpitTab";
const wchar_t kValuesListSeparator[] = L"ValuesListSeparator";
const wchar_t kValuesListSeparatorCSV[] = L"ValuesListSeparatorCSV";
const wchar_t kDefaultProviderName[] = L"DefaultProviderName";
const wchar_t kApplicationStyle[] = L"ApplicationStyle";
const wchar_t kCellValueChangHighlightTime[] = L"CellValueChangHighlightTime";
const wchar_t kDDEConsumerFormat[] = L"DDEConsumerFormat";
const wchar_t kTimeSourceProvider[] = L"TimeSourceProvider";
const wchar_t kUpdaterProxy[] = L"UpdaterProxy";

// Option n of the separator lists stands for the character kSeparators[n].
const wchar_t kSeparators[] = {L',', L';', L' ', L'\t'};
// The numbers are indexes into kSeparators, so both lists must change together, and reordering
// them would alter the meaning of stored values.
const std::initializer_list<GlobalSettingsV4Plura::DisplayOption> kSeparatorOptions = {
    {0, L"Przecinek"}, {1, L"Średnik"}, {2, L"Spacja"}, {3, L"Tabulacja"}};

// A number outside the table leaves the separator as it was: 3 selects the tab, while 4 or -1
// changes nothing.
void ReadSeparator(const Settings& node, wchar_t& separator)
{
    const int option = static_cast<int>(node);
    if (option >= 0 && option < static_cast<int>(std::size(kSeparators)))
        separator = kSeparators[option];
}

// Returns the node it was given, so a call can be passed straight on to AddParameter.
Settings& Describe(Settings& node, const std::wstring& displayName, EVariableTypes type)
{
    SettingsWrapper(node).SetDisplayNameAndType(displayName, type);
    return node;
}

void AddCheckBox(GeneralSettingsParametersContainer& parameters, Settings& node, const std::wstring& displayName)
{
    Describe(node, displayName, evtBool).AdditionalInfo().yesNo = Settings::YesNoAdditionalInfo{{}, {}, true};
    parameters.AddParameter(node);
}

// Seconds as stored, milliseconds as used; a broken negative value reads as 0.
unsigned HighlightMilliseconds(const Settings& node)
{
    // Widened before multiplying so that large values cannot overflow int: 1 gives 1000, -3 gives
    // 0, and 5000000 would give 5000000000, which is cut to UINT_MAX.
    const long long seconds = std::max(0, static_cast<int>(node));
    return static_cast<unsigned>(std::min<long long>(seconds * 1000, UINT_MAX));
}

}  // namespace

void GlobalSettingsV4Plura::AddOptionListParameter(GeneralSettingsParametersContainer& parameters, Settings& node,
                                                   const std::wstring& displayName,
                                                   std::initializer_list<DisplayOption> options)
{
    Describe(node, displayName, evtOptionList);
    // Emptied first, so describing a node that already has options does not list them twice. The
    // current option is selected after the loop, once there are options to choose from.
    node.OptionList().Clear();
    for (const DisplayOption& option : options)
        CreateDisplayParameter(node.OptionList(), option.text, option.value);
    SettingsWrapper(node).SelectCurrentOption();
    parameters.AddParameter(node);
}

// The updater runs before the file is loaded, so the values applied are those it leaves behind.
// Virtual calls made during construction, such as WriteUpdaterProxyFile from ApplyValues, reach
// this class's versions and not those of a derived class.
GlobalSettingsV4Plura::GlobalSettingsV4Plura(IGlobalSettingsHost& host) : m_host(host)
{
    if (std::shared_ptr<DataVersionUpdater> updater = m_host.GetDataVersionUpdater())
        updater->Run(*this);
    ApplyValues(*LoadCurrentSettingsNode());
    m_spaceCode = 32;
}

GlobalSettingsV4Plura::~GlobalSettingsV4Plura()
{
    m_timeSourceProvider = nullptr;
}

std::wstring GlobalSettingsV4Plura::GetSettingsFilePath(bool current) const
{
    return GenerateSettingsFilePath(OPath::GetProductName(), current, kCurrentFileName, kFabricFileName);
}

std::shared_ptr<Settings> GlobalSettingsV4Plura::LoadFabricSettingsNode() const
{
    std::shared_ptr<Settings> node = GeneralSettingsGroupManagerBase::LoadFabricSettingsNode();
    if (node->ChildCount() > 0)
        return node;
    // No installed defaults: the values the program starts with.
    Settings& defaults = *node;
    // Tab position, separators, highlight time and link format match the initial values of the
    // fields: separator 0 is the comma, and 1 second becomes 1000 milliseconds.
    defaults[kPulpitTab] = 1;
    defaults[kValuesListSeparator] = 0;
    defaults[kValuesListSeparatorCSV] = 0;
    defaults[kDefaultProviderName] = L"";
    defaults[kApplicationStyle] = L"";
    defaults[kCellValueChangHighlightTime] = 1;
    defaults[kDDEConsumerFormat] = 1;
    defaults[kTimeSourceProvider] = L"";
    Settings& proxy = defaults[kUpdaterProxy];
    proxy[L"EnableProxy"] = false;
    proxy[L"Address"] = L"";
    proxy[L"Port"] = 0;
    proxy[L"Auth"] = false;
    proxy[L"User"] = L"";
    proxy[L"CryptedPassword"] = L"";
    return node;
}

// Copies a node into the fields, with two effects beyond them: the proxy file is rewritten, and a
// style name with leading spaces is corrected in the settings file as well.
void GlobalSettingsV4Plura::ApplyValues(const Settings& node)
{
    m_pulpitTabPosition = static_cast<unsigned>(node[kPulpitTab]);
    ReadSeparator(node[kValuesListSeparator], m_valuesListSeparator);
    ReadSeparator(node[kValuesListSeparatorCSV], m_valuesListSeparatorCSV);
    m_defaultProviderName = static_cast<std::wstring>(node[kDefaultProviderName]);
    m_applicationStyle = static_cast<std::wstring>(node[kApplicationStyle]);
    if (m_applicationStyle.starts_with(L' ')) {
        const std::size_t first = m_applicationStyle.find_first_not_of(L' ');
        // "  Dark" becomes "Dark", and a name of spaces alone becomes empty. SetApplicationStyle
        // stores the result, so the next load finds no leading space.
        SetApplicationStyle(first == std::wstring::npos ? std::wstring() : m_applicationStyle.substr(first));
    }
    m_cellValueChangeHighlightTime = HighlightMilliseconds(node[kCellValueChangHighlightTime]);
    m_ddeConsumerFormat = static_cast<unsigned>(node[kDDEConsumerFormat]);
    m_timeSourceProviderName = static_cast<std::wstring>(node[kTimeSourceProvider]);
    WriteUpdaterProxyFile(node[kUpdaterProxy]);
}

void GlobalSettingsV4Plura::WriteUpdaterProxyFile(const Settings& proxyNode)
{
    UpdaterProxySettingsFile::Write(proxyNode);
}

void GlobalSettingsV4Plura::SetDefaultProviderName(const std::wstring& name)
{
    m_defaultProviderName = name;
    StoreValue(kDefaultProviderName, name);
}

void GlobalSettingsV4Plura::SetApplicationStyle(const std::wstring& name)
{
    m_applicationStyle = name;
    StoreValue(kApplicationStyle, name);
}

void GlobalSettingsV4Plura::StoreValue(const wchar_t* key, const std::wstring& value)
{
    // Each start stores the provider and the theme it chose, mostly the ones
    // the file holds already: it is written only when it lacks the value (a
    // missing or unreadable file lacks every value).
    Settings stored;
    std::wstring error;
    // Exists tells an absent key from a stored empty text, so an empty value is still written when
    // the key is missing.
    if (SettingsFile::Read(stored, GetSettingsFilePath(true), GetRootName(), error) && stored.Exists(key) &&
        static_cast<std::wstring>(std::as_const(stored)[key]) == value)
        return;
    // The full set of current values is loaded and saved with the one change, so the other
    // settings are kept.
    std::shared_ptr<Settings> node = LoadCurrentSettingsNode();
    (*node)[key] = value;
    // The qualified call skips this class's SaveGroup, which would call ApplyValues and refresh
    // the skin and tabs; ApplyValues itself can lead here.
    GeneralSettingsGroupManagerBase::SaveGroup(*node);
}

// The old source is told to stop before the new one is looked up, and the status bar is cleared in
// between so that no earlier text stays. If the same provider is chosen again, it gets false and
// then true. When no provider runs under the name, there is no time source.
void GlobalSettingsV4Plura::ApplyTimeSourceProvider()
{
    if (m_timeSourceProvider)
        m_timeSourceProvider->NotifyLastTimeChanged(false);
    const std::wstring name = m_timeSourceProviderName.empty() ? kDefaultTimeSourceProvider : m_timeSourceProviderName;
    m_timeSourceProvider = m_host.GetRunningProvider(name);
    m_host.ClearStatusBarText();
    if (m_timeSourceProvider)
        m_timeSourceProvider->NotifyLastTimeChanged(true);
}

// The new values take effect even when the file could not be written; the result reports only the
// write. Saving precedes ApplyValues, because a style name trimmed there is stored in the file and
// would be overwritten by a later save of this node. The tabs and the time source use fields that
// ApplyValues sets, and consumers are told last so that they read the new values.
bool GlobalSettingsV4Plura::SaveGroup(const Settings& node)
{
    const bool saved = GeneralSettingsGroupManagerBase::SaveGroup(node);
    ApplyValues(node);
    m_host.ReapplyApplicationSkin();
    m_host.MoveScreenTabs(m_pulpitTabPosition);
    ApplyTimeSourceProvider();
    m_host.NotifyGlobalSettingsChanged();
    return saved;
}

void GlobalSettingsV4Plura::CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent)
{
    std::shared_ptr<Settings> node = fromCurrent ? LoadCurrentSettingsNode() : LoadFabricSettingsNode();
    Describe(*node, L"Ogólne", evtGroup);
    // The group shares ownership of the node, whose children are the parameters added below.
    group.SetSettingsSourceNode(node);
    // Called before the common parameters are added, so the options of an edition come first.
    AddEditionParameters(group, *node);

    GeneralSettingsParametersContainer& parameters = group.Parameters();
    AddOptionListParameter(parameters, (*node)[kValuesListSeparator], L"Separator listy", kSeparatorOptions);
    AddOptionListParameter(parameters, (*node)[kValuesListSeparatorCSV], L"Separator CSV", kSeparatorOptions);

    Settings& highlight = Describe((*node)[kCellValueChangHighlightTime], L"Czas podświetlenia", evtIntLimited);
    highlight.AdditionalInfo().numeric = Settings::NumericAdditionalInfo{1, 60, true};
    parameters.AddParameter(highlight);

    AddOptionListParameter(parameters, (*node)[kDDEConsumerFormat], L"DDE - format",
                  {{1, L"=Ortelan|etykieta!ticker"}, {0, L"=Ortelan|ticker!etykieta"}});

    Settings& timeSource = Describe((*node)[kTimeSourceProvider], L"Czas źródła", evtOptionList);
    timeSource.OptionList().Clear();
    std::vector<ProviderBase*> providers;
    m_host.GetProviders(providers);
    // The provider's name serves as both value and text, because ApplyTimeSourceProvider later
    // looks the provider up by the stored name.
    for (const ProviderBase* provider : providers)
        CreateDisplayParameter(timeSource.OptionList(), provider->GetName(), provider->GetName());
    SettingsWrapper(timeSource).SelectCurrentOption();
    parameters.AddParameter(timeSource);

    AddUpdaterProxyParameters(group, *node);
}

// Nests the proxy values under one parameter of the group. They stay children of the group's node,
// so SaveGroup saves them with the rest and ApplyValues hands them to WriteUpdaterProxyFile.
void GlobalSettingsV4Plura::AddUpdaterProxyParameters(GeneralSettingsGroupBase& group, Settings& node)
{
    Settings& proxy = Describe(node[kUpdaterProxy], L"Serwer aktualizacji", evtGroup);
    GeneralSettingsParametersContainer& parameters = group.Parameters().AddParameterWithSubParameters(proxy);
    AddCheckBox(parameters, proxy[L"EnableProxy"], L"Używaj serwera proxy");
    parameters.AddParameter(Describe(proxy[L"Address"], L"Adres", evtText));
    parameters.AddParameter(Describe(proxy[L"Port"], L"Port", evtInt));
    AddCheckBox(parameters, proxy[L"Auth"], L"Uwierzytelnianie");
    parameters.AddParameter(Describe(proxy[L"User"], L"Użytkownik", evtText));
    parameters.AddParameter(Describe(proxy[L"CryptedPassword"], L"Hasło", evtPassword));
}

// CreateGroup calls this unconditionally, so the empty body serves editions that add nothing.
void GlobalSettingsV4Plura::AddEditionParameters(GeneralSettingsGroupBase& /*group*/, Settings& /*node*/)
{
}
