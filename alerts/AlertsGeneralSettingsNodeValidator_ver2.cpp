/*
 * Moves the SMTP and recipient entries of a version 1 node to their version 2 places, then repairs
 * the sound paths at any version. Validate answers true when either step changed the node.
 */
#include "alerts/AlertsGeneralSettingsNodeValidator_ver2.h"

#include "alerts/AlertsGeneralSettingsGroup.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsWrapper.h"

namespace {

void CreateWhenMissing(Settings& node, const wchar_t* key, int value, const wchar_t* displayName, EVariableTypes type)
{
    if (node.Exists(key))
        return;
    node[key] = value;
    SettingsWrapper(node[key]).SetDisplayNameAndType(displayName, type);
}

} // namespace

void AlertsGeneralSettingsNodeValidator_ver2::UpgradeFromVersion1(Settings& node) const
{
    if (auto smtp = node.DetachNamedNode(L"smtpParameters"))
        node.AttachNamedNode(L"smtpServerParameters", smtp);
    Settings& smtp = node[L"smtpServerParameters"];
    CreateWhenMissing(smtp, L"port", 25, L"Port", evtIntLimited);
    CreateWhenMissing(smtp, L"encryption", 0, L"Szyfrowanie", evtOptionList);
    // Looked up in the renamed SMTP node, so the rename above has to come first.
    if (auto address = smtp.DetachNamedNode(L"destinationAddress"))
        node.AttachNamedNode(L"destinationAddress", address);
    node.Version(GetVersion());
}

bool AlertsGeneralSettingsNodeValidator_ver2::Validate(Settings& node)
{
    bool changed = false;
    if (node.Version() == 1) {
        UpgradeFromVersion1(node);
        changed = true;
    }
    // The call stands left of `||` so that it runs even when `changed` is already true; the other
    // order would skip the repair after an upgrade.
    changed = AlertsGeneralSettingsGroup::ApplyDefaultSound(node, L"buySound", L"buy.wav", true) || changed;
    changed = AlertsGeneralSettingsGroup::ApplyDefaultSound(node, L"sellSound", L"sell.wav", true) || changed;
    return changed;
}
