#pragma once
#include "alerts/AlertsChangeRequest.h"
#include "alerts/BLAlert.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/BasicAlertInfo.h"
#include "platform/core/ConstIteratorInternalMap.h"
#include "platform/core/IteratorInternalMap.h"
#include "platform/core/NDateTime.h"
#include "platform/threading/SafeCriticalSection.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class AlertExprArgList;
class AlertModule;
class Settings;

// The local alerts of the process: the alerts by id, their names, and for
// every argument the alerts that use it (the links). Every operation holds
// the list's lock "AlertsListManager::AlertsList" (re-entrant); firing an
// alert happens inside it.
//
// The listed alerts are reached only through the list: every method that
// may change an alert or a link (each one not const) moves the rules
// version on, which the worker's gates (AlertGates) are proved against.
class AlertsListManager {
public:
    // The alert parameters by number, as the commands and grids ask for them.
    enum EAlertParam {
        ParamWindow = 0,
        ParamSound = 1,
        ParamMail = 2,
        ParamActive = 3,          // Active and ExecuteAllowed; toggled only while evaluation is allowed
        ParamOnlyOnce = 4,
        ParamSynchronous = 5,
        ParamExecuteAllowed = 6,  // read only
        ParamAssociatedArgName = 7,
        ParamName = 8,
    };

    using AlertsMap = std::map<unsigned, std::shared_ptr<BLAlert>>;
    using Iterator = IteratorInternalMap<AlertsListManager, unsigned, std::shared_ptr<BLAlert>>;
    using ConstIterator = ConstIteratorInternalMap<AlertsListManager, unsigned, std::shared_ptr<BLAlert>>;

    // Walks that do not take the lock: a caller on another thread than the
    // UI thread holds GetLock() for the walk.
    class CIterator : public Iterator {
    public:
        // A walk that may change the alerts.
        explicit CIterator(AlertsListManager& owner) : Iterator(owner) { owner.NoteRulesChanged(); }
        CIterator(AlertsListManager& owner, AlertsMap::iterator position) : Iterator(owner, position)
        {
            owner.NoteRulesChanged();
        }
    };
    class CConstIterator : public ConstIterator {
    public:
        explicit CConstIterator(const AlertsListManager& owner) : ConstIterator(owner) {}
        CConstIterator(const AlertsListManager& owner, AlertsMap::const_iterator position)
            : ConstIterator(owner, position)
        {
        }
    };

    explicit AlertsListManager(AlertModule* module);
    virtual ~AlertsListManager() = default;
    AlertsListManager(const AlertsListManager&) = delete;
    AlertsListManager& operator=(const AlertsListManager&) = delete;

    SafeCriticalSection& GetLock() const { return m_lock; }
    AlertsChangeRequest& GetChangeRequest() { return m_changeRequest; }
    AlertModule* GetModule() const { return m_module; }

    // A new alert (id -1) gets the next id; an alert with a stored id
    // replaces the stored one with its links and name.
    void InsertAlert(const std::shared_ptr<BLAlert>& alert);
    void RemoveAlert(int id);
    void Clear();
    // A copy to edit, or null when no alert has the id.
    std::shared_ptr<BLAlert> CloneAlert(int id) const;
    CIterator Find(int id);
    CConstIterator Find(int id) const;
    std::size_t GetAlertsCount() const;
    std::vector<int> GetAlertIds() const;

    void UpdateLink(const AlertExprArgDesc& description, int id);
    void RemoveLink(const AlertExprArgDesc& description);
    // Under the list's lock: removes the argument's links when `condition`
    // (which may take the argument registry's lock) holds.
    void RemoveLinkWhen(const AlertExprArgDesc& description, const std::function<bool()>& condition);

    // A value arrived: marks and runs the linked alerts.
    void ExecuteLinkedAlerts(const AlertExprArgDesc& description, const NDateTime& timestamp);
    // The same under the lock for `alerts`, the argument's links as
    // FindLinks gave them.
    void ExecuteLinkedAlerts(const std::vector<BLAlert*>& alerts, const AlertExprArgDesc& description,
                             const NDateTime& timestamp);
    // Under the lock: the alerts linked to the argument, null when none. The
    // vector and its alerts stay while the links version stays.
    const std::vector<BLAlert*>* FindLinks(const AlertExprArgDesc& description) const;
    // Under the lock: changes whenever the links change.
    std::uint64_t GetLinksVersion() const { return m_linksVersion; }
    // Changes whenever an alert or a link may have changed; never 0.
    std::uint64_t GetRulesVersion() const { return m_rulesVersion.load(std::memory_order_relaxed); }
    // An alert changed (a run that changed one, or a method that may).
    void NoteRulesChanged() { m_rulesVersion.fetch_add(1, std::memory_order_relaxed); }
    // A list arrived: every argument is marked before any alert runs, and an
    // alert runs once for the list.
    void ExecuteLinkedAlerts(const NDateTime& timestamp, const AlertExprArgList& values);
    void DeactivateArgUsage(const AlertExprArgDesc& description);
    void GatherAssociatedAlertsInfo(const AlertExprArgDesc& description, std::set<BasicAlertInfo>& alerts) const;
    // Copies of the alerts that use an argument of source `oldId`, each once.
    std::vector<std::shared_ptr<BLAlert>> CollectAlertsForChangeRequest(unsigned oldId) const;
    // After a desktop load: removes the alerts whose sources no longer offer
    // an argument; false when any was removed.
    bool RemoveIncompleteAlerts();

    bool IsLocalAlertEditable(int id) const;
    std::wstring GetAlertStringParam(int id, int number) const;
    void SetAlertStringParam(int id, const std::wstring& name);
    bool GetAlertBoolParam(int number, int id) const;
    void ToggleAlertBoolParam(int number, int id);
    bool AlertNameAvailable(const std::wstring& name) const;
    // "Alert (n)" with the smallest n free among local and cloud alerts.
    std::wstring GenerateNewAlertName() const;

    // The module state "AllAlerts": one unnamed child per alert, by id.
    void Serialise(Settings& node) const;
    // Reads the alerts in; names that are empty or taken, and ids read twice,
    // are replaced (logged). The id counter never goes down. An alert whose
    // condition does not read is switched off, and the user told its name
    // and what did not read (once: not when it was stored switched off).
    bool Unserialise(const Settings& node);
    void LogAlertsState(std::wstring& out) const;

private:
    // Unserialise under the lock; the names of the alerts switched off.
    std::wstring UnserialiseAlerts(const Settings& node);
    friend Iterator;
    friend ConstIterator;
    static AlertsMap& InternalContainer(AlertsListManager& owner) { return owner.m_alerts; }
    static const AlertsMap& InternalContainer(const AlertsListManager& owner) { return owner.m_alerts; }

    BLAlert* FindAlert(int id) const;
    // Under the lock: the alert of the id leaves the links of every argument.
    void Unlink(int id);
    void MarkUpdated(BLAlert& alert, const AlertExprArgDesc& description) const;
    void ExecuteAlertSet(const std::vector<BLAlert*>& alerts) const;
    void CheckLoadedAlert(BLAlert& alert) const;

    AlertModule* m_module;
    // For every argument the alerts that use it, in the order they were
    // linked (the order they run in); hashed, as every value looks here.
    using LinksMap = std::unordered_map<AlertExprArgDesc, std::vector<BLAlert*>>;
    LinksMap m_links;
    std::uint64_t m_linksVersion = 1;
    // Atomic, as a walk may begin off the lock; changes are ordered by it.
    std::atomic<std::uint64_t> m_rulesVersion{1};
    std::set<std::wstring> m_names;
    AlertsMap m_alerts;
    unsigned m_idCounter = 0;
    AlertsChangeRequest m_changeRequest;
    mutable SafeCriticalSection m_lock;
};

extern template class IteratorInternalMap<AlertsListManager, unsigned, std::shared_ptr<BLAlert>>;
extern template class ConstIteratorInternalMap<AlertsListManager, unsigned, std::shared_ptr<BLAlert>>;
