/*
 * Holds the alerts in m_alerts and keeps two indexes in step with it: m_names for the test of free
 * names, and m_links, whose bare pointers lead from an argument to its alerts. An alert therefore
 * leaves the links before it leaves the map, and enters the map before it is linked. An incoming
 * value is looked up in m_links, and the alerts found run in the calling thread. Alerts read from
 * settings pass CheckLoadedAlert and then enter through InsertAlert like new ones. Private helpers
 * such as FindAlert and Unlink take no lock and rely on their caller's.
 */
#include "alerts/AlertsListManager.h"

#include "alerts/AlertLog.h"
#include "alerts/AlertModule.h"
#include "platform/core/AlertExprArgList.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <array>
#include <cwchar>

// The header declares both as extern templates, so their code is generated here once for all
// users.
template class IteratorInternalMap<AlertsListManager, unsigned, std::shared_ptr<BLAlert>>;
template class ConstIteratorInternalMap<AlertsListManager, unsigned, std::shared_ptr<BLAlert>>;

namespace {

// The provider's instruments, ascending by short name (ordinal comparison),
// for the descriptions read from a file to find their instruments in.
std::vector<Asset> SortedProviderAssets()
{
    std::vector<Asset> assets;
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ProviderBase* provider = mediator ? mediator->GetCurrentProvider() : nullptr;
    if (provider)
        provider->GetAssets(assets);
    // The stable sort keeps the provider's order among instruments with equal short names. Without
    // a mediator or provider the list is empty.
    std::stable_sort(assets.begin(), assets.end(),
                     [](const Asset& a, const Asset& b) { return a.GetShortName() < b.GetShortName(); });
    return assets;
}

std::wstring NumberedAlertName(unsigned number)
{
    std::array<wchar_t, 32> buffer{};
    std::swprintf(buffer.data(), buffer.size(), L"Alert (%u)", number);
    return buffer.data();
}

} // namespace

// Members are built in the order they are declared, so m_changeRequest gets its reference before
// m_lock exists. Its constructor must not call anything that locks the list.
AlertsListManager::AlertsListManager(AlertModule* module)
    : m_module(module), m_changeRequest(*this), m_lock(L"AlertsListManager::AlertsList")
{
}

// The pointer is good only while the lock is held and the alert stays listed. Negative ids are
// refused first, because -1 cast to unsigned would become a huge key.
BLAlert* AlertsListManager::FindAlert(int id) const
{
    if (id < 0)
        return nullptr;
    const auto found = m_alerts.find(static_cast<unsigned>(id));
    return found == m_alerts.end() ? nullptr : found->second.get();
}

void AlertsListManager::InsertAlert(const std::shared_ptr<BLAlert>& alert)
{
    if (!alert)
        return;
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::InsertAlert");
    NoteRulesChanged();
    if (alert->GetId() == -1) {
        // The counter is raised before use, so the first id given is 1.
        alert->SetId(static_cast<int>(++m_idCounter));
    } else if (BLAlert* stored = FindAlert(alert->GetId())) {
        // The old name has to go here, while the stored alert still exists. If the new alert has
        // the same name, the insert at the end puts it back.
        m_names.erase(stored->GetProps().Name);
        // From every argument, not only those it uses now: an argument its
        // expressions let go of (vanished) may keep its links while another
        // holder keeps it in use, and the stored alert goes now.
        Unlink(alert->GetId());
    }
    // Stored before UpdateLinks, because UpdateLink finds an alert by its id and ignores an id
    // that is not in the map. When it replaces an alert, this assignment may destroy the old one,
    // so the links had to be cleared of it above.
    m_alerts[static_cast<unsigned>(alert->GetId())] = alert;
    alert->UpdateLinks(*this);
    m_names.insert(alert->GetProps().Name);
}

void AlertsListManager::RemoveAlert(int id)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::RemoveAlert");
    NoteRulesChanged();
    // Must come before the erase: Unlink reads the id through the pointers in the links, which
    // would dangle once the alert is destroyed.
    Unlink(id);
    BLAlert* alert = FindAlert(id);
    if (!alert)
        return;
    // Logged while the alert can still describe itself.
    AlertLog::AddLog(AlertLog::Removed, alert->Describe(false, AlertCommon::edatNone, std::nullopt));
    m_names.erase(alert->GetProps().Name);
    m_alerts.erase(static_cast<unsigned>(id));
}

// Compares ids, not pointers. One match per argument is enough, as UpdateLink adds no alert twice,
// and erasing keeps the others in their running order. An argument whose last alert goes keeps an
// empty vector, for which FindLinks returns a pointer and not null.
void AlertsListManager::Unlink(int id)
{
    for (auto& [description, alerts] : m_links) {
        const auto found = std::find_if(alerts.begin(), alerts.end(), [id](const BLAlert* a) { return a->GetId() == id; });
        if (found != alerts.end())
            alerts.erase(found);
    }
    // Moves on even if nothing was found; a holder of a FindLinks result then merely looks it up
    // again.
    ++m_linksVersion;
}

// The id counter is not reset, so alerts added later get no id that the counter gave out before.
void AlertsListManager::Clear()
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::Clear");
    NoteRulesChanged();
    m_links.clear();
    ++m_linksVersion;
    m_names.clear();
    // A going alert gives its uses back, which reaches back into the links:
    // it goes once the maps are empty.
    AlertsMap alerts;
    // The local map is declared after the lock, so its alerts are destroyed while the lock is
    // still held.
    alerts.swap(m_alerts);
}

std::shared_ptr<BLAlert> AlertsListManager::CloneAlert(int id) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::CloneAlert");
    const BLAlert* alert = FindAlert(id);
    return alert ? std::make_shared<BLAlert>(*alert) : nullptr;
}

// The lock covers the lookup alone and is released on return. The rules version moves in the
// CIterator constructor, so it needs no call here. A negative or unknown id gives the end
// position.
AlertsListManager::CIterator AlertsListManager::Find(int id)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::Find");
    return CIterator(*this, id < 0 ? m_alerts.end() : m_alerts.find(static_cast<unsigned>(id)));
}

AlertsListManager::CConstIterator AlertsListManager::Find(int id) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::Find");
    return CConstIterator(*this, id < 0 ? m_alerts.end() : m_alerts.find(static_cast<unsigned>(id)));
}

std::size_t AlertsListManager::GetAlertsCount() const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::GetAlertsCount");
    return m_alerts.size();
}

// A snapshot in ascending order. An alert may go before its id is used; the methods that take an
// id then do nothing or return an empty value.
std::vector<int> AlertsListManager::GetAlertIds() const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::GetAlertIds");
    std::vector<int> ids;
    for (const auto& [id, alert] : m_alerts)
        ids.push_back(static_cast<int>(id));
    return ids;
}

void AlertsListManager::UpdateLink(const AlertExprArgDesc& description, int id)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::UpdateLink");
    NoteRulesChanged();
    BLAlert* alert = FindAlert(id);
    if (!alert)
        return;
    // Creates the argument's entry at its first link. This comes after the check of the id, so an
    // unknown alert leaves no empty entry behind.
    auto& alerts = m_links[description];
    if (std::find(alerts.begin(), alerts.end(), alert) == alerts.end())
        alerts.push_back(alert);
    // The push_back may have moved the vector's storage, so pointers and positions taken from it
    // earlier are stale.
    ++m_linksVersion;
}

void AlertsListManager::RemoveLink(const AlertExprArgDesc& description)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::RemoveLink");
    NoteRulesChanged();
    // Drops the argument for every alert at once, unlike Unlink, which drops one alert from every
    // argument.
    m_links.erase(description);
    ++m_linksVersion;
}

void AlertsListManager::RemoveLinkWhen(const AlertExprArgDesc& description, const std::function<bool()>& condition)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::RemoveLinkWhen");
    NoteRulesChanged();
    // Tested under the same lock as the erase, so no other thread can link an alert between the
    // two. A lock that the condition takes is thus taken after the list's, and code that needs
    // both must keep that order.
    if (condition()) {
        m_links.erase(description);
        ++m_linksVersion;
    }
}

// Both sides are told, as the argument may stand in the condition of either.
void AlertsListManager::MarkUpdated(BLAlert& alert, const AlertExprArgDesc& description) const
{
    alert.GetSellSide().MarkArgumentUpdated(description);
    alert.GetBuySide().MarkArgumentUpdated(description);
}

void AlertsListManager::ExecuteLinkedAlerts(const AlertExprArgDesc& description, const NDateTime& timestamp)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::ExecuteLinkedAlerts");
    // An argument without links returns here without moving the rules version.
    if (const auto* alerts = FindLinks(description))
        ExecuteLinkedAlerts(*alerts, description, timestamp);
}

const std::vector<BLAlert*>* AlertsListManager::FindLinks(const AlertExprArgDesc& description) const
{
    const auto entry = m_links.find(description);
    return entry == m_links.end() ? nullptr : &entry->second;
}

void AlertsListManager::ExecuteLinkedAlerts(const std::vector<BLAlert*>& alerts, const AlertExprArgDesc& description,
                                            const NDateTime& timestamp)
{
    // Each pass covers the whole vector before the next begins, so prefetching is finished for all
    // the alerts when the first update is applied.
    for (const BLAlert* alert : alerts)
        alert->PrefetchObject();
    for (const BLAlert* alert : alerts)
        alert->PrefetchExpressions();
    // By index: firing reads the list but never changes the links.
    for (std::size_t i = 0; i < alerts.size(); ++i)
        alerts[i]->ApplyUpdate(description, timestamp);
    // Moved once for the whole batch, after the updates that may have changed the alerts.
    NoteRulesChanged();
}

// If one argument links alerts 5 and 7 and the next 7 and 9, and all agree to run, the set is 5,
// 7, 9. Alert 7 is marked for both arguments but runs once, with both values in place.
void AlertsListManager::ExecuteLinkedAlerts(const NDateTime& timestamp, const AlertExprArgList& values)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::ExecuteLinkedAlerts");
    NoteRulesChanged();
    std::vector<BLAlert*> toRun;
    for (std::size_t i = 0; i < values.ArgumentsCount(); ++i) {
        const AlertExprArgDesc& description = values.ArgDescription(i);
        const auto entry = m_links.find(description);
        if (entry == m_links.end())
            continue;
        for (BLAlert* alert : entry->second) {
            MarkUpdated(*alert, description);
            // Asked for each argument, even when the alert is already in the set; the search after
            // it only prevents a second entry.
            if (alert->ShouldExecute(description, timestamp) &&
                std::find(toRun.begin(), toRun.end(), alert) == toRun.end())
                toRun.push_back(alert);
        }
    }
    // Run after the loop, not inside it: an alert run earlier could miss arguments that come later
    // in the list.
    ExecuteAlertSet(toRun);
}

void AlertsListManager::ExecuteAlertSet(const std::vector<BLAlert*>& alerts) const
{
    for (BLAlert* alert : alerts)
        alert->Execute();
}

// The count is taken first: when the last use goes, the registry drops the
// argument's links entry and the walk ends.
void AlertsListManager::DeactivateArgUsage(const AlertExprArgDesc& description)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::DeactivateArgUsage");
    NoteRulesChanged();
    const auto entry = m_links.find(description);
    if (entry == m_links.end())
        return;
    const std::size_t count = entry->second.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up again for each alert, because the call below may lead to the entry being
        // erased, which would leave `entry` invalid. The size is checked as well, in case the
        // vector has become shorter.
        const auto current = m_links.find(description);
        if (current == m_links.end() || i >= current->second.size())
            break;
        current->second[i]->DeactivateArgUsage(description);
    }
}

void AlertsListManager::GatherAssociatedAlertsInfo(const AlertExprArgDesc& description,
                                                   std::set<BasicAlertInfo>& alerts) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::GatherAssociatedAlertsInfo");
    const auto entry = m_links.find(description);
    if (entry == m_links.end())
        return;
    // Adds to what the caller's set already holds, so one set can gather the alerts of several
    // arguments.
    for (const BLAlert* alert : entry->second)
        alerts.insert(BasicAlertInfo(alert->GetProps().Name));
}

// The arguments in their order (the links are hashed), so that the copies
// come in the same order whatever the hashes.
std::vector<std::shared_ptr<BLAlert>> AlertsListManager::CollectAlertsForChangeRequest(unsigned oldId) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::CollectAlertsForChangeRequest");
    std::vector<const LinksMap::value_type*> entries;
    for (const auto& entry : m_links)
        if (entry.first.GetBaseArgumentSourceID() == oldId)
            entries.push_back(&entry);
    // Pointers to the entries are sorted, which spares copying the vectors; the map stays
    // unchanged under the lock, so they remain good.
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    std::vector<const BLAlert*> seen;
    std::vector<std::shared_ptr<BLAlert>> copies;
    for (const auto* entry : entries) {
        for (const BLAlert* alert : entry->second) {
            // An alert that uses several arguments of the source is met once for each but copied
            // at the first.
            if (std::find(seen.begin(), seen.end(), alert) != seen.end())
                continue;
            seen.push_back(alert);
            copies.push_back(std::make_shared<BLAlert>(*alert));
        }
    }
    return copies;
}

// Works on a copy of the map: checking may remove alerts.
bool AlertsListManager::RemoveIncompleteAlerts()
{
    AlertsMap alerts;
    {
        SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::RemoveIncompleteAlerts");
        NoteRulesChanged();
        // Copies the shared pointers, not the alerts, so an alert removed during the check lives
        // until the walk has passed it. The checks themselves run after this block has released
        // the lock.
        alerts = m_alerts;
    }
    bool complete = true;
    for (const auto& [id, alert] : alerts) {
        const bool passed = alert->GetSellSide().CheckArgumentSources() && alert->GetBuySide().CheckArgumentSources();
        // `passed` is worked out first, so one failure does not stop the checks of the remaining
        // alerts. Within one alert a failing sell side does skip the buy side.
        complete = passed && complete;
    }
    return complete;
}

bool AlertsListManager::IsLocalAlertEditable(int id) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::IsLocalAlertEditable");
    const BLAlert* alert = FindAlert(id);
    return alert && alert->HasValidArgumentNames();
}

// An unknown id and an unsupported number both give an empty text, which a caller cannot tell from
// an empty name.
std::wstring AlertsListManager::GetAlertStringParam(int id, int number) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::GetAlertStringParam");
    const BLAlert* alert = FindAlert(id);
    if (!alert)
        return {};
    if (number == ParamAssociatedArgName)
        return alert->GetAssociatedArg().GetArgumentName();
    if (number == ParamName)
        return alert->GetProps().Name;
    return {};
}

void AlertsListManager::SetAlertStringParam(int id, const std::wstring& name)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::SetAlertStringParam");
    NoteRulesChanged();
    BLAlert* alert = FindAlert(id);
    if (!alert)
        return;
    // m_names must follow each change of a name, and the old one is erased before it is
    // overwritten. Whether the new name is free is not tested here; a caller asks
    // AlertNameAvailable first.
    m_names.erase(alert->GetProps().Name);
    alert->GetProps().Name = name;
    m_names.insert(name);
}

bool AlertsListManager::GetAlertBoolParam(int number, int id) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::GetAlertBoolParam");
    const BLAlert* alert = FindAlert(id);
    if (!alert)
        return false;
    const AlertProps& props = alert->GetProps();
    switch (number) {
    case ParamWindow:
        return props.Window;
    case ParamSound:
        return props.Sound;
    case ParamMail:
        return props.Mail;
    case ParamActive:
        // An active alert whose evaluation is not allowed reads as false.
        return alert->IsActive() && alert->IsExecuteAllowed();
    case ParamOnlyOnce:
        return props.OnlyOnce;
    case ParamSynchronous:
        return props.Synchronous;
    case ParamExecuteAllowed:
        return alert->IsExecuteAllowed();
    default:
        return false;
    }
}

void AlertsListManager::ToggleAlertBoolParam(int number, int id)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::ToggleAlertBoolParam");
    NoteRulesChanged();
    BLAlert* alert = FindAlert(id);
    if (!alert)
        return;
    AlertProps& props = alert->GetProps();
    switch (number) {
    case ParamWindow:
        props.Window = !props.Window;
        break;
    case ParamSound:
        props.Sound = !props.Sound;
        break;
    case ParamMail:
        props.Mail = !props.Mail;
        break;
    case ParamActive:
        // While evaluation is not allowed the value reads false either way, so a toggle would
        // change the flag without showing it.
        if (alert->IsExecuteAllowed())
            alert->SetActive(!alert->IsActive());
        break;
    case ParamOnlyOnce:
        props.OnlyOnce = !props.OnlyOnce;
        break;
    case ParamSynchronous:
        props.Synchronous = !props.Synchronous;
        break;
    default:
        break;
    }
    AlertLog::AddLog(AlertLog::Edited, alert->Describe(false, AlertCommon::edatNone, std::nullopt));
}

bool AlertsListManager::AlertNameAvailable(const std::wstring& name) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::AlertNameAvailable");
    return m_names.count(name) == 0;
}

// With "Alert (1)" and "Alert (3)" taken the result is "Alert (2)". The name is not reserved: a
// second call before the alert is inserted gives the same one. Without a module, local names alone
// count.
std::wstring AlertsListManager::GenerateNewAlertName() const
{
    for (unsigned number = 1;; ++number) {
        const std::wstring name = NumberedAlertName(number);
        if (AlertNameAvailable(name) && !(m_module && m_module->CloudAlertNameExists(name)))
            return name;
    }
}

void AlertsListManager::Serialise(Settings& node) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::Serialise");
    for (const auto& [id, alert] : m_alerts)
        alert->Serialize(node.AddUnnamed());
}

// A name read from a file must be non-empty and unique, and an id must not
// be taken already; a bad one is replaced, so that no alert hides another.
void AlertsListManager::CheckLoadedAlert(BLAlert& alert) const
{
    std::wstring& name = alert.GetProps().Name;
    // Has to run before InsertAlert, after which the alert's own name would count as taken.
    if (name.empty() || !AlertNameAvailable(name)) {
        const std::wstring newName = GenerateNewAlertName();
        PluginBase::LogError(kAlertsLogSource, L"AlertsListManager::Unserialise", __LINE__,
                             L"Moduł alertów: niepoprawna nazwa alertu \"" + name + L"\" zmieniona na \"" + newName +
                                 L"\"");
        name = newName;
    }
    if (alert.GetId() != -1 && FindAlert(alert.GetId())) {
        PluginBase::LogError(kAlertsLogSource, L"AlertsListManager::Unserialise", __LINE__,
                             L"Moduł alertów: powtórzony identyfikator alertu " + std::to_wstring(alert.GetId()) +
                                 L" - alert otrzymał nowy identyfikator");
        // With the repeated id InsertAlert would replace the alert read earlier; with -1 it adds
        // this one under a new id.
        alert.SetId(-1);
    }
}

// False means that the branch itself was invalid. Alerts with unreadable conditions are reported
// to the user, yet the result is still true.
bool AlertsListManager::Unserialise(const Settings& node)
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"AlertsListManager::Unserialise", __LINE__,
                             L"Moduł alertów: niepoprawna gałąź stanu zdefiniowanych alertów");
        return false;
    }
    const std::wstring switchedOff = UnserialiseAlerts(node);
    // Told outside the list's lock.
    if (!switchedOff.empty()) {
        const std::wstring text = L"Nie udało się odczytać warunku alertów: " + switchedOff +
                                  L". Wyłączono je (Aktywny); popraw warunek i włącz alert ponownie.";
        PluginBase::LogWarning(kAlertsLogSource, L"AlertsListManager::Unserialise", __LINE__, text);
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->ShowWarning(L"", text);
    }
    return true;
}

// Adds to the alerts already listed, without clearing them. The result reads like „A” (x; y), „B”
// (z), with the unread parts in brackets, and is empty when there is nothing to tell.
std::wstring AlertsListManager::UnserialiseAlerts(const Settings& node)
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::Unserialise");
    NoteRulesChanged();
    const std::vector<Asset> assets = SortedProviderAssets();
    // Walking does not change the node.
    auto children = const_cast<Settings&>(node).Iterator();
    std::wstring switchedOff;
    while (children.Iterate()) {
        auto alert = std::make_shared<BLAlert>();
        const Settings& stored = children.Current();
        // One already switched off (by an earlier load, or by the user) is
        // not told again at every start.
        const bool storedActive = !stored[L"Active"].IsValid() || static_cast<bool>(stored[L"Active"]);
        const std::vector<std::wstring> unread = alert->Unserialize(stored, Asset(), assets);
        // Before the message is built, so that it shows the name the alert will carry in the list.
        CheckLoadedAlert(*alert);
        if (!unread.empty() && storedActive) {
            switchedOff += (switchedOff.empty() ? L"„" : L", „") + alert->GetProps().Name + L"” (";
            for (std::size_t i = 0; i < unread.size(); ++i)
                switchedOff += (i == 0 ? L"" : L"; ") + unread[i];
            switchedOff += L")";
        }
        InsertAlert(alert);
        const auto id = static_cast<unsigned>(alert->GetId());
        // Lifts the counter past ids that came from the file: with the counter at 0 and an id of 7
        // it becomes 8, and the next new alert gets 9. A lower id leaves it alone.
        if (id > m_idCounter)
            m_idCounter = id + 1;
    }
    return switchedOff;
}

// Appends to `out`, by ascending id, a tab-separated heading and row for each alert, then the
// alert's own report, between two rulers of 65 signs.
void AlertsListManager::LogAlertsState(std::wstring& out) const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::LogAlertsState");
    const std::wstring line(65, L'=');
    for (const auto& [id, alert] : m_alerts) {
        out += L"\n\n" + line + L"\nTAlertId\tAlertName\tOnlyOnce\n";
        out += std::to_wstring(id) + L"\t" + alert->GetProps().Name + L"\t" +
               (alert->GetProps().OnlyOnce ? L"1" : L"0") + L"\n";
        alert->LogAlertsState(out);
        out += line + L"\n";
    }
}
