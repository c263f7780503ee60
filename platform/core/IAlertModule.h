#pragma once
#include <memory>
#include <set>

class AlertExprArgDesc;
class AlertExprArgList;
class AlertExprArgValue;
class BasicAlertInfo;

// What a module that owns alert arguments calls to feed the local alerts
// (IAppMediator::GetAlertModule). Slots 1 to 4 may be called from any thread;
// they only queue the event for the alerts' worker thread and answer whether
// it was handed over. Slot order is a contract with the module libraries.
class IAlertModule {
public:
    virtual ~IAlertModule() = default;                                                    // slot 0
    // The base source id of a source's arguments changed from `oldId` to `newId`.
    virtual bool OnUpdateArgRequestId(unsigned oldId, unsigned newId) = 0;                 // slot 1
    virtual bool OnUpdateArgValue(const AlertExprArgDesc& description, const AlertExprArgValue& value) = 0; // slot 2
    // The list is kept, not copied: the caller must not change it afterwards.
    virtual bool OnUpdateArgListValues(std::shared_ptr<AlertExprArgList> values) = 0;      // slot 3
    // The argument is gone (its window closed).
    virtual bool OnArgDestroyed(const AlertExprArgDesc& description) = 0;                  // slot 4
    // Adds the alerts that use the argument; on the caller's thread.
    virtual void GatherAssociatedAlertsInfo(const AlertExprArgDesc& description,
                                            std::set<BasicAlertInfo>& alerts) = 0;          // slot 5
};
