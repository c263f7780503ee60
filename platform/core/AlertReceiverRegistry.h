#pragma once
#include "platform/core/AlertEventGenerate.h"

#include <memory>
#include <mutex>

class AlertReceiver;

// The one alert receiver a provider keeps. Calls into the receiver and its
// replacement are serialised: once Set returns, no call into the old
// receiver runs or will run, so the caller may let it go.
class AlertReceiverRegistry {
public:
    // Null unregisters. Never from inside a receiver's call.
    void Set(std::shared_ptr<AlertReceiver> receiver);
    bool HasReceiver() const;
    // Each answers whether a receiver was there to call.
    bool NotifyNewAlertEvent(const AlertEventGenerate& record);
    bool NotifyAlertsModified();

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<AlertReceiver> m_receiver;
};
