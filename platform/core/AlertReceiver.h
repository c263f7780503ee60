#pragma once
#include "platform/core/AlertEventGenerate.h"

#include <string>

// What an online data provider calls when the service it is linked to fires
// a cloud alert or changes the user's alert definitions. The provider calls
// it on a thread of its own; the receiver must return at once.
class AlertReceiver {
public:
    virtual ~AlertReceiver() = default;
    virtual void OnNewAlertEvent(const AlertEventGenerate& record) = 0;
    virtual void OnAlertsModified() = 0;
    virtual std::wstring GetReceiverName() const = 0;
};
