#pragma once
#include <memory>

class AlertExprArgDesc;
class AlertExprArgList;

// A module that offers alert arguments (IAppMediator::GetAlertArgumentSource
// finds it by the arguments' source module name). The alerts module
// registers the arguments that alerts use, from its own threads; a source
// sends their values through IAlertModule. Slot order is a contract.
class IAlertArgumentSource {
public:
    virtual ~IAlertArgumentSource() = default;                                         // slot 0
    virtual void SendArgumentValues(std::shared_ptr<AlertExprArgList> values) = 0;      // slot 1
    virtual void ForwardArgumentEvent(const AlertExprArgDesc& description) = 0;        // slot 2
    virtual bool IsArgumentSupported(const AlertExprArgDesc& description) = 0;         // slot 3
    // True when the source accepts the argument and will send its values.
    virtual bool RegisterArgument(const AlertExprArgDesc& description) = 0;            // slot 4
    virtual void UnregisterArgument(const AlertExprArgDesc& description) = 0;          // slot 5
};
