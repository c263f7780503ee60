/*
 * Builds the cloud alerts settings page from the user data held by the message manager and sends
 * the edited values back through it on saving. CreateGroup fills a settings tree and registers its
 * entries as parameters; SaveGroup reads the values by the same keys. Those keys tie the two
 * methods together, so a key changed in one must be changed in the other. Both directions of the
 * channel conversion use kChannels, which keeps flags and bits in step.
 */
#include "cloud/CloudAlertsGeneralSettingsGroup.h"

#include "cloud/CloudAlertData.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudTexts.h"
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsParametersContainer.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsWrapper.h"

#include <initializer_list>
#include <utility>

namespace {

struct Entry {
    const wchar_t* key;
    const wchar_t* displayName;
    EVariableTypes type;
};

// Writes the label and type into the node itself and returns the same node, so that the call can
// be nested where a node is needed.
Settings& Describe(Settings& node, const wchar_t* displayName, EVariableTypes type)
{
    SettingsWrapper(node).SetDisplayNameAndType(displayName, type);
    return node;
}

// Parameters are added in the order of the entries. Each key must match one that CreateGroup has
// set on the node, because the value is found by its key.
void AddSubgroup(GeneralSettingsParametersContainer& parameters, Settings& node, std::initializer_list<Entry> entries)
{
    GeneralSettingsParametersContainer& category = parameters.AddParameterWithSubParameters(node);
    for (const Entry& entry : entries)
        category.AddParameter(Describe(node[entry.key], entry.displayName, entry.type));
}

// The page's channel flags and their bits.
constexpr std::pair<const wchar_t*, int> kChannels[] = {{L"sound", CloudNotify::kSound},
                                                        {L"window", CloudNotify::kWindow},
                                                        {L"mail", CloudNotify::kMail},
                                                        {L"push", CloudNotify::kPush},
                                                        {L"sms", CloudNotify::kSms}};

} // namespace

std::wstring CloudAlertsGeneralSettingsGroup::GetSettingsFilePath(bool current) const
{
    return GenerateSettingsFilePath(L"CloudAlerts", current, L"current_default.v4sCA", L"base_default.v4sCA");
}

void CloudAlertsGeneralSettingsGroup::CreateGroup(GeneralSettingsGroupBase& group, bool /*fromCurrent*/)
{
    // The page is built from this user data whichever settings are asked for, as the flag is
    // ignored.
    const CloudUserLogData& user = m_messages.GetUserData();
    auto root = std::make_shared<Settings>();
    Settings& node = Describe(*root, L"Alerty w Chmurze", evtGroup);
    group.SetSettingsSourceNode(root);

    Settings& defaults = Describe(node[L"defaultParams"], L"Parametry domyślne", evtGroup);
    defaults[L"onlyonce"] = user.newAlertDefaultOnce;
    // Each bit becomes a flag of its own: with kMail and kSms set, mail and sms are true and the
    // other channels false.
    for (const auto& [key, bit] : kChannels)
        defaults[key] = (user.defaultNotifications & bit) != 0;
    Settings& contact = Describe(node[L"mailAndSmsParams"], L"Konfiguracja mail i SMS", evtGroup);
    contact[L"addressEmail"] = user.email;
    contact[L"telNr"] = user.phoneNo;
    // Starts empty whenever the page is built, so SaveGroup finds a code only if one was entered.
    contact[L"activateCode"] = std::wstring();
    Settings& service = Describe(node[L"servisParams"], L"Informacje serwisowe", evtGroup);
    service[L"id"] = user.serverLogin;

    GeneralSettingsParametersContainer& parameters = group.Parameters();
    AddSubgroup(parameters, defaults,
                {{L"onlyonce", L"Tylko raz", evtBool},
                 {L"sound", L"Dźwięk", evtBool},
                 {L"window", L"Okno", evtBool},
                 {L"mail", L"Mail", evtBool},
                 {L"push", L"Push", evtBool},
                 {L"sms", L"Sms", evtBool}});
    AddSubgroup(parameters, contact,
                {{L"addressEmail", L"Adres e-mail", evtText},
                 {L"telNr", L"Numer telefonu", evtText},
                 {L"activateCode", L"Kod aktywujący sms", evtText}});
    AddSubgroup(parameters, service, {{L"id", L"ID", evtReadOnlyValue}});
}

// Reverses the channel loop of CreateGroup: sound and mail ticked give kSound | kMail, and nothing
// ticked gives 0. The onlyonce flag is not a channel and is passed on separately.
int CloudAlertsGeneralSettingsGroup::NotificationBits(const Settings& defaults)
{
    int bits = 0;
    for (const auto& [key, bit] : kChannels)
        if (static_cast<bool>(defaults[key]))
            bits |= bit;
    return bits;
}

bool CloudAlertsGeneralSettingsGroup::SaveGroup(const Settings& node)
{
    // Without a user id nothing is sent, yet the result is still true; only the log entry tells
    // that the settings stayed here.
    if (!m_messages.HasUserId()) {
        PluginBase::LogInfo(CloudTexts::kLogSource, L"CloudAlertsGeneralSettingsGroup::SaveGroup", __LINE__,
                            L"Ustawienia alertów w Chmurze nie zostały wysłane: brak danych użytkownika usługi.");
        return true;
    }
    const Settings& contact = node[L"mailAndSmsParams"];
    m_messages.ChangeUserEmail(static_cast<std::wstring>(contact[L"addressEmail"]));
    const auto code = static_cast<std::wstring>(contact[L"activateCode"]);
    // An entered code is sent in place of the phone number; the number goes out only when the code
    // is empty.
    if (!code.empty())
        m_messages.SendTelNumberToken(code);
    else
        m_messages.ChangeUserTelNumber(static_cast<std::wstring>(contact[L"telNr"]));
    const Settings& defaults = node[L"defaultParams"];
    m_messages.ChangeCloudAlertNotifications(NotificationBits(defaults), static_cast<bool>(defaults[L"onlyonce"]));
    return true;
}
