/*
 * Moves the settings of local alerts between their file, the options dialog and a typed copy in
 * memory. A tree comes from the current or the factory file, passes the two version validators,
 * and is then either read into m_values or labelled for the dialog. An edited tree takes the other
 * way: CheckGroup trims and tests it, SaveGroup writes it, reads it into m_values and tells the
 * module. CheckGroup alters the tree it gets, so it has to run before SaveGroup for the trimmed
 * texts to be stored. m_values is touched only under m_valuesMutex.
 */
#include "alerts/AlertsGeneralSettingsGroup.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertsGeneralSettingsNodeValidator_ver1.h"
#include "alerts/AlertsGeneralSettingsNodeValidator_ver2.h"
#include "platform/core/CreateDisplayParameter.h"
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsParametersContainer.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsWrapper.h"
#include "platform/net/MailSender.h"
#include "platform/net/NetHost.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

namespace {

constexpr wchar_t kFolderName[] = L"AlertsModule";

Settings& Describe(Settings& node, const wchar_t* displayName, EVariableTypes type)
{
    SettingsWrapper(node).SetDisplayNameAndType(displayName, type);
    return node;
}

// The node becomes a category and the listed children follow under it in the order of `keys`. A
// key here has to match the one ReadValues reads, or the edited value goes unused.
void AddSubParameters(GeneralSettingsParametersContainer& parameters, Settings& node,
                      std::initializer_list<std::pair<const wchar_t*, std::pair<const wchar_t*, EVariableTypes>>> keys)
{
    GeneralSettingsParametersContainer& category = parameters.AddParameterWithSubParameters(node);
    for (const auto& [key, display] : keys)
        category.AddParameter(Describe(node[key], display.first, display.second));
}

} // namespace

AlertsGeneralSettingsGroup::AlertsGeneralSettingsGroup(AlertModule* module) : m_module(module)
{
    // ver2 restructures only a node that stands at version 1, so a version 0 file needs ver1
    // before it: 0 becomes 1, then 2.
    m_validator.AttachAtomicValidator(std::make_shared<AlertsGeneralSettingsNodeValidator_ver1>());
    m_validator.AttachAtomicValidator(std::make_shared<AlertsGeneralSettingsNodeValidator_ver2>());
    ReadValues(*LoadUpgradedNode(true));
}

std::shared_ptr<Settings> AlertsGeneralSettingsGroup::LoadUpgradedNode(bool fromCurrent) const
{
    auto node = fromCurrent ? LoadCurrentSettingsNode() : LoadFabricSettingsNode();
    // The upgrade changes the tree in memory; nothing is written back to the file here.
    m_validator.Validate(*node);
    return node;
}

std::wstring AlertsGeneralSettingsGroup::GetSettingsFilePath(bool current) const
{
    return GenerateSettingsFilePath(kFolderName, current, L"current_default.v4sAM", L"base_default.v4sAM");
}

bool AlertsGeneralSettingsGroup::ApplyDefaultSound(Settings& node, const wchar_t* key, const wchar_t* fileName,
                                                   bool replaceMissingFile)
{
    const auto path = static_cast<std::wstring>(node[key]);
    // A path naming a missing file is kept when `replaceMissingFile` is false and replaced when it
    // is true; an empty path is replaced either way.
    if (!path.empty() && !(replaceMissingFile && !OFiles::FileExists(path)))
        return false;
    node[key] = OPath::Combine(OPath::GetProgramFolder(), fileName);
    return true;
}

std::shared_ptr<Settings> AlertsGeneralSettingsGroup::LoadFabricSettingsNode() const
{
    auto node = GeneralSettingsGroupManagerBase::LoadFabricSettingsNode();
    // False keeps a factory path even when its file is absent; in LoadUpgradedNode the ver2
    // validator runs afterwards and replaces such a path too.
    ApplyDefaultSound(*node, L"buySound", L"buy.wav", false);
    ApplyDefaultSound(*node, L"sellSound", L"sell.wav", false);
    return node;
}

void AlertsGeneralSettingsGroup::ReadValues(const Settings& node)
{
    const Settings& smtp = node[L"smtpServerParameters"];
    const Settings& generate = node[L"generate"];
    const Settings& inform = node[L"inform"];
    // Filled as a local first, so the lock is held only for the final move and GetValues never
    // returns a mix of old and new settings.
    AlertSettingsValues values;
    values.destinationAddress = static_cast<std::wstring>(node[L"destinationAddress"]);
    values.host = static_cast<std::wstring>(smtp[L"Host"]);
    values.user = static_cast<std::wstring>(smtp[L"user"]);
    values.password = Settings::DecryptValue(static_cast<std::wstring>(smtp[L"password"]));
    values.port = static_cast<int>(smtp[L"port"]);
    values.encryption = static_cast<int>(smtp[L"encryption"]);
    values.buySound = static_cast<std::wstring>(node[L"buySound"]);
    values.sellSound = static_cast<std::wstring>(node[L"sellSound"]);
    // Seconds: ver1 has divided the milliseconds of older files.
    values.windowTime = static_cast<unsigned>(node[L"windowTime"]);
    values.generateOnce = static_cast<bool>(generate[L"once"]);
    // The key's spelling is shared with CreateGroup and must change in both or neither.
    values.generateSynchronously = static_cast<bool>(generate[L"synchroniously"]);
    values.informSound = static_cast<bool>(inform[L"sound"]);
    values.informMail = static_cast<bool>(inform[L"mail"]);
    values.informWindow = static_cast<bool>(inform[L"window"]);
    std::lock_guard lock(m_valuesMutex);
    m_values = std::move(values);
}

AlertSettingsValues AlertsGeneralSettingsGroup::GetValues() const
{
    std::lock_guard lock(m_valuesMutex);
    return m_values;
}

void AlertsGeneralSettingsGroup::CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent)
{
    // A tree loaded afresh, so edits in the dialog leave m_values alone until SaveGroup reads
    // them.
    const auto node = LoadUpgradedNode(fromCurrent);
    Describe(*node, L"Alerty lokalne", evtGroup);
    group.SetSettingsSourceNode(node);
    GeneralSettingsParametersContainer& parameters = group.Parameters();

    Settings& smtp = Describe((*node)[L"smtpServerParameters"], L"Serwer poczty wychodzącej (SMTP)", evtGroup);
    Settings& encryption = (*node)[L"smtpServerParameters"][L"encryption"];
    // Emptied first, so that options already in the node are not listed twice; the current one is
    // selected once the list is filled.
    encryption.OptionList().Clear();
    CreateDisplayParameter(encryption.OptionList(), L"brak szyfrowania", AlertSettingsValues::EncryptionNone);
    CreateDisplayParameter(encryption.OptionList(), L"SSL/TLS", AlertSettingsValues::EncryptionSslTls);
    CreateDisplayParameter(encryption.OptionList(), L"STARTTLS", AlertSettingsValues::EncryptionStartTls);
    SettingsWrapper(encryption).SelectCurrentOption();
    AddSubParameters(parameters, smtp,
                     {{L"Host", {L"Nazwa serwera", evtText}},
                      {L"user", {L"Użytkownik", evtText}},
                      {L"password", {L"Hasło", evtPassword}},
                      {L"port", {L"Port", evtIntLimited}},
                      {L"encryption", {L"Szyfrowanie", evtOptionList}}});

    parameters.AddParameter(Describe((*node)[L"destinationAddress"], L"Adres docelowy", evtText));
    parameters.AddParameter(Describe((*node)[L"windowTime"], L"Wyświetlaj alert przez", evtIntLimited));
    parameters.AddParameter(Describe((*node)[L"buySound"], L"Dźwięk kupna", evtFilePath));
    parameters.AddParameter(Describe((*node)[L"sellSound"], L"Dźwięk sprzedaży", evtFilePath));

    AddSubParameters(parameters, Describe((*node)[L"generate"], L"Generuj", evtGroup),
                     {{L"once", {L"Tylko raz", evtBool}}, {L"synchroniously", {L"Synchronicznie", evtBool}}});
    AddSubParameters(parameters, Describe((*node)[L"inform"], L"Informuj", evtGroup),
                     {{L"sound", {L"Dźwięk", evtBool}}, {L"mail", {L"Mail", evtBool}}, {L"window", {L"Okno", evtBool}}});
}

// Returns the first refusal found, with the node it concerns; an empty Refusal accepts the tree.
// Trimmed texts stay trimmed even when a later test refuses.
GeneralSettingsGroupManagerBase::Refusal AlertsGeneralSettingsGroup::CheckGroup(Settings& node) const
{
    Settings& smtp = node[L"smtpServerParameters"];
    for (Settings* text : {&node[L"destinationAddress"], &smtp[L"Host"], &smtp[L"user"]})
        *text = TextHelper::Trim(static_cast<std::wstring>(*text));
    // Empty texts are allowed: mails are then not used.
    const std::wstring recipient = static_cast<std::wstring>(node[L"destinationAddress"]);
    if (!recipient.empty() && !MailSender::IsValidAddress(recipient))
        return {L"„Adres docelowy” „" + recipient + L"” nie jest adresem e-mail. Podaj jeden adres, np. jan@example.pl.",
                &node[L"destinationAddress"]};
    const std::wstring host = static_cast<std::wstring>(smtp[L"Host"]);
    if (!host.empty() && !NetHost::IsValidHost(TextHelper::ToUtf8(host)))
        return {L"„Nazwa serwera” „" + host + L"” nie jest nazwą serwera ani adresem IP.", &smtp[L"Host"]};
    const int port = static_cast<int>(smtp[L"port"]);
    if (!MailSender::IsValidPort(port))
        return {L"„Port” " + std::to_wstring(port) +
                    L" nie jest numerem portu. Podaj liczbę od 1 do 65535 albo 0 (port zwykły dla szyfrowania).",
                &smtp[L"port"]};
    // A server asks for both or for neither; a user alone fails every mail
    // at the login.
    const std::wstring user = static_cast<std::wstring>(smtp[L"user"]);
    // The node holds the encrypted password, so the test for an empty one needs the decrypted
    // text. A password without a user passes, and blanks around the password are left in place.
    if (!user.empty() && Settings::DecryptValue(static_cast<std::wstring>(smtp[L"password"])).empty())
        return {L"„Hasło” jest puste, choć „Użytkownik” to „" + user +
                    L"”: serwer poczty odrzuci logowanie i żaden mail alertu nie zostanie wysłany. Wpisz hasło "
                    L"albo usuń nazwę użytkownika.",
                &smtp[L"password"]};
    return {};
}

bool AlertsGeneralSettingsGroup::SaveGroup(const Settings& node)
{
    const bool saved = GeneralSettingsGroupManagerBase::SaveGroup(node);
    // Read whatever the save returned, so the new values hold in memory even if it failed. This
    // comes before ApplyMailSettings, so that GetValues already gives the new values when the
    // module is told.
    ReadValues(node);
    if (m_module)
        m_module->ApplyMailSettings();
    return saved;
}
