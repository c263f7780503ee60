/*
 * Gives an alert's notification properties their defaults and moves them to and from a settings
 * node. The constructor takes the switches from the module's settings, and a later Unserialize
 * overwrites the fields whose keys it finds. A missing key therefore leaves the earlier value in
 * place and is logged.
 */
#include "alerts/AlertProps.h"

#include "alerts/AlertLog.h"
#include "alerts/AlertModule.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"

namespace {

constexpr wchar_t kInvalidNode[] = L"Właściwości alertu: niepoprawny obiekt ustawień";

// The field's own type picks the conversion, so one template serves the switches, the name and the
// unsigned LastGenerated.
template <typename T>
void ReadKey(const Settings& node, const wchar_t* key, T& field, const wchar_t* missing)
{
    if (node[key].IsValid())
        field = static_cast<T>(node[key]);
    else
        PluginBase::LogError(kAlertsLogSource, L"AlertProps::Unserialize", __LINE__, missing);
}

} // namespace

AlertProps::AlertProps()
{
    // With no module instance the initialisers in the class stand, so the five switches stay off.
    if (const AlertModule* module = AlertModule::Instance()) {
        const AlertSettingsValues values = module->GetSettingsValues();
        OnlyOnce = values.generateOnce;
        Synchronous = values.generateSynchronously;
        Sound = values.informSound;
        Mail = values.informMail;
        Window = values.informWindow;
    }
}

void AlertProps::Serialize(Settings& node) const
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"AlertProps::Serialize", __LINE__, kInvalidNode);
        return;
    }
    // The keys keep the spelling of the files already written.
    node[L"OnlcyOnce"] = OnlyOnce;
    node[L"Synchronious"] = Synchronous;
    node[L"Sound"] = Sound;
    node[L"Mail"] = Mail;
    node[L"Window"] = Window;
    node[L"Name"] = Name;
    node[L"LastGenerated"] = LastGenerated;
}

void AlertProps::Unserialize(const Settings& node)
{
    // Stopping here logs one error instead of seven, one for each key.
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"AlertProps::Unserialize", __LINE__, kInvalidNode);
        return;
    }
    // The key must match the spelling in Serialize; changing it here alone would make saved values
    // count as missing.
    ReadKey(node, L"OnlcyOnce", OnlyOnce, L"Właściwości alertu: niepoprawny obiekt ustawień 'tylko raz'");
    ReadKey(node, L"Synchronious", Synchronous, L"Właściwości alertu: niepoprawny obiekt ustawień 'synchroniczny'");
    ReadKey(node, L"Sound", Sound, L"Właściwości alertu: niepoprawny obiekt ustawień 'dzwięk'");
    ReadKey(node, L"Mail", Mail, L"Właściwości alertu: niepoprawny obiekt ustawień 'Mail'");
    ReadKey(node, L"Window", Window, L"Właściwości alertu: niepoprawny obiekt ustawień 'Okno'");
    ReadKey(node, L"Name", Name, L"Właściwości alertu: niepoprawny obiekt ustawień 'Nazwa alertu'");
    ReadKey(node, L"LastGenerated", LastGenerated,
            L"Właściwości alertu: niepoprawny obiekt ustawień ostatnio wygenerowanego alertu");
}
